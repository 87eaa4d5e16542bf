// The menu controller driven through its one entry point, as the title bar's
// handlers, the timer, the keys and a screen reader feed it: each sequence
// of inputs is checked by its whole outcome (shown or not, the bar's keys
// and mark, the open panel at each level, the highlighted items, the watch,
// the capture and the focus), and what is drawn has to agree with it.
#include <functional>
#include <string>

#include "MainFormFixture.h"
#include "fmx/Keys.h"

using namespace fmx;
using K = TMenuInput::TKind;

namespace {

class MenuController : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    form->EnsureStyled();
    form->btn1->SetFocus();  // where the focus is before the menus take it
  }

  std::optional<bool> In(K kind, TObject* sender = nullptr, int key = 0, TShiftState shift = {}) {
    return probe->Menus().Handle({kind, sender, key, shift});
  }
  // The pointer's way onto a label and into its menu: enter, press, leave.
  void PressLabel(TLabel& label) {
    In(K::PointerEnter, &label);
    In(K::LabelPress, &label);
    In(K::PointerLeave, &label);
  }
  void Enter(TControl& item) { In(K::PointerEnter, &item); }

  static std::string Short(const TFmxObject* o) {
    if (!o) return "none";
    std::string n = o->Name();
    for (const char* prefix : {"rect_SMBG_", "rect_ITEM_"})
      if (n.starts_with(prefix)) return n.substr(std::string(prefix).size());
    return n;
  }

  // The controller's state in one line; every open panel must show and
  // every highlighted item must wear the highlight.
  std::string Outcome() {
    const TMenuController& m = probe->Menus();
    std::string s = m.Shown() ? "shown" : "closed";
    if (m.BarHasKeys()) s += " keys";
    if (TLabel* label = m.MarkedLabel()) {
      s += " mark=" + label->Name();
      EXPECT_TRUE(probe->Bar()->Visible() && probe->Bar()->Parent() == label) << s;
    } else {
      EXPECT_FALSE(probe->Bar()->Visible()) << s;
    }
    std::string panels;
    for (TRectangle* panel : m.OpenPanels()) {
      if (!panels.empty()) panels += '>';
      panels += Short(panel);
      EXPECT_TRUE(panel->AbsoluteVisible()) << Short(panel) << " is open but does not show";
    }
    if (!panels.empty()) s += " panels=" + panels;
    std::string items;
    for (TRectangle* item : m.HighlightedItems()) {
      if (!item) continue;
      if (!items.empty()) items += ',';
      items += Short(item);
      EXPECT_EQ(item->Fill().Kind(), probe->HighlightFill().Kind()) << Short(item);
    }
    if (!items.empty()) s += " items=" + items;
    if (m.Watching()) s += " watch";
    if (m.Capturing()) s += " captured=" + Short(m.Captured());
    return s + " focus=" + Short(form->Focused());
  }
};

