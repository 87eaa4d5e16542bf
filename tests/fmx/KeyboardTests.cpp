// Keys and focus through the form: preview, the focused control, Tab order,
// focus observers and clicks without the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fmx/Accessibility.h"
#include "fmx/Form.h"
#include "fmx/Keys.h"
#include "fmx/shapes/Rectangle.h"
#include "support/TestEnvironment.h"

using namespace fmx;

namespace {

using TLog = std::vector<std::string>;

// Logs the keys it sees, and can consume the one it is told to.
class TKeyProbe : public TControl {
 public:
  TKeyProbe(TComponent* owner, TLog& log, const std::string& name) : TControl(owner), log_(log) {
    SetName(name);
    SetBounds(0, 0, 10, 10);
    OnKeyDown = TKeyEvent(this, &TKeyProbe::Down);
    OnKeyUp = TKeyEvent(this, &TKeyProbe::Up);
    OnPreviewKeyDown = TKeyEvent(this, &TKeyProbe::PreviewDown);
    OnPreviewKeyUp = TKeyEvent(this, &TKeyProbe::PreviewUp);
    OnClick = TNotifyEvent(this, &TKeyProbe::Click);
  }
  void Down(TObject*, int& key, char32_t& ch, TShiftState) { Log("down", key, ch); }
  void Up(TObject*, int& key, char32_t& ch, TShiftState) { Log("up", key, ch); }
  void PreviewDown(TObject*, int& key, char32_t& ch, TShiftState) { Log("preview-down", key, ch); }
  void PreviewUp(TObject*, int& key, char32_t& ch, TShiftState) { Log("preview-up", key, ch); }
  void Click(TObject*) { log_.push_back(Name() + ".click"); }

  int consume = -1;  // the key this probe eats, if any

 private:
  void Log(const char* what, int& key, char32_t& ch) {
    log_.push_back(Name() + "." + what);
    if (key == consume) key = 0, ch = 0;
  }
  TLog& log_;
};

class TFormLog : public TObject {
 public:
  explicit TFormLog(TLog& log) : log_(log) {}
  void Down(TObject*, int& key, char32_t& ch, TShiftState) {
    log_.push_back("form.down");
    if (key == consume) key = 0, ch = 0;
  }
  void Up(TObject*, int&, char32_t&, TShiftState) { log_.push_back("form.up"); }
  int consume = -1;

 private:
  TLog& log_;
};

class KeyboardTest : public ::testing::Test {
 protected:
  KeyboardTest() : formLog(log) {
    form.OnKeyDown = TKeyEvent(&formLog, &TFormLog::Down);
    form.OnKeyUp = TKeyEvent(&formLog, &TFormLog::Up);
  }
  // Each probe stands on a spot of its own along the top of the form, so
  // none covers another.
  TKeyProbe* Add(const std::string& name, TFmxObject* parent = nullptr) {
    auto* p = new TKeyProbe(&form, log, name);
    p->SetParent(parent ? parent : &form);
    const float x = 20.0f * float(added++);
    auto* holder = dynamic_cast<TControl*>(parent);
    p->SetBounds(holder ? x - holder->AbsoluteRect().Left : x, 0, 10, 10);
    return p;
  }
  void Press(int key, TShiftState shift = {}) {
    int k = key;
    char32_t ch = 0;
    form.KeyDown(k, ch, shift);
  }
  void Release(int key) {
    int k = key;
    char32_t ch = 0;
    form.KeyUp(k, ch, {});
  }
  TLog Take() { return std::exchange(log, {}); }

