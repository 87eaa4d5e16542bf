// The resize band of a window that draws its own frame, in the form's
// pointer dispatch: the band is the frame's, not the controls' beneath it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fmx/Form.h"
#include "support/FakeFormWindow.h"
#include "support/PointerProbe.h"

using namespace fmx;

namespace {

using TLog = test::TPointerLog;
using TProbe = test::TPointerProbe;

// A 200 x 100 window whose top 20 pixels are its caption, with a close glyph
// in the top right corner.
class TStrip : public IWindowChrome {
 public:
  TChromePart ChromePartAt(TPointF p) const override {
    if (p.Y >= 20) return TChromePart::Client;
    return p.X >= 180 ? TChromePart::CloseButton : TChromePart::Caption;
  }
};

class FrameDispatch : public ::testing::Test {
 protected:
  FrameDispatch() {
    form.SetClientSize(200, 100);
    form.SetWindowChrome(&strip);
    client = Add("C", 0, 0, 200, 100);
    glyph = Add("G", 180, 0, 20, 20);
    form.AddPressObserver(TNotifyEvent(client, &TProbe::ObserveAnyPress));
  }
  TProbe* Add(const std::string& name, float x, float y, float w, float h) {
    auto* p = new TProbe(&form, log, name);
    p->SetBounds(x, y, w, h);
    p->SetParent(&form);
    return p;
  }
  void Move(float x, float y, TShiftState shift = {}) { form.MouseMove(shift, x, y); }
  void Down(float x, float y, TMouseButton b = TMouseButton::mbLeft) {
    form.MouseDown(b, {}, x, y);
  }
  void Up(float x, float y, TMouseButton b = TMouseButton::mbLeft) { form.MouseUp(b, {}, x, y); }
  void Click(float x, float y) {
    Move(x, y);
    Down(x, y);
    Up(x, y);
  }
  TLog Take() { return std::exchange(log, {}); }
  test::TFakeWindowLog& window() { return windows.Log(); }

  test::TFakeWindowScope windows{true};
  TLog log;
  TStrip strip;
  TForm form;
  TProbe* client;
  TProbe* glyph;
};

TEST_F(FrameDispatch, TheBandHoversNothingAndShowsTheEdgesCursor) {
  Move(100, 50);
  EXPECT_EQ(Take(), (TLog{"C.enter", "C.move"}));
  EXPECT_EQ(window().cursor, crDefault);
  struct Case {
    TPointF at;
    TCursor cursor;
  };
  const Case band[] = {
      {{198, 50}, crSizeWE}, {{1, 50}, crSizeWE},     {{100, 97}, crSizeNS},
      {{100, 1}, crSizeNS},  {{199, 99}, crSizeNWSE}, {{2, 90}, crSizeNESW},
  };
  for (const Case& c : band) {
    Move(c.at.X, c.at.Y);
    EXPECT_EQ(window().cursor, c.cursor) << c.at.X << "," << c.at.Y;
    EXPECT_EQ(form.GetHovered(), nullptr);
  }
  // The control beneath left as the pointer reached the band, and gets no
  // moves while it is there.
  EXPECT_EQ(Take(), (TLog{"C.leave"}));
  Move(100, 4);  // below the caption's thin band
  EXPECT_EQ(Take(), (TLog{"C.enter", "C.move"}));
  EXPECT_EQ(window().cursor, crDefault);
  form.MouseLeave();
  Move(2, 50);
  EXPECT_EQ(Take(), (TLog{"C.leave"}));
}

TEST_F(FrameDispatch, ALeftPressOnTheBandHandsTheResizeOverAndReachesNothing) {
  struct Case {
    TPointF at;
    unsigned edges;
  };
  const Case cases[] = {
      {{1, 50}, weLeft},
      {{199, 50}, weRight},
      {{100, 99}, weBottom},
      {{100, 2}, weTop},  // the thin band over the caption
      {{199, 99}, weRight | weBottom},
      {{3, 95}, weLeft | weBottom},
      {{1, 10}, weLeft | weTop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.X << "," << c.at.Y);
    window().systemResizes.clear();
    Move(c.at.X, c.at.Y);
    Down(c.at.X, c.at.Y);
    // While the window system resizes, the pointer is its own.
    Move(c.at.X + 30, c.at.Y + 30, {TShiftState::ssLeft});
    Up(c.at.X + 30, c.at.Y + 30);
    EXPECT_EQ(window().systemResizes, std::vector<unsigned>{c.edges});
    Take();
  }
  // Not a press, a release, a click nor a press observer's call.
  Move(100, 50);
  Click(1, 50);
  EXPECT_EQ(Take(), (TLog{"C.move", "C.leave"}));
}

TEST_F(FrameDispatch, OtherwiseThePressIsAnyOther) {
  // The window system has no resize to take. With the button up the band
  // has the pointer again.
  window().takesResize = false;
  Click(1, 50);
  EXPECT_EQ(window().systemResizes, std::vector<unsigned>{weLeft});
  EXPECT_EQ(Take(), (TLog{"C.enter", "C.observed", "C.down", "C.up", "C.click", "C.leave"}));
  window().takesResize = true;
  window().systemResizes.clear();

  // A right press.
  Move(1, 50);
  Down(1, 50, TMouseButton::mbRight);
  Up(1, 50, TMouseButton::mbRight);
  EXPECT_EQ(Take(), (TLog{"C.enter", "C.observed", "C.down", "C.up", "C.leave"}));

  // The glyph on the corner keeps its click.
  Click(199, 1);
  EXPECT_EQ(Take(), (TLog{"G.enter", "G.move", "C.observed", "G.down", "G.up", "G.click"}));

  // Maximized, there is no band: the pointer resting on the edge is over the
  // control beneath at once.
  Move(1, 50);
  Take();
  form.SetWindowState(TWindowState::wsMaximized);
  form.HostWindowStateChanged(TWindowState::wsMaximized);
  EXPECT_EQ(Take(), (TLog{"C.enter"}));
  EXPECT_EQ(window().cursor, crDefault);
  Down(1, 50);
  Up(1, 50);
  EXPECT_EQ(Take(), (TLog{"C.observed", "C.down", "C.up", "C.click"}));
  EXPECT_TRUE(window().systemResizes.empty());
}

TEST_F(FrameDispatch, ADragFromInsideOrACaptureKeepsItsControlAcrossTheBand) {
  Move(100, 50);
  Down(100, 50);
  Move(199, 50, {TShiftState::ssLeft});
  EXPECT_EQ(window().cursor, crDefault);
  Up(199, 50);
  // With the button up, the band has the pointer.
  EXPECT_EQ(Take(), (TLog{"C.enter", "C.move", "C.observed", "C.down", "C.move", "C.up", "C.click",
                          "C.leave"}));
  EXPECT_EQ(window().cursor, crSizeWE);

  client->SetAutoCapture(true);
  Move(100, 50);
  Down(100, 50);
  Move(199, 50);
  EXPECT_EQ(form.GetHovered(), client);
  EXPECT_EQ(window().cursor, crDefault);
  Up(199, 50);
  EXPECT_EQ(Take(), (TLog{"C.enter", "C.move", "C.observed", "C.down", "C.move", "C.up", "C.click",
                          "C.leave"}));
  EXPECT_EQ(window().cursor, crSizeWE);
  EXPECT_TRUE(window().systemResizes.empty());
}

}  // namespace
