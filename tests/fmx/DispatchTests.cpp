// Pointer dispatch through the form, as real input takes it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fmx/Application.h"
#include "fmx/Form.h"
#include "support/PointerProbe.h"
#include "support/TestEnvironment.h"

using namespace fmx;

namespace {

using TLog = test::TPointerLog;
using TProbe = test::TPointerProbe;

class DispatchTest : public ::testing::Test {
 public:
  DispatchTest() {
    form.SetClientSize(200, 100);
    a = Add("A", 0, 0, 50, 50);
    b = Add("B", 50, 0, 50, 50);
  }
  TProbe* Add(const std::string& name, float x, float y, float w, float h, TFmxObject* parent = nullptr) {
    auto* p = new TProbe(&form, log, name);
    p->SetBounds(x, y, w, h);
    p->SetParent(parent ? parent : &form);
    return p;
  }
  void Move(float x, float y) { form.MouseMove({}, x, y); }
  void Down(float x, float y, bool dbl = false) { form.MouseDown(TMouseButton::mbLeft, {}, x, y, dbl); }
  void Up(float x, float y) { form.MouseUp(TMouseButton::mbLeft, {}, x, y); }
  TLog Take() { return std::exchange(log, {}); }

  TLog log;
  TForm form;
  TProbe* a;
  TProbe* b;
};

}  // namespace

TEST_F(DispatchTest, Scenarios) {
  struct TStep {
    const char* what;
    std::function<void(DispatchTest&)> act;
    TLog expected;
  };
  using S = DispatchTest;
  const std::vector<std::vector<TStep>> scenarios = {
      {{"enter A", [](S& t) { t.Move(10, 10); }, {"A.enter", "A.move"}},
       {"leave before enter", [](S& t) { t.Move(60, 10); }, {"A.leave", "B.enter", "B.move"}}},
      {{"click on the same control", [](S& t) { t.Down(10, 10); t.Up(12, 12); },
        {"A.enter", "A.down", "A.up", "A.click"}}},
      {{"no click across controls", [](S& t) { t.Down(10, 10); t.Up(60, 10); },
        {"A.enter", "A.down", "A.leave", "B.enter", "B.up"}}},
      {{"capture holds the hover, release ends it before OnMouseUp",
        [](S& t) {
          t.a->SetAutoCapture(true);
          t.Down(10, 10);
          t.Move(60, 10);
          EXPECT_EQ(t.form.GetHovered(), t.a);
          t.Up(60, 10);
        },
        {"A.enter", "A.down", "A.move", "A.up", "A.leave", "B.enter"}}},
      {{"down before double-click", [](S& t) { t.Down(10, 10, true); },
        {"A.enter", "A.down", "A.dblclick"}}},
      {{"a slot swapped between press and release is the one called",
        [](S& t) {
          t.a->OnMouseDown = TMouseEvent(t.a, &TProbe::SwapClick);
          t.Down(10, 10);
          t.Up(10, 10);
        },
        {"A.enter", "A.down", "A.up", "A.other-click"}}},
      {{"pointer leaves the window", [](S& t) { t.Move(10, 10); t.form.MouseLeave(); },
        {"A.enter", "A.move", "A.leave"}}},
      {{"a pointer found resting over the window enters what it rests on, without a move",
        [](S& t) { t.form.PointerAt(10, 10); }, {"A.enter"}},
       {"found again elsewhere: leave before enter", [](S& t) { t.form.PointerAt(60, 10); },
        {"A.leave", "B.enter"}},
       {"found again on the same control: nothing", [](S& t) { t.form.PointerAt(62, 12); }, {}},
       {"a press there goes to it", [](S& t) { t.Down(62, 12); t.Up(62, 12); },
        {"B.down", "B.up", "B.click"}}},
      {{"found resting elsewhere while a capture holds: the hover holds",
        [](S& t) {
          t.a->SetAutoCapture(true);
          t.Down(10, 10);
          t.form.PointerAt(60, 10);
          EXPECT_EQ(t.form.GetHovered(), t.a);
          t.Up(60, 10);
        },
        {"A.enter", "A.down", "A.up", "A.leave", "B.enter"}}},
      {{"a press observer sees the press and its target first",
        [](S& t) {
          t.a->OnClick = TNotifyEvent(t.a, &TProbe::Click);
          const TNotifyEvent observer(t.b, &TProbe::Observe);
          t.form.AddPressObserver(observer);
          t.Down(10, 10);
          t.Up(10, 10);
          t.Down(150, 10);  // no target: nothing to observe
          t.form.RemovePressObserver(observer);
          t.Down(10, 10);
        },
        {"A.enter", "B.observed A", "A.down", "A.up", "A.click", "A.leave", "A.enter", "A.down"}}},
  };
  for (const auto& steps : scenarios) {
    SCOPED_TRACE(steps.front().what);
    DispatchTest* self = this;
    form.MouseLeave();
    a->SetAutoCapture(false);
    a->OnMouseDown = TMouseEvent(a, &TProbe::Down);
    Take();
    for (const TStep& step : steps) {
      SCOPED_TRACE(step.what);
      step.act(*self);
      EXPECT_EQ(Take(), step.expected);
    }
    form.MouseLeave();
  }
}

