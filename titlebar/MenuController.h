// TMenuController: the title bar's cascading menus as one state machine.
//
// It alone holds and changes the menus' state: whether the menus are shown,
// the open panel and the highlighted item at each level, the label the
// highlight bar marks, whether the menu bar has the keys and whether Alt is
// held, the watch (the frame's 100 ms timer) and the hover capture, and the
// control the focus goes back to when the menus let it go. The pointer's
// handlers, the timer, the keys and the screen reader's actions all come in
// through Handle(); the frame that draws the menus (IMenuView) forwards its
// handlers there and draws what the controller asks of it.
//
// The state, in the columns the tests read:
//
//   state                  f_子菜单显示  tmrMenu   capture  keys
//   Closed                 false         stopped   none     no
//   Open, watching         true          running   none     no
//   Open, captured         true          stopped   active   no
//   Closed, watching       false         running   none     no
//   Closed, captured       false         stopped   active   no
//   Bar                    false         stopped   none     yes
//   Bar, watching          false         running   none     yes
//   Bar, captured          false         stopped   active   yes
//   Open, keys             true          running   none     yes
//   Open, keys, captured   true          stopped   active   yes
//
// f_子菜单显示 is "the menus are shown"; tmrMenu runs while the menus are
// watched; a capture is a control found under the pointer by the watch that
// carries the hooked click and leave in place of its own (kept in
// f_SavedClickEvent and f_SavedMouseLeaveEvent); "keys" is the menu bar
// having the keys (F10, Alt, Alt+letter; the access letters show exactly
// then).
//
// The capture step (CaptureStep) takes over anything but the menu
// structure: main menu labels, panels, separators and items that open a
// further panel are never captured. It runs on every tick, and on every
// press while the menus are shown and watched, before the press reaches its
// target, so a click outside the menus closes them however soon it follows
// the pointer's arrival. The watch never starts while a capture holds (the
// keys can open the menus then); the capture's release resumes it.
//
//   from                   event                                      to
//   Closed                 press on a main menu label                 Open, watching
//   Open, watching         tick, capturable control under the pointer Open, captured
//   Open, watching         tick, menu structure under the pointer     Open, watching
//   Open, watching         click on a capturable control              Closed
//   Open, watching         click on an item that opens a panel        Open, watching
//   Open, watching         click on a leaf item without a press       Closed, watching
//   Open, watching         press on a main menu label                 Closed, watching
//   Open, captured         pointer leaves the captured control        Open, watching
//   Open, captured         click on the captured control              Closed
//   Closed, watching       tick, capturable control under the pointer Closed, captured
//   Closed, watching       click on a capturable control              Closed, watching
//   Closed, watching       press on a main menu label                 Open, watching
//   Closed, captured       pointer leaves the captured control        Closed
//   Closed, captured       click on the captured control              Closed
//   Closed                 F10                                        Bar
//   Closed                 Alt alone                                  Bar
//   Closed                 Alt+letter                                 Open, keys
//   Bar                    F10                                        Closed
//   Bar                    Alt alone                                  Closed
//   Bar                    Escape                                     Closed
//   Bar                    Down                                       Open, keys
//   Bar                    Up                                         Open, keys
//   Bar                    Right                                      Bar
//   Bar                    Tab                                        Closed
//   Bar                    click on a capturable control              Closed
//   Open, keys             Escape                                     Closed, watching
//   Open, keys             F10                                        Closed, watching
//   Open, keys             Tab                                        Closed, watching
//   Open, keys             Return on a leaf                           Closed, watching
//   Open, keys             Right on a leaf                            Open, keys
//   Open, keys             Left on the first level                    Open, keys
//   Open, keys             Right on an opener                         Open, keys
//   Open, keys             click on a capturable control              Closed
//   Open, watching         Down                                       Open, keys
//   Open, watching         Escape                                     Closed, watching
//   Closed, watching       F10                                        Bar, watching
//   Bar, watching          Down                                       Open, keys
//   Closed, captured       F10                                        Bar, captured
//   Bar, captured          Return                                     Open, keys, captured
//   Open, keys, captured   pointer leaves the captured control        Open, keys
//   Open, captured         F10                                        Closed, captured
//
// How the events come in: a press on a main menu label is LabelPress; a
// tick is Tick; a click on a capturable control is the press's capture step
// (Press), then CapturedClick, which releases the capture, closes the menus
// and passes the click on; an item's own click is ItemClick (a leaf's runs
// without a press only when no pointer raised it); leaving a captured
// control is CapturedLeave, which releases the capture and sets the watch to
// f_子菜单显示; keys are KeyDown and KeyUp. Within the open menus, Escape
// closes the deepest submenu and puts the highlight back on the item that
// opened it; on the first level it closes the menus. However the menus
// close, the bar lets go of the keys, the access letters go and the focus
// returns to where it was before the menus took it (or to the first control
// that takes it).
//
// tests/app/MenuTests.cpp reads both tables from this comment and drives
// every transition from a fresh window, checking the state it reaches by
// the columns above, so keep one row a line and the states and events
// worded as they are.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "fmx/Accessibility.h"
#include "fmx/Control.h"
#include "fmx/Event.h"
#include "fmx/Timer.h"
#include "fmx/shapes/Rectangle.h"
#include "fmx/styles/Label.h"

