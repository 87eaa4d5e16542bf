// Keys and focus through the form: preview, the focused control, Tab order,
// focus observers and clicks without the pointer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fmx/Form.h"
#include "fmx/Keys.h"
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
  TKeyProbe* Add(const std::string& name, TFmxObject* parent = nullptr) {
    auto* p = new TKeyProbe(&form, log, name);
    p->SetParent(parent ? parent : &form);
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
  first->SetBounds(0, 0, 10, 10);
  unordered->SetBounds(20, 0, 10, 10);
  unordered->SetPressFocus(false);
  form.MouseDown(TMouseButton::mbLeft, {}, 25, 5);
  form.MouseUp(TMouseButton::mbLeft, {}, 25, 5);
  EXPECT_EQ(form.Focused(), first);
  unordered->SetPressFocus(true);
  form.MouseDown(TMouseButton::mbLeft, {}, 25, 5);
  form.MouseUp(TMouseButton::mbLeft, {}, 25, 5);
  EXPECT_EQ(form.Focused(), unordered);

  // A control focused in code without being focusable: Tab goes on from the
  // start of the order.
  noStop->SetFocus();
  Press(vkTab);
  EXPECT_EQ(form.Focused(), first);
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