TEST_F(DispatchTest, HiddenControlStaysHoveredUntilThePointerMoves) {
  Move(10, 10);
  a->SetVisible(false);
  EXPECT_EQ(form.GetHovered(), a);
  Move(11, 10);
  EXPECT_EQ(form.GetHovered(), nullptr);
  EXPECT_EQ(Take(), (TLog{"A.enter", "A.move", "A.leave"}));
}

TEST_F(DispatchTest, ClipChildrenLimitsHitTesting) {
  a->SetHitTest(false);
  TProbe* child = Add("C", 40, 40, 40, 40, a);  // reaches beyond its parent
  for (bool clip : {false, true}) {
    SCOPED_TRACE(clip);
    a->SetClipChildren(clip);
    EXPECT_EQ(form.ObjectAtPoint({45, 45}), child);
    EXPECT_EQ(form.ObjectAtPoint({70, 70}), clip ? nullptr : child);
  }
  EXPECT_EQ(form.ObjectAtPoint({10, 10}), nullptr);  // a parent without HitTest is transparent
}

TEST_F(DispatchTest, TopmostVisibleEnabledControlTakesThePointer) {
  TProbe* over = Add("Over", 0, 0, 30, 30);
  EXPECT_EQ(form.ObjectAtPoint({10, 10}), over);
  over->SetVisible(false);
  EXPECT_EQ(form.ObjectAtPoint({10, 10}), a);
  over->SetVisible(true);
  over->SetEnabled(false);
  EXPECT_EQ(form.ObjectAtPoint({10, 10}), a);
  over->SetEnabled(true);
  over->SetHitTest(false);
  EXPECT_EQ(form.ObjectAtPoint({10, 10}), a);
}

TEST_F(DispatchTest, DestroyedControlsLeaveNoDanglingReferences) {
  a->SetAutoCapture(true);
  a->SetCanFocus(true);
  Down(10, 10);
  ASSERT_EQ(form.Captured(), a);
  ASSERT_EQ(form.Focused(), a);
  ASSERT_EQ(form.GetHovered(), a);
  delete a;
  EXPECT_EQ(form.Captured(), nullptr);
  EXPECT_EQ(form.Focused(), nullptr);
  EXPECT_EQ(form.GetHovered(), nullptr);
  Move(20, 20);
  Up(20, 20);
  Move(60, 10);
  EXPECT_EQ(form.GetHovered(), b);
}

class TSelfDestroying : public TControl {
 public:
  using TControl::TControl;
  void Die(TObject*) { delete this; }
};

TEST_F(DispatchTest, HandlerMayDestroyItsOwnControl) {
  auto* doomed = new TSelfDestroying(&form);
  doomed->SetBounds(0, 60, 40, 40);
  doomed->SetParent(&form);
  doomed->SetAutoCapture(true);
  doomed->OnClick = TNotifyEvent(doomed, &TSelfDestroying::Die);
  Down(10, 70);
  Up(10, 70);
  EXPECT_EQ(form.GetHovered(), nullptr);
  EXPECT_EQ(form.ComponentCount(), 2);  // the other controls are untouched
}

