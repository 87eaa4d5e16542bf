// The window's menu from the strip and Alt+Space: the window system's own
// where it has one, ours where it has none.
#include <optional>
#include <string>
#include <vector>

#include "MainFormFixture.h"
#include "fmx/Accessibility.h"
#include "fmx/Keys.h"
#include "support/FakeFormWindow.h"

using namespace fmx;

namespace {

using TCommand = TWindowMenu::TCommand;

// Runs the real main form on a fake window whose log() records what the form asks of the window
// system. The helpers send pointer and key events to the form as a user would cause them, so
// routing between strip, menu and menu bar is tested too.
class WindowMenu : public MainFormOnFakeWindowTest<true> {
 protected:
  TWindowMenu& menu() { return bar->WindowMenu(); }
  bool Shown() { return menu().IsOpen(); }

  void RightClick(TPointF p) {
    Press(p, TMouseButton::mbRight);
    Release(p, TMouseButton::mbRight);
  }
  void Key(int key, TShiftState shift = {}) {
    // Of the keys used here only Space arrives with a character; the others pass 0.
    char32_t ch = key == vkSpace ? U' ' : 0;
    form->KeyDown(key, ch, shift);
  }
  void KeyUp(int key, TShiftState shift = {}) {
    char32_t ch = 0;
    form->KeyUp(key, ch, shift);
  }
  // Alt goes down first and comes up last, by then without the shift flag. That final release is
  // the one a menu bar could mistake for Alt pressed alone.
  void AltSpace() {
    Key(vkMenu, TShiftState{TShiftState::ssAlt});
    Key(vkSpace, TShiftState{TShiftState::ssAlt});
    KeyUp(vkSpace, TShiftState{TShiftState::ssAlt});
    KeyUp(vkMenu);
  }
  TRectangle* Item(TCommand c) { return menu().Item(c); }

