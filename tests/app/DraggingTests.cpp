// Moving the borderless window by its title bar.
#include <cmath>
#include <limits>
#include <optional>

#include "MainFormFixture.h"
#include "support/FakeFormWindow.h"

using namespace fmx;

namespace {

using Dragging = MainFormTest;

TEST_F(Dragging, MovesByTheTruncatedOffsetFromThePressedPoint) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    TPointF down, move;
    int dx, dy;
  } cases[] = {
      {{3.7f, 5}, {10.2f, 5}, 7, 0},       // 10 - 3, not trunc(6.5)
      {{0.4f, 5}, {-0.5f, 5}, 0, 0},       // both truncate to 0
      {{2.9f, 3}, {-0.7f, 1.5f}, -2, -2},  // toward zero on both sides
      {{10, 10}, {10, 10}, 0, 0},          // the very point: no move
      {{5, 5}, {nan, 5}, -5, 0},           // a NaN differs; it counts as 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.down.X << "," << c.down.Y << " -> " << c.move.X << "," << c.move.Y);
    form->SetLeft(100);
    form->SetTop(200);
    bar->layTitleBar->SetCursor(crDefault);
    bar->layTitleBarMouseDown(bar->layTitleBar, TMouseButton::mbLeft, {}, c.down.X, c.down.Y);
    bar->layTitleBarMouseMove(bar->layTitleBar, {}, c.move.X, c.move.Y);
    EXPECT_EQ(form->Left(), 100 + c.dx);
    EXPECT_EQ(form->Top(), 200 + c.dy);
    EXPECT_EQ(bar->layTitleBar->Cursor(), crSizeAll);
    bar->layTitleBarMouseUp(bar->layTitleBar, TMouseButton::mbLeft, {}, c.move.X, c.move.Y);
    EXPECT_EQ(bar->layTitleBar->Cursor(), crDefault);
    EXPECT_FALSE(probe->MouseDowned());
  }
}

TEST_F(Dragging, ThroughDispatchWithAnyButtonAndCaptureFromTheFirstMove) {
  form->SetLeft(50);
  form->SetTop(60);
  EXPECT_FALSE(bar->layTitleBar->AutoCapture());

  // The first drag runs without capture; its first move turns it on.
  Press({300, 10}, TMouseButton::mbRight);
  EXPECT_TRUE(probe->MouseDowned());
  EXPECT_EQ(probe->MouseDownPosition(), TPointF(300, 10));
  MoveTo({305, 12});
  EXPECT_TRUE(bar->layTitleBar->AutoCapture());
  EXPECT_EQ(form->Left(), 55);
  EXPECT_EQ(form->Top(), 62);
  Release({305, 12}, TMouseButton::mbRight);
  EXPECT_EQ(bar->layTitleBar->Cursor(), crDefault);

  // Every later press captures: moves beyond the strip's edge still arrive.
  Press({0.4f, 10}, TMouseButton::mbMiddle);
  EXPECT_EQ(form->Captured(), bar->layTitleBar);
  MoveTo({-0.5f, 10});
  EXPECT_EQ(form->Left(), 55);
  MoveTo({-20.5f, -3});
  EXPECT_EQ(form->Left(), 35);
  EXPECT_EQ(form->Top(), 49);
  Release({-20.5f, -3}, TMouseButton::mbMiddle);
  EXPECT_EQ(form->Captured(), nullptr);
  EXPECT_FALSE(probe->MouseDowned());

  // A press and release without motion moves nothing.
  MoveTo({300, 10});
  ClickStill();
  EXPECT_EQ(form->Left(), 35);
  EXPECT_EQ(bar->layTitleBar->Cursor(), crDefault);
}

TEST_F(Dragging, NothingMovesWhileMaximized) {
  form->SetLeft(10);
  form->SetTop(20);
  form->SetWindowState(TWindowState::wsMaximized);
  bar->layTitleBarMouseDown(bar->layTitleBar, TMouseButton::mbLeft, {}, 5, 5);
  bar->layTitleBarMouseMove(bar->layTitleBar, {}, 50, 30);
  EXPECT_EQ(form->Left(), 10);
  EXPECT_EQ(form->Top(), 20);
  EXPECT_EQ(bar->layTitleBar->Cursor(), crDefault);
  EXPECT_TRUE(bar->layTitleBar->AutoCapture());
}

TEST_F(Dragging, FlagLeftSetByAReleaseElsewhereKeepsMovingTheWindow) {
  form->SetLeft(0);
  form->SetTop(0);
  bar->layTitleBarMouseDown(bar->layTitleBar, TMouseButton::mbLeft, {}, 10, 10);
  // The release went to another control: every move delivered to the strip,
  // with no button held, moves the window until a release reaches it.
  bar->layTitleBarMouseMove(bar->layTitleBar, {}, 12, 10);
  bar->layTitleBarMouseMove(bar->layTitleBar, {}, 13, 11);
  EXPECT_EQ(form->Left(), 5);
  EXPECT_EQ(form->Top(), 1);
}