TEST_F(DispatchTest, HandlerExceptionsReachTheApplicationAndDispatchGoesOn) {
  struct TThrower : TControl {
    using TControl::TControl;
    void Boom(TObject*) { throw EFmxError("boom"); }
  };
  auto* t = new TThrower(&form);
  t->SetBounds(100, 0, 50, 50);
  t->SetParent(&form);
  t->OnMouseEnter = TNotifyEvent(t, &TThrower::Boom);
  Move(110, 10);
  EXPECT_EQ(form.GetHovered(), t);
  EXPECT_EQ(test::TakeUnhandledErrors(), (std::vector<std::string>{"boom"}));
}

TEST(TestEnvironment, AnErrorThatEscapedAHandlerFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        Application().HandleException(EFmxError("nobody looked"));
        test::ExpectNoUnhandledErrors();
      },
      "nobody looked");
  EXPECT_TRUE(test::UnhandledErrors().empty());
}

// A press, release or double-click at rest goes to what lies under its own
// point now, not to the control the pointer last moved over; the hover
// settles there first, leave before enter.
TEST_F(DispatchTest, PressesAtRestHitTestTheirOwnPoint) {
  TProbe* under = Add("U", 0, 0, 200, 100);
  under->SendToBack();
  const struct {
    const char* what;
    std::function<void(DispatchTest&)> change;  // while the pointer rests on A
    bool doubleClick;
  } cases[] = {
      {"A hidden", [](DispatchTest& t) { t.a->SetVisible(false); }, false},
      {"A moved away", [](DispatchTest& t) { t.a->Position().SetX(120); }, false},
      {"A disabled", [](DispatchTest& t) { t.a->SetEnabled(false); }, false},
      {"A hidden, double-click", [](DispatchTest& t) { t.a->SetVisible(false); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    a->SetVisible(true);
    a->SetEnabled(true);
    a->Position().SetX(0);
    Move(10, 10);
    Take();
    c.change(*this);
    Down(10, 10, c.doubleClick);
    Up(10, 10);
    TLog expected{"A.leave", "U.enter", "U.down"};
    if (c.doubleClick) expected.push_back("U.dblclick");
    expected.insert(expected.end(), {"U.up", "U.click"});
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(form.GetHovered(), under);
    form.MouseLeave();
  }
}

class TMover : public TProbe {
 public:
  using TProbe::TProbe;
  void Away(TObject*) { Position().SetX(Position().X() + 100); }
  void Hide(TObject*) { SetVisible(false); }
};

// When what lies under a resting pointer moves, the hover follows once the
// event that moved it is done: leave and enter, no move. A hidden control
// keeps the hover, and a capture freezes it until the release.
TEST_F(DispatchTest, HoverSettlesAgainWhenTheControlUnderTheRestingPointerMoves) {
  a->SetBounds(0, 50, 50, 50);
  auto* m = new TMover(&form, log, "M");  // over A
  m->SetBounds(0, 50, 40, 40);
  m->SetParent(&form);

  m->OnClick = TNotifyEvent(m, &TMover::Away);
  Down(10, 60);
  Up(10, 60);
  EXPECT_EQ(form.GetHovered(), a);
  EXPECT_EQ(Take(), (TLog{"M.enter", "M.down", "M.up", "M.leave", "A.enter"}));

  m->Position().SetX(0);
  Move(10, 60);
  m->OnClick = TNotifyEvent(m, &TMover::Hide);
  Down(10, 60);
  Up(10, 60);
  EXPECT_EQ(form.GetHovered(), m);
  EXPECT_EQ(Take(), (TLog{"A.leave", "M.enter", "M.move", "M.down", "M.up"}));

  m->SetVisible(true);
  m->SetAutoCapture(true);
  m->OnClick = nullptr;
  Move(11, 60);
  Down(11, 60);
  m->Position().SetX(100);
  Move(11, 60);
  EXPECT_EQ(form.GetHovered(), m);  // the capture holds it
  Up(11, 60);
  EXPECT_EQ(form.GetHovered(), a);
  EXPECT_EQ(Take(), (TLog{"M.move", "M.down", "M.move", "M.up", "M.leave", "A.enter"}));
}

// The window's own changes: a resize that moves an aligned control, and a
// move of the window under the resting pointer.
TEST_F(DispatchTest, HoverSettlesAgainWhenTheWindowChanges) {
  b->SetAlign(TAlignLayout::Right);
  b->SetWidth(50);
  form.HostResized(200, 100);
  Move(160, 10);
  ASSERT_EQ(form.GetHovered(), b);
  Take();
  form.HostResized(300, 100);  // B goes right, away from the pointer
  EXPECT_EQ(form.GetHovered(), nullptr);
  EXPECT_EQ(Take(), (TLog{"B.leave"}));

  form.HostResized(200, 100);  // B comes back under the pointer
  EXPECT_EQ(Take(), (TLog{"B.enter"}));

  Move(10, 10);
  form.HostMoved(-150, 0);  // the window goes left: the pointer is over B now
  EXPECT_EQ(form.MousePos(), (TPointF{160, 10}));
  EXPECT_EQ(form.GetHovered(), b);
  Move(160, 10);
  EXPECT_EQ(Take(), (TLog{"B.leave", "A.enter", "A.move", "A.leave", "B.enter", "B.move"}));

  // Moved twice more under the resting pointer (and the second move alone
  // would not have brought A back under it): each move counts from the
  // pointer's place on the screen, not from the last client point.
  form.HostMoved(-100, 0);
  EXPECT_EQ(form.MousePos(), (TPointF{110, 10}));
  form.HostMoved(0, 20);
  EXPECT_EQ(form.MousePos(), (TPointF{10, -10}));
  form.HostMoved(0, 0);
  EXPECT_EQ(form.MousePos(), (TPointF{10, 10}));
  EXPECT_EQ(form.GetHovered(), a);
  EXPECT_EQ(Take(), (TLog{"B.leave", "A.enter"}));
}

// Pressing, clicking and hovering a control without the pointer take the
// same steps as the pointer's: observers first, the focus a press gives,
// the capture, the release ending it; the pointer's own place stays.
TEST_F(DispatchTest, InputWithoutThePointerTakesThePointersSteps) {
  Move(60, 10);  // the pointer rests on B
  Take();
  const TNotifyEvent observer(b, &TProbe::Observe);
  form.AddPressObserver(observer);
  a->SetCanFocus(true);
  a->SetAutoCapture(true);

  form.ClickControl(*a);
  EXPECT_EQ(Take(), (TLog{"B.observed A", "A.down", "A.up", "A.click"}));
  EXPECT_EQ(form.Focused(), a);
  EXPECT_EQ(form.Captured(), nullptr);
  EXPECT_FALSE(a->IsPressed());
  EXPECT_EQ(form.GetHovered(), b);
  EXPECT_EQ(form.MousePos(), TPointF(60, 10));

  // A press holds the capture until its release.
  form.PressControl(*a);
  EXPECT_EQ(form.Captured(), a);
  EXPECT_TRUE(a->IsPressed());
  form.ReleaseControl(*a);
  EXPECT_EQ(form.Captured(), nullptr);
  EXPECT_EQ(Take(), (TLog{"B.observed A", "A.down", "A.up", "A.click"}));

  // Hovering: the hovered control's leave before the new one's enter; the
  // pointer's next move settles the hover where the pointer is.
  form.HoverControl(*a);
  EXPECT_EQ(form.GetHovered(), a);
  Move(61, 10);
  EXPECT_EQ(Take(), (TLog{"B.leave", "A.enter", "A.leave", "B.enter", "B.move"}));

  // A control that does not show, or is disabled, takes none of it.
  a->SetVisible(false);
  form.ClickControl(*a);
  form.HoverControl(*a);
  a->SetVisible(true);
  a->SetEnabled(false);
  form.ClickControl(*a);
  EXPECT_TRUE(Take().empty());
  form.RemovePressObserver(observer);
}
