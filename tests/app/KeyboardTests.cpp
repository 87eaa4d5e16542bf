// The main window from the keyboard: the caption buttons in the tab order,
// the focus ring from the style, and the system's close request.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "MainFormFixture.h"
#include "fmx/Accessibility.h"
#include "fmx/Keys.h"

using namespace fmx;

namespace {

class Keyboard : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    form->EnsureStyled();
  }
  void Key(int key, TShiftState shift = {}) {
    char32_t ch = key == vkSpace ? U' ' : 0;
    form->KeyDown(key, ch, shift);
  }
  // Lets the focus ring's fade run to its end.
  static void Settle() { test::Timers().Advance(500); }
  TBitmap Shot(const char* name) {
    TBitmap shot = form->MakeScreenshot();
    if (const char* dir = std::getenv("VELMORA_SHOTS"))
      shot.SaveToFile(std::string(dir) + "/" + name + ".png");
    return shot;
  }
  // Pixels along the left edge of a control that are orange: much more red
  // than blue.
  static int OrangeOnLeftEdge(const TBitmap& shot, const TControl& c) {
    const TRectF r = c.AbsoluteRect();
    int n = 0;
    for (int y = int(r.Top) + 4; y < int(r.Bottom) - 4; ++y)
      for (int x = int(r.Left); x <= int(r.Left) + 2; ++x) {
        const TAlphaColor p = shot.Pixel(x, y);
        n += int((p >> 16) & 0xFF) > int(p & 0xFF) + 80;
      }
    return n;
  }
};

TEST_F(Keyboard, TabReachesTheCaptionButtonsLeftToRight) {
  const std::vector<TControl*> order = form->TabOrderList();
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(std::vector<TControl*>(order.end() - 3, order.end()),
            (std::vector<TControl*>{bar->lblMinBtn, bar->lblMaxBtn, bar->lblCloseBtn}));
  // Shift+Tab from nowhere starts at the end of the order.
  Key(vkTab, TShiftState{TShiftState::ssShift});
  EXPECT_EQ(form->Focused(), bar->lblCloseBtn);
  Key(vkTab, TShiftState{TShiftState::ssShift});
  EXPECT_EQ(form->Focused(), bar->lblMaxBtn);
  // Tab from the close button wraps to the first control of the window.
  bar->lblCloseBtn->SetFocus();
  Key(vkTab);
  EXPECT_EQ(form->Focused(), order.front());
}

TEST_F(Keyboard, APressOnACaptionButtonLeavesTheFocusAlone) {
  form->btn1->SetFocus();
  Click(*bar->lblMaxBtn);
  ASSERT_EQ(form->WindowState(), TWindowState::wsMaximized);
  EXPECT_EQ(form->Focused(), form->btn1);
}

TEST_F(Keyboard, CaptionButtonsActOnReturnAndSpaceAsOnAClick) {
  bar->lblMaxBtn->SetFocus();
  Key(vkReturn);
  EXPECT_EQ(form->WindowState(), TWindowState::wsMaximized);
  EXPECT_EQ(bar->lblMaxBtn->Text(), "2");
  Key(vkSpace);
  EXPECT_EQ(form->WindowState(), TWindowState::wsNormal);
  EXPECT_EQ(bar->lblMaxBtn->Text(), "1");
  // Other keys and modified ones do nothing.
  Key('X');
  Key(vkReturn, TShiftState{TShiftState::ssCtrl});
  EXPECT_EQ(form->WindowState(), TWindowState::wsNormal);

  bar->lblMinBtn->SetFocus();
  Key(vkSpace);
  EXPECT_EQ(form->WindowState(), TWindowState::wsMinimized);

  bar->lblCloseBtn->SetFocus();
  Key(vkReturn);
  EXPECT_TRUE(form->IsClosed());
}

TEST_F(Keyboard, TheSystemsCloseRequestClosesLikeTheCloseGlyph) {
  // Alt+F4 reaches the program as the window manager's close request.
  EXPECT_TRUE(form->HostCloseQuery());
  EXPECT_TRUE(form->IsClosed());
}

TEST_F(Keyboard, AFocusedCaptionButtonShowsTheRingOfTheStyle) {
  TLabel* close = bar->lblCloseBtn;
  Settle();
  EXPECT_EQ(OrangeOnLeftEdge(Shot("unfocused"), *close), 0);
  close->SetFocus();
  Settle();
  EXPECT_GT(OrangeOnLeftEdge(Shot("focus-ring"), *close), 10);
  // Its neighbour shows none.
  EXPECT_EQ(OrangeOnLeftEdge(Shot("focus-ring"), *bar->lblMaxBtn), 0);
  form->SetFocused(nullptr);
  Settle();
  EXPECT_EQ(OrangeOnLeftEdge(Shot("unfocused-again"), *close), 0);
}

// Tab visits only what can be seen: a control wholly outside the window's
// client area is passed by, and comes back into the order when the window
// grows over it.
TEST_F(Keyboard, TabPassesControlsOutsideTheWindow) {
  const TRectF client{0, 0, float(form->ClientWidth()), float(form->ClientHeight())};
  const std::vector<TControl*> order = form->TabOrderList();
  ASSERT_FALSE(order.empty());
  for (TControl* c : order) {
    const TRectF r = c->AbsoluteRect();
    EXPECT_TRUE(r.Right > client.Left && r.Left < client.Right && r.Bottom > client.Top &&
                r.Top < client.Bottom)
        << c->Name();
  }
  EXPECT_EQ(std::count(order.begin(), order.end(), form->lb1), 0);
  form->SetClientSize(1600, 1000);
  const std::vector<TControl*> wide = form->TabOrderList();
  EXPECT_EQ(std::count(wide.begin(), wide.end(), form->lb1), 1);
}

// Maximized, Tab follows the layout's tab order over what shows: AddList
// (btn2, first in that order) shows 2 pixels at the bottom edge and Switch 1
// lies under the white box; both are passed, and screen readers hear they
// are not showing.
TEST_F(Keyboard, MaximizedTabVisitsOnlyWhatShowsInTheLayoutsOrder) {
  form->SetClientSize(1280, 800);  // maximized on the 1280 x 800 screen
  std::vector<std::string> names;
  for (TControl* c : form->TabOrderList()) names.push_back(c->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"btn3", "btn1", "chk1", "RadioButton1", "chk2",
                                             "RadioButton2", "trckbr1", "swtch2", "lb1", "btn4",
                                             "btn5", "lblMinBtn", "lblMaxBtn", "lblCloseBtn"}));
  for (TControl* hidden : std::initializer_list<TControl*>{form->btn2, form->swtch1})
    EXPECT_TRUE(AccessibleInfo(*hidden).State.Offscreen) << hidden->Name();
  EXPECT_FALSE(AccessibleInfo(*form->btn3).State.Offscreen);
}

}  // namespace