// The main window on a window system that places windows itself (Wayland):
// the drag goes to the window system, and only once it is a drag.
class DraggingWithoutPlacement : public MainFormOnFakeWindowTest<false> {
 protected:
  static TShiftState Held(TMouseButton b) {
    return {b == TMouseButton::mbLeft    ? TShiftState::ssLeft
            : b == TMouseButton::mbRight ? TShiftState::ssRight
                                         : TShiftState::ssMiddle};
  }
  void MoveHeld(TPointF p, TMouseButton b = TMouseButton::mbLeft) {
    form->MouseMove(Held(b), p.X, p.Y);
  }

  const float drag = static_cast<float>(platform::StartDragDistance());
};

TEST_F(DraggingWithoutPlacement, HandsTheMoveOverOncePastTheDragDistanceWithAnyButton) {
  for (TMouseButton b : {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle}) {
    SCOPED_TRACE(static_cast<int>(b));
    log().systemMoves = 0;
    Press({300, 10}, b);
    EXPECT_EQ(log().systemMoves, 0) << "not at the press";
    MoveHeld({300 + drag / 2, 10 + drag / 2 - 1}, b);
    EXPECT_EQ(log().systemMoves, 0) << "not within the drag distance";
    EXPECT_EQ(bar->layTitleBar->Cursor(), crSizeAll);
    MoveHeld({300 + drag / 2, 10 - drag / 2}, b);
    EXPECT_EQ(log().systemMoves, 1);
    // The window system moves the window; the program places nothing.
    EXPECT_EQ(log().positionsSet, 0);
    EXPECT_EQ(form->Left(), 100);
    EXPECT_EQ(form->Top(), 50);
    // The window reports the release the window system kept.
    Release({300 + drag / 2, 10 - drag / 2}, b);
    EXPECT_FALSE(probe->MouseDowned());
    EXPECT_EQ(bar->layTitleBar->Cursor(), crDefault);
    EXPECT_EQ(form->Captured(), nullptr);
  }
}

TEST_F(DraggingWithoutPlacement, ClicksAndDoubleClicksOnTheStripStayWithTheFrame) {
  const TPointF strip{300, 10};
  Click(strip);
  // A double-click with a little jitter, as hands make it, still maximizes
  // and restores.
  for (TWindowState expected : {TWindowState::wsMaximized, TWindowState::wsNormal}) {
    Press(strip);
    MoveHeld({strip.X + 1, strip.Y});
    Release({strip.X + 1, strip.Y});
    form->MouseDown(TMouseButton::mbLeft, Held(TMouseButton::mbLeft), strip.X + 1, strip.Y, true);
    MoveHeld({strip.X + 2, strip.Y + 1});
    Release({strip.X + 2, strip.Y + 1});
    EXPECT_EQ(form->WindowState(), expected);
  }
  EXPECT_EQ(log().systemMoves, 0);
  EXPECT_EQ(bar->lblMaxBtn->Text(), "1");
}

TEST_F(DraggingWithoutPlacement, NoHandOverWithoutAHeldButtonOrWhileMaximized) {
  // The flag left set by a release that went elsewhere: moves with no button
  // held are no drag.
  bar->layTitleBarMouseDown(bar->layTitleBar, TMouseButton::mbLeft, {}, 10, 10);
  bar->layTitleBarMouseMove(bar->layTitleBar, {}, 10 + 3 * drag, 10);
  EXPECT_EQ(log().systemMoves, 0);
  bar->layTitleBarMouseUp(bar->layTitleBar, TMouseButton::mbLeft, {}, 0, 0);

  form->SetWindowState(TWindowState::wsMaximized);
  Press({300, 10});
  MoveHeld({300 + 3 * drag, 10});
  EXPECT_EQ(log().systemMoves, 0);
  EXPECT_EQ(bar->layTitleBar->Cursor(), crDefault);
}

TEST(DraggingWithPlacement, MovesTheWindowItselfAndAsksTheWindowSystemNothing) {
  test::TFakeWindowScope windows(/*canSetPosition=*/true);
  RegisterMainForm();
  auto* form = new TfrmMain(&Application());
  form->SetLeft(100);
  form->SetTop(50);
  form->MouseMove({}, 300, 10);
  form->MouseDown(TMouseButton::mbLeft, {}, 300, 10);
  form->MouseMove({TShiftState::ssLeft}, 340, 30);
  form->MouseUp(TMouseButton::mbLeft, {}, 340, 30);
  EXPECT_EQ(form->Left(), 140);
  EXPECT_EQ(form->Top(), 70);
  EXPECT_EQ(windows.Log().systemMoves, 0);
  delete form;
}

}  // namespace