TEST_F(MenuController, EachInputsWholeOutcome) {
  using TStep = std::function<void()>;
  const auto OpenFile = [&] { PressLabel(*bar->lblFile); };
  const auto IntoOpen = [&] { OpenFile(), Enter(*bar->rect_ITEM_FileOpen); };
  const auto OverButton = [&] { OpenFile(), MoveTo(*form->btn1), In(K::Tick); };
  const struct {
    const char* what;
    TStep inputs;
    const char* expected;
  } rows[] = {
      {"a press on 文件", OpenFile, "shown mark=lblFile panels=File watch focus=lblFile"},
      {"the pointer onto 打开", IntoOpen,
       "shown mark=lblFile panels=File>FileOpen items=FileOpen watch focus=FileOpen"},
      {"Escape in a submenu: back on its opener",
       [&] { IntoOpen(), Enter(*bar->rect_ITEM_OpenCopy), In(K::KeyDown, nullptr, vkEscape); },
       "shown keys mark=lblFile panels=File items=FileOpen watch focus=FileOpen"},
      {"Escape on the first level: closed, focus back",
       [&] { IntoOpen(), In(K::KeyDown, nullptr, vkEscape), In(K::KeyDown, nullptr, vkEscape); },
       "closed watch focus=btn1"},
      {"a leaf's click",
       [&] {
         OpenFile(), Enter(*bar->rect_ITEM_FileSave), In(K::ItemClick, bar->rect_ITEM_FileSave);
       },
       "closed watch focus=btn1"},
      {"an opener's click keeps the menus",
       [&] { IntoOpen(), In(K::ItemClick, bar->rect_ITEM_FileOpen); },
       "shown mark=lblFile panels=File>FileOpen items=FileOpen watch focus=FileOpen"},
      // The bar stays on the label until the pointer leaves it.
      {"a second press closes", [&] { OpenFile(), In(K::LabelPress, bar->lblFile); },
       "closed mark=lblFile watch focus=btn1"},
      {"F10", [&] { In(K::KeyDown, nullptr, vkF10); }, "closed keys mark=lblFile focus=lblFile"},
      {"Alt alone", [&] { In(K::KeyDown, nullptr, vkMenu), In(K::KeyUp, nullptr, vkMenu); },
       "closed keys mark=lblFile focus=lblFile"},
      {"Alt+E", [&] { In(K::KeyDown, nullptr, 'E', TShiftState{TShiftState::ssAlt}); },
       "shown keys mark=lblEdit panels=Edit items=EditCopy watch focus=EditCopy"},
      {"a tick over a button captures it", OverButton,
       "shown mark=lblFile panels=File captured=btn1 focus=lblFile"},
      {"the captured button's leave resumes the watch",
       [&] { OverButton(), In(K::CapturedLeave, form->btn1); },
       "shown mark=lblFile panels=File watch focus=lblFile"},
      {"the captured button's click closes the menus",
       [&] { OverButton(), In(K::CapturedClick, form->btn1); }, "closed focus=btn1"},
      {"a press away from the bar that has the keys",
       [&] { In(K::KeyDown, nullptr, vkF10), In(K::Press, form->btn5); }, "closed focus=btn1"},
      {"a screen reader opens 编辑",
       [&] {
         probe->Menus().Handle({K::Action, bar->lblEdit, 0, {}, TAccessibleAction::Press});
       },
       "shown mark=lblEdit panels=Edit watch focus=lblEdit"},
      {"the window's menu takes the keys",
       [&] {
         In(K::KeyDown, nullptr, 'F', TShiftState{TShiftState::ssAlt}), In(K::WindowMenuOpens);
       },
       "closed watch focus=btn1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    TearDown();
    test::ResetEnvironment();
    SetUp();
    row.inputs();
    EXPECT_EQ(Outcome(), row.expected);
    EXPECT_TRUE(test::UnhandledErrors().empty());
  }
}

TEST_F(MenuController, KeysSayWhetherTheyWereUsed) {
  EXPECT_EQ(In(K::KeyDown, nullptr, vkMenu), false);  // Alt goes on to the focused control
  EXPECT_EQ(In(K::KeyUp, nullptr, vkMenu), true);     // alone: the bar takes the keys
  EXPECT_EQ(In(K::KeyDown, nullptr, vkDown), true);
  EXPECT_EQ(In(K::KeyDown, nullptr, vkTab), false);  // Tab leaves the menus, then moves on
  EXPECT_EQ(In(K::KeyDown, nullptr, 'Q', TShiftState{TShiftState::ssAlt}), false);
  EXPECT_EQ(Outcome(), "closed watch focus=btn1");
}

TEST_F(MenuController, ALostKeyboardForgetsTheAltHeld) {
  In(K::KeyDown, nullptr, vkMenu);
  EXPECT_EQ(bar->lblFile->Text(), "文件(F)");
  In(K::Deactivated);
  EXPECT_EQ(bar->lblFile->Text(), "文件");
  // Its release, if it comes, is not Alt pressed alone.
  EXPECT_EQ(In(K::KeyUp, nullptr, vkMenu), false);
  EXPECT_EQ(Outcome(), "closed focus=btn1");
}

}  // namespace