// What the controller asks of the frame that shows the menus.
class IMenuView {
 public:
  // Hides every menu panel and repaints.
  virtual void HideEveryPanel() = 0;
  // Gives the items of a panel just shown that open a further panel their
  // arrow markers; false when the pointer left the menus before the end.
  virtual bool MarkOpeners(fmx::TRectangle& panel) = 0;
  // An item in the highlight or the standard brushes.
  virtual void PaintItem(fmx::TRectangle& item, bool highlighted) = 0;
  // The highlight bar on a main menu label, or hidden (nullptr).
  virtual void ShowMark(fmx::TLabel* label) = 0;
  virtual void ShowAccessLetters(bool shown) = 0;
  // Repaints the window, clearing what moved panels left behind.
  virtual void Repaint() = 0;
  // The frame's slots a captured control carries in place of its own.
  virtual fmx::TNotifyEvent HookedClick() = 0;
  virtual fmx::TNotifyEvent HookedLeave() = 0;

 protected:
  ~IMenuView() = default;
};

// One event for the menus.
struct TMenuInput {
  enum class TKind {
    PointerEnter,     // the pointer enters Sender (a main menu label or an item)
    PointerLeave,     // the pointer leaves Sender
    LabelPress,       // a press on the main menu label Sender
    ItemClick,        // the item Sender's own click
    Press,            // any press of the window, before it reaches Sender
    Tick,             // the watch's period
    CapturedClick,    // the captured control's click, raised with Sender
    CapturedLeave,    // the pointer leaves the captured control Sender
    KeyDown,          // Key with Shift, previewed before the focused control
    KeyUp,            // Key
    WindowMenuOpens,  // the window's own menu takes the keys
    Deactivated,      // the window lost the keyboard
    Action,           // a screen reader's Action on Sender
  };
  TKind Kind;
  fmx::TObject* Sender = nullptr;
  int Key = 0;
  fmx::TShiftState Shift{};
  fmx::TAccessibleAction Action = fmx::TAccessibleAction::Press;
};

class TMenuController {
 public:
  // `frame` owns the menus' parts (labels, panels, items) and is the
  // control whose form the menus live in; `watch` is the 100 ms timer.
  TMenuController(fmx::TControl& frame, fmx::TTimer& watch, IMenuView& view);
  ~TMenuController();
  TMenuController(const TMenuController&) = delete;
  TMenuController& operator=(const TMenuController&) = delete;

  // The one way in. For a key: whether the menus used it. For an action:
  // whether it was done, or nothing when the part is not the menus'. For
  // the rest: nothing.
  std::optional<bool> Handle(const TMenuInput& input);

  // ---------------------------------------------------------------- reading the state
  bool Shown() const { return f_子菜单显示; }
  // The pointer has left a menu control since it last entered one.
  bool PointerLeft() const { return f_MouseLeave; }
  bool Watching() const { return watch_.Enabled(); }
  bool Capturing() const { return capturing_; }
  fmx::TControl* Captured() const { return f_HoveredControl.Get(); }
  const fmx::TNotifyEvent& SavedClick() const { return f_SavedClickEvent; }
  const fmx::TNotifyEvent& SavedLeave() const { return f_SavedMouseLeaveEvent; }
  bool BarHasKeys() const { return barHasKeys_; }
  // The label the highlight bar marks, or none.
  fmx::TLabel* MarkedLabel() const;
  // The open panel at each level of the shown menus, the first under its
  // label; and the highlighted item at each level (none where none is).
  std::vector<fmx::TRectangle*> OpenPanels() const;
  std::vector<fmx::TRectangle*> HighlightedItems() const;
  // Whether `panel` is open at some level of the shown menus.
  bool IsOpen(const fmx::TRectangle& panel) const;
  // Whether `control` is a part of the menus that can have the focus.
  bool IsMenuControl(const fmx::TControl* control) const;