  // A point on the bare caption: y = 10 lies above the row of menu labels, which starts at 32.
  const TPointF strip{300, 10};
};

TEST_F(WindowMenu, RightClickOnTheCaptionAsksTheWindowSystemAndOnlyThere) {
  // Tells the fake window to offer a menu of its own. The tests that expect ours leave this flag
  // alone.
  log().hasSystemMenu = true;
  // A left click, a right drag (it moves the window), and right clicks on
  // the strip's controls and glyphs ask for nothing.
  Click(strip);
  Press(strip, TMouseButton::mbRight);
  form->MouseMove({TShiftState::ssRight}, strip.X + 20, strip.Y);
  Release({strip.X + 20, strip.Y}, TMouseButton::mbRight);
  // The form starts at 100, so a drag of 20 pixels puts it at 120.
  EXPECT_EQ(form->Left(), 120) << "the right drag moved the window";
  RightClick(At(*bar->lblFile));
  RightClick(At(*bar->lblMaxBtn));
  // One check covers all the gestures above, so a single stray request from any of them fails
  // here.
  EXPECT_TRUE(log().systemMenus.empty());

  RightClick(strip);
  ASSERT_EQ(log().systemMenus.size(), 1u);
  EXPECT_EQ(log().systemMenus[0].X, strip.X);
  EXPECT_EQ(log().systemMenus[0].Y, strip.Y);
  EXPECT_FALSE(Shown()) << "the window system's menu stands in for ours";

  // Alt+Space asks for it under the strip's left end.
  AltSpace();
  ASSERT_EQ(log().systemMenus.size(), 2u);
  EXPECT_EQ(log().systemMenus[1].X, 0);
  EXPECT_EQ(log().systemMenus[1].Y, bar->layTitleBar->AbsoluteRect().Bottom);
  EXPECT_FALSE(Shown());
}

TEST_F(WindowMenu, OursWhereTheWindowSystemHasNoneWithItemsForTheWindowsState) {
  RightClick(strip);
  ASSERT_TRUE(Shown());
  // The pointer is kept across the later Open calls and used again at the end, so reopening must
  // reuse the same panel.
  TRectangle* panel = menu().Panel();
  // At the click, among the strip's children, in the menus' look.
  EXPECT_EQ(panel->AbsoluteRect().Left, strip.X);
  EXPECT_EQ(panel->AbsoluteRect().Top, strip.Y);
  EXPECT_EQ(panel->Parent(), bar);
  EXPECT_EQ(panel->Fill().Color(), bar->rect_SMBG_File->Fill().Color());
  // Hit testing has to return the item itself: nothing may cover the menu, and nothing inside the
  // item may take the hit.
  EXPECT_EQ(form->ObjectAtPoint(At(*Item(TCommand::Close))), Item(TCommand::Close));

  struct Case {
    TWindowState state;
    std::vector<TCommand> enabled;
  };
  // Restore is off in a normal window. A maximized one cannot be moved, sized or maximized again,
  // which leaves three commands.
  const Case cases[] = {
      {TWindowState::wsNormal,
       {TCommand::Move, TCommand::Size, TCommand::Minimize, TCommand::Maximize, TCommand::Close}},
      {TWindowState::wsMaximized, {TCommand::Restore, TCommand::Minimize, TCommand::Close}},
  };
  for (const Case& c : cases) {
    form->SetWindowState(c.state);
    // The menu is opened anew after each change of state, so the items are checked as opening sets
    // them.
    menu().Open({40, 40}, false);
    for (TCommand command : {TCommand::Restore, TCommand::Move, TCommand::Size, TCommand::Minimize,
                             TCommand::Maximize, TCommand::Close}) {
      const bool enabled =
          std::find(c.enabled.begin(), c.enabled.end(), command) != c.enabled.end();
      EXPECT_EQ(Item(command)->Enabled(), enabled)
          << static_cast<int>(c.state) << " " << static_cast<int>(command);
      // Screen readers must be told the same state that the pointer and the keys meet.
      EXPECT_EQ(AccessibleInfo(*Item(command)).State.Disabled, !enabled);
    }
  }
  // Kept inside the window near its right and bottom edges.
  menu().Open({static_cast<float>(form->ClientWidth()) - 5, 30}, false);
  EXPECT_LE(panel->AbsoluteRect().Right, form->ClientWidth());
}

TEST_F(WindowMenu, ItsCommandsAreTheGlyphsClicks) {
  RightClick(strip);
  Click(*Item(TCommand::Maximize));
  EXPECT_FALSE(Shown());
  EXPECT_EQ(form->WindowState(), TWindowState::wsMaximized);
  // The maximize glyph shows 2 while maximized and 1 when normal. A menu command that changed only
  // the window state would leave the glyph behind.
  EXPECT_EQ(bar->lblMaxBtn->Text(), "2");
  RightClick(strip);
  Click(*Item(TCommand::Restore));
  EXPECT_EQ(form->WindowState(), TWindowState::wsNormal);
  EXPECT_EQ(bar->lblMaxBtn->Text(), "1");
  RightClick(strip);
  Click(*Item(TCommand::Minimize));
  EXPECT_EQ(form->WindowState(), TWindowState::wsMinimized);
  // Back to normal, because Restore is disabled only in that state and the next step needs a
  // disabled item.
  form->SetWindowState(TWindowState::wsNormal);
  // A disabled item does nothing and leaves the menu open.
  RightClick(strip);
  Click(*Item(TCommand::Restore));
  EXPECT_TRUE(Shown());
  // No new right click comes before this one: the menu is still open from the refused Restore.
  Click(*Item(TCommand::Close));
  EXPECT_TRUE(form->IsClosed());
}

TEST_F(WindowMenu, ThePointerHighlightsAndAPressOutsideClosesItAndGoesOn) {
  RightClick(strip);
  MoveTo(*Item(TCommand::Minimize));
  EXPECT_EQ(menu().Highlighted(), Item(TCommand::Minimize));
  EXPECT_EQ(Item(TCommand::Minimize)->Fill().Color(), probe->HighlightFill().Color());
  EXPECT_EQ(Item(TCommand::Close)->Fill().Color(), probe->StandardFill().Color());
  MoveTo(*Item(TCommand::Restore));  // disabled: no highlight
  // The highlight goes out altogether and does not stay on Minimize, the last enabled item passed.
  EXPECT_EQ(menu().Highlighted(), nullptr);
  // A press on the File label closes ours and opens File.
  Click(*bar->lblFile);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(probe->MenuShown());
}

TEST_F(WindowMenu, AltSpaceOpensItForTheKeysAndTheMenuBarStaysOut) {
  // Gives a known control the focus, so that the menu has something to hand back when it closes.
  bar->btn2->SetFocus();
  TControl* before = form->Focused();
  AltSpace();
  ASSERT_TRUE(Shown());
  EXPECT_FALSE(probe->BarHasKeys()) << "Alt+Space is not Alt alone";
  EXPECT_EQ(bar->lblFile->Text().find("(F)"), std::string::npos) << "no access letters";
  // The first item that acts is highlighted and has the focus; Up and Down
  // go round over the enabled ones.
  EXPECT_EQ(menu().Highlighted(), Item(TCommand::Move));
  EXPECT_EQ(form->Focused(), Item(TCommand::Move));
  // Up from Move skips the disabled Restore and wraps round to Close. The first Down wraps back to
  // Move and the second reaches Size.
  Key(vkUp);
  EXPECT_EQ(menu().Highlighted(), Item(TCommand::Close));
  Key(vkDown);
  Key(vkDown);
  EXPECT_EQ(menu().Highlighted(), Item(TCommand::Size));
  Key(vkEscape);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(form->Focused(), before);

  AltSpace();
  // End goes to Close, the last item, and Up from there to Maximize.
  Key(vkEnd);
  Key(vkUp);
  EXPECT_EQ(menu().Highlighted(), Item(TCommand::Maximize));
  Key(vkReturn);
  EXPECT_EQ(form->WindowState(), TWindowState::wsMaximized);
  // The focus returns after a command as well, not just after Escape.
  EXPECT_EQ(form->Focused(), before);
}

TEST_F(WindowMenu, MoveAndSizeFromTheKeysFollowTheArrowsUntilReturnOrEscape) {
  const int w = form->ClientWidth();
  const int h = form->ClientHeight();
  AltSpace();
  Key(vkReturn);  // Move
  EXPECT_TRUE(menu().KeysMoveOrSize());
  Key(vkRight);
  Key(vkDown);
  Key(vkDown);
  // Each arrow moves the window by 10: one Right takes 100 to 110, two Downs take 50 to 70. Escape
  // then undoes all the steps at once, not only the last.
  EXPECT_EQ(form->Left(), 110);
  EXPECT_EQ(form->Top(), 70);
  Key(vkEscape);
  EXPECT_EQ(form->Left(), 100);
  EXPECT_EQ(form->Top(), 50);
  EXPECT_FALSE(menu().KeysMoveOrSize());

  AltSpace();
  // The highlight starts on Move again, so one Down reaches Size.
  Key(vkDown);
  Key(vkReturn);  // Size
  Key(vkRight);
  Key(vkUp);
  Key(vkReturn);
  EXPECT_FALSE(menu().KeysMoveOrSize());
  // Right widens and Up lowers the height, so the arrows act on the right and bottom edges. Return
  // keeps the new size, where Escape would have dropped it.
  EXPECT_EQ(form->ClientWidth(), w + 10);
  EXPECT_EQ(form->ClientHeight(), h - 10);
  Key(vkRight);
  EXPECT_EQ(form->ClientWidth(), w + 10) << "the arrows are the window's again";
}

TEST_F(WindowMenu, MoveAndSizeChosenWithTheButtonHeldGoToTheWindowSystem) {
  RightClick(strip);
  // Only the press is sent, because the window system takes over the drag while the button is
  // still down. Waiting for the click would be too late.
  Press(*Item(TCommand::Move));
  EXPECT_EQ(log().systemMoves, 1);
  EXPECT_FALSE(Shown());
  Release(At(*Item(TCommand::Move)));
  RightClick(strip);
  Press(*Item(TCommand::Size));
  ASSERT_EQ(log().systemResizes.size(), 1u);
  // Both edges together mean the bottom right corner, the same one that sizing by keys moves.
  EXPECT_EQ(log().systemResizes[0], unsigned(weRight | weBottom));
  Release(At(*Item(TCommand::Size)));
  // The form has not moved itself; it only passed the request on.
  EXPECT_EQ(form->Left(), 100);
}

TEST_F(WindowMenu, AWindowThatLosesTheKeyboardForgetsTheAltItSawPressed) {
  // A window manager that takes Alt+Space: the program sees Alt go down,
  // then loses the keyboard, and never sees the Space or the Alt's release.
  form->HostFocusChanged(true);
  Key(vkMenu, TShiftState{TShiftState::ssAlt});
  EXPECT_NE(bar->lblFile->Text().find("(F)"), std::string::npos) << "Alt held shows the letters";
  form->HostFocusChanged(false);
  EXPECT_EQ(bar->lblFile->Text().find("(F)"), std::string::npos);
  form->HostFocusChanged(true);
  // This release has no matching press since the focus came back. If the earlier Alt were still
  // remembered, it would look like Alt pressed alone and give the keys to the menu bar.
  KeyUp(vkMenu);
  EXPECT_FALSE(probe->BarHasKeys());
  EXPECT_TRUE(log().systemMenus.empty());
}

TEST_F(WindowMenu, ScreenReadersMeetAPopupMenuOfMenuItems) {
  RightClick(strip);
  TRectangle* panel = menu().Panel();
  TAccessibleInfo info = AccessibleInfo(*panel);
  EXPECT_EQ(info.Role, TAccessibleRole::PopupMenu);
  EXPECT_EQ(info.Name, "Window menu");
  EXPECT_EQ(AccessibleParent(*panel), bar);
  // This local name hides the fixture's point; the right click above still used the point. The
  // panel must be found from the bar as well as the bar from the panel, or a reader walking down
  // the tree would miss the menu.
  const std::vector<TControl*> strip = AccessibleChildren(*bar);
  EXPECT_NE(std::find(strip.begin(), strip.end(), panel), strip.end());
  std::vector<std::string> names;
  for (TControl* item : AccessibleChildren(*panel)) {
    const TAccessibleInfo i = AccessibleInfo(*item);
    EXPECT_EQ(i.Role, TAccessibleRole::MenuItem);
    EXPECT_TRUE(i.Has(TAccessibleAction::Press));
    // An item is a leaf for screen readers, so whatever controls it is built from are not
    // announced separately.
    EXPECT_TRUE(AccessibleChildren(*item).empty());
    names.push_back(i.Name);
  }
  // All six items are listed in menu order, the disabled Restore included.
  EXPECT_EQ(names, (std::vector<std::string>{"还原", "移动", "大小", "最小化", "最大化", "关闭"}));
  // The refused action leaves the menu open, so Maximize can be pressed next without opening it
  // again.
  EXPECT_FALSE(PerformAccessibleAction(*Item(TCommand::Restore), TAccessibleAction::Press));
  EXPECT_TRUE(PerformAccessibleAction(*Item(TCommand::Maximize), TAccessibleAction::Press));
  EXPECT_EQ(form->WindowState(), TWindowState::wsMaximized);
  EXPECT_FALSE(Shown());
}

}  // namespace