  int added = 0;
  TLog log;
  TFormLog formLog;
  TForm form;
};

TEST_F(KeyboardTest, KeysPassPreviewThenFocusAndStopWhereConsumed) {
  // A frame previews the keys of the whole form, also those of controls
  // outside it; the focused control comes last.
  TKeyProbe* frame = Add("frame");
  frame->SetKeyPreview(true);
  TKeyProbe* inner = Add("inner", frame);
  inner->SetKeyPreview(true);
  TKeyProbe* focused = Add("focused");
  TKeyProbe* quiet = Add("quiet");  // neither previewing nor focused
  focused->SetFocus();
  (void)quiet;

  const struct {
    const char* what;
    bool formPreview;
    std::function<void()> consumeAt;
    TLog expected;
  } cases[] = {
      {"all steps",
       true,
       [] {},
       {"form.down", "frame.preview-down", "inner.preview-down", "focused.down"}},
      {"form without KeyPreview",
       false,
       [] {},
       {"frame.preview-down", "inner.preview-down", "focused.down"}},
      {"the form consumes", true, [&] { formLog.consume = 'K'; }, {"form.down"}},
      {"the frame consumes",
       true,
       [&] { frame->consume = 'K'; },
       {"form.down", "frame.preview-down"}},
      {"a hidden previewer sees nothing",
       true,
       [&] { frame->SetVisible(false); },
       {"form.down", "focused.down"}},
      {"a disabled previewer sees nothing",
       true,
       [&] { frame->SetEnabled(false); },
       {"form.down", "focused.down"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    form.SetKeyPreview(c.formPreview);
    formLog.consume = frame->consume = -1;
    frame->SetVisible(true);
    frame->SetEnabled(true);
    c.consumeAt();
    Press('K');
    EXPECT_EQ(Take(), c.expected);
  }

  // Releases take the same road.
  form.SetKeyPreview(true);
  frame->consume = -1;
  frame->SetEnabled(true);
  Release('K');
  EXPECT_EQ(Take(), (TLog{"form.up", "frame.preview-up", "inner.preview-up", "focused.up"}));
}

TEST_F(KeyboardTest, TabVisitsFocusableControlsOfAnyKindByTabOrder) {
  // Plain controls (no text, no look) that declare themselves focusable
  // take part like any other; nesting follows the containers' order.
  TKeyProbe* box = Add("box");
  box->SetTabOrder(1);
  TKeyProbe* inBox = Add("inBox", box);
  inBox->SetCanFocus(true);
  TKeyProbe* first = Add("first");
  first->SetTabOrder(0);
  first->SetCanFocus(true);
  TKeyProbe* unordered = Add("unordered");
  unordered->SetCanFocus(true);
  TKeyProbe* noStop = Add("noStop");
  noStop->SetCanFocus(true);
  noStop->SetTabStop(false);
  TKeyProbe* hiddenBox = Add("hiddenBox");
  hiddenBox->SetVisible(false);
  Add("inHidden", hiddenBox)->SetCanFocus(true);
  TKeyProbe* disabled = Add("disabled");
  disabled->SetCanFocus(true);
  disabled->SetEnabled(false);

  EXPECT_EQ(form.TabOrderList(), (std::vector<TControl*>{first, inBox, unordered}));

  std::vector<TControl*> visited;
  for (int i = 0; i < 4; ++i) {
    Press(vkTab);
    visited.push_back(form.Focused());
  }
  EXPECT_EQ(visited, (std::vector<TControl*>{first, inBox, unordered, first}));
  visited.clear();
  for (int i = 0; i < 3; ++i) {
    Press(vkTab, TShiftState{TShiftState::ssShift});
    visited.push_back(form.Focused());
  }
  EXPECT_EQ(visited, (std::vector<TControl*>{unordered, inBox, first}));

  // Ctrl+Tab and Alt+Tab belong to others.
  Press(vkTab, TShiftState{TShiftState::ssCtrl});
  Press(vkTab, TShiftState{TShiftState::ssAlt});
  EXPECT_EQ(form.Focused(), first);

  // A press focuses a focusable control unless it takes the focus from the
  // keyboard only.
  const float x = unordered->AbsoluteRect().Left + 5;
  unordered->SetPressFocus(false);
  form.MouseDown(TMouseButton::mbLeft, {}, x, 5);
  form.MouseUp(TMouseButton::mbLeft, {}, x, 5);
  EXPECT_EQ(form.Focused(), first);
  unordered->SetPressFocus(true);
  form.MouseDown(TMouseButton::mbLeft, {}, x, 5);
  form.MouseUp(TMouseButton::mbLeft, {}, x, 5);
  EXPECT_EQ(form.Focused(), unordered);

  // A control focused in code without being focusable: Tab goes on from the
  // start of the order.
  noStop->SetFocus();
  Press(vkTab);
  EXPECT_EQ(form.Focused(), first);
}

TEST_F(KeyboardTest, ControlsWithoutTabOrderFollowInReadingOrder) {
  TKeyProbe* right = Add("right");
  TKeyProbe* below = Add("below");
  TKeyProbe* left = Add("left");
  TKeyProbe* ordered = Add("ordered");
  right->SetBounds(60, 0, 10, 10);
  below->SetBounds(0, 30, 10, 10);
  left->SetBounds(0, 2, 10, 10);
  ordered->SetBounds(60, 60, 10, 10);
  ordered->SetTabOrder(0);
  for (TKeyProbe* p : {right, below, left, ordered}) p->SetCanFocus(true);
  // Left stands 2 px lower than right, in the same row.
  EXPECT_EQ(form.TabOrderList(), (std::vector<TControl*>{ordered, left, right, below}));
}

// Tab, and screen readers through the showing state, pass what a person
// cannot see where it stands.
TEST_F(KeyboardTest, TabAndScreenReadersPassWhatCannotBeSeen) {
  form.SetClientSize(200, 100);
  // A white rectangle drawn above everything there is so far.
  auto Box = [&](float x, float y, float w, float h) -> TRectangle& {
    auto* box = new TRectangle(&form);
    box->SetParent(&form);
    box->SetBounds(x, y, w, h);
    return *box;
  };
  const struct {
    const char* what;
    std::function<void(TKeyProbe&)> place;
    bool seen;
  } cases[] = {
      {"inside", [](TKeyProbe& p) { p.SetBounds(10, 10, 40, 20); }, true},
      {"a sliver at the bottom edge", [](TKeyProbe& p) { p.SetBounds(10, 98, 40, 50); }, false},
      {"16 px at the bottom edge", [](TKeyProbe& p) { p.SetBounds(10, 84, 40, 50); }, true},
      {"small and whole at the edge", [](TKeyProbe& p) { p.SetBounds(190, 90, 10, 10); }, true},
      {"wholly outside", [](TKeyProbe& p) { p.SetBounds(10, 120, 40, 20); }, false},
      {"under an opaque box drawn above it",
       [&](TKeyProbe& p) {
         p.SetBounds(10, 10, 40, 20);
         Box(0, 0, 100, 50);
       },
       false},
      {"under a box with no fill",
       [&](TKeyProbe& p) {
         p.SetBounds(10, 10, 40, 20);
         Box(0, 0, 100, 50).Fill().SetKind(TBrushKind::None);
       },
       true},
      {"under a translucent box",
       [&](TKeyProbe& p) {
         p.SetBounds(10, 10, 40, 20);
         Box(0, 0, 100, 50).Fill().SetColor(0x80FFFFFF);
       },
       true},
      {"under a control that paints nothing",
       [&](TKeyProbe& p) {
         p.SetBounds(10, 10, 40, 20);
         Add("plain")->SetBounds(0, 0, 100, 50);
       },
       true},
      {"half under an opaque box",
       [&](TKeyProbe& p) {
         p.SetBounds(10, 10, 40, 20);
         Box(30, 0, 100, 50);
       },
       true},
      {"over an opaque box drawn below it",
       [&](TKeyProbe& p) {
         Box(0, 0, 100, 50).SendToBack();
         p.SetBounds(10, 10, 40, 20);
       },
       true},
      {"outside a parent that clips it",
       [&](TKeyProbe& p) {
         TKeyProbe* clip = Add("clip");
         clip->SetBounds(100, 0, 50, 50);
         clip->SetClipChildren(true);
         p.SetParent(clip);
         p.SetBounds(60, 0, 30, 30);
       },
       false},
  };
  const std::vector<TFmxObject*> before = form.Children();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TKeyProbe* probe = Add("probe");
    probe->SetCanFocus(true);
    c.place(*probe);
    const std::vector<TControl*> order = form.TabOrderList();
    EXPECT_EQ(std::count(order.begin(), order.end(), probe), c.seen ? 1 : 0);
    EXPECT_EQ(AccessibleInfo(*probe).State.Offscreen, !c.seen);
    // The next case starts from the form as it was.
    for (TFmxObject* added : std::vector<TFmxObject*>(form.Children()))
      if (std::find(before.begin(), before.end(), added) == before.end()) delete added;
  }
}

TEST_F(KeyboardTest, FocusObserversHearEveryChangeOnce) {
  TKeyProbe* a = Add("a");
  TKeyProbe* b = Add("b");
  struct TListener : TObject {
    std::vector<TObject*> heard;
    void Heard(TObject* focused) { heard.push_back(focused); }
  } listener;
  const TNotifyEvent observer(&listener, &TListener::Heard);
  form.AddFocusObserver(observer);
  std::vector<TObject*>& heard = listener.heard;

  a->SetFocus();
  a->SetFocus();  // no change, no news
  b->SetFocus();
  form.SetFocused(nullptr);
  EXPECT_EQ(heard, (std::vector<TObject*>{a, b, nullptr}));

  // A handler that moves the focus on: observers hear where it ends up,
  // not the step in between.
  struct TForwarder : TObject {
    TControl* to = nullptr;
    void Enter(TObject*) { to->SetFocus(); }
  } forward;
  forward.to = b;
  a->OnEnter = TNotifyEvent(&forward, &TForwarder::Enter);
  heard.clear();
  a->SetFocus();
  EXPECT_EQ(heard, (std::vector<TObject*>{b}));
  EXPECT_EQ(form.Focused(), b);

  // Gone with the control.
  heard.clear();
  delete b;
  EXPECT_EQ(form.Focused(), nullptr);
  form.RemoveFocusObserver(observer);
  a->OnEnter = nullptr;
  a->SetFocus();
  EXPECT_TRUE(heard.empty());
}

TEST_F(KeyboardTest, PerformClickActsLikeAPointerClickOnlyOnShownEnabledControls) {
  TKeyProbe* box = Add("box");
  TKeyProbe* button = Add("button", box);
  button->PerformClick();
  EXPECT_EQ(Take(), TLog{"button.click"});

  box->SetVisible(false);
  button->PerformClick();
  box->SetVisible(true);
  box->SetEnabled(false);
  button->PerformClick();
  EXPECT_TRUE(Take().empty());

  // What the click handler throws goes to the application, as for the
  // pointer.
  struct TThrower : TObject {
    void Boom(TObject*) { throw EFmxError("boom"); }
  } thrower;
  box->SetEnabled(true);
  button->OnClick = TNotifyEvent(&thrower, &TThrower::Boom);
  button->PerformClick();
  EXPECT_EQ(test::TakeUnhandledErrors(), (std::vector<std::string>{"boom"}));
}

}  // namespace