 private:
  // ---------------------------------------------------------------- events (MenuController.cpp)
  void PointerEnter(fmx::TObject* sender);
  void PointerLeave(fmx::TObject* sender);
  void LabelPress(fmx::TObject* sender);
  void ItemClick(fmx::TObject* sender);
  void Press(fmx::TObject* target);
  void CaptureStep(fmx::TControl* hovered);
  void CapturedClick(fmx::TObject* sender);
  void CapturedLeave(fmx::TObject* sender);
  std::optional<bool> Act(fmx::TControl& part, fmx::TAccessibleAction action);

  // ---------------------------------------------------------------- keys (MenuControllerKeys.cpp)
  bool KeyDown(int key, fmx::TShiftState shift);
  bool KeyUp(int key);
  bool MenuKey(int key, fmx::TShiftState shift);
  void EnterMenuBar(fmx::TLabel* label);
  void LeaveMenuBar();
  void SwitchMainMenu(int step, bool openIt);
  void OpenMainMenu(fmx::TLabel& label, bool last);
  void OpenFromHighlight(fmx::TRectangle& item, int level);
  void MoveHighlight(int level, int step);
  void CloseDeepestLevel();
  void ChooseItem(fmx::TRectangle& item);
  fmx::TLabel* LabelForAccessKey(int key) const;

  // ---------------------------------------------------------------- operations
  // (MenuControllerState.cpp) Each changes the state, then has the view show what changed.
  void ShowFirstLevelPanel(fmx::TLabel& label, fmx::TRectangle& panel);
  void ShowNextLevelPanel(fmx::TRectangle& item, fmx::TRectangle& panel);
  // Hides the panels beside the items of `item`'s panel (opened from its
  // siblings); deeper ones keep their own visibility.
  void HideSiblingPanels(fmx::TRectangle& item);
  // Shows the panels `item` opens beside it, marking their openers.
  void OpenPanelsOf(fmx::TRectangle& item);
  void HideAllPanels();
  // The press on a closed label: shown, the label's panels show with the
  // markers of their openers, and the watch starts when the scan ran to
  // its end.
  void OpenMenus(fmx::TLabel& label);
  // The label the pointer or the keys go onto: every panel is hidden, the
  // highlight bar moves there, and while the menus are shown the label's
  // first panel shows.
  void GoToLabel(fmx::TLabel& label);
  void CloseMenus();
  // Every way of closing ends here, after the menus stopped being shown:
  // the bar lets go of the keys, the access letters go, the focus returns.
  void MenusClosed();
  void HighlightItem(fmx::TRectangle& item);
  void RestoreItem(fmx::TRectangle& item);
  void RestoreAllItems();
  void MarkLabel(fmx::TLabel& label);
  void UnmarkLabel();
  void StartWatch();
  void CaptureHoveredControl(fmx::TControl& hovered);
  void ReleaseHoverCapture();
  void TakeMenuFocus(fmx::TControl& target);
  void GiveMenuFocusBack();
  void SetBarHasKeys(bool keys);
  void SetAltHeld(bool held);
  int LevelOfPanel(const fmx::TFmxObject* panel) const;
  void ForgetLevelsFrom(size_t level);
  int OpenLevels() const;
  // The deepest level with a highlighted item (0 when none is).
  int KeyLevel() const;
  fmx::TRectangle* OpenPanelAt(int level) const;
  fmx::TRectangle* HighlightedAt(int level) const;
  fmx::TCustomForm* Host() const { return frame_.Form(); }

  fmx::TControl& frame_;
  fmx::TTimer& watch_;
  IMenuView& view_;

  bool f_子菜单显示 = false;
  bool f_MouseLeave = false;
  // The open panel at each level, the first under menuLabel_.
  std::vector<fmx::TWeak<fmx::TRectangle>> openPanels_;
  // The highlighted item at each level (empty where none is).
  std::vector<fmx::TWeak<fmx::TRectangle>> highlighted_;
  // Each panel the menus have shown, with the level it was shown at.
  std::vector<std::pair<const fmx::TFmxObject*, int>> panelLevels_;
  fmx::TWeak<fmx::TLabel> menuLabel_;  // the label the highlight bar marks
  bool labelMarked_ = false;           // the highlight bar shows
  bool barHasKeys_ = false;            // the menu bar has the keys
  bool altHeld_ = false;               // Alt is down: the access letters show
  bool altAlone_ = false;              // and no other key came since
  fmx::TWeak<fmx::TControl> focusBefore_;
  // The hover capture. Weak: the captured control may belong to the host
  // and go away first.
  bool capturing_ = false;
  fmx::TWeak<fmx::TControl> f_HoveredControl;
  fmx::TNotifyEvent f_SavedClickEvent;
  fmx::TNotifyEvent f_SavedMouseLeaveEvent;
};
