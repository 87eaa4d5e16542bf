// TfraTitleBar: the title bar that stands in for the system frame of a
// borderless window: caption buttons, window dragging and cascading menus
// built from plain rectangles.
//
// The frame recognises its controls by class and by a role tag kept in their
// StyleName, and links every menu panel to its opener through the panel's
// TagString. Those links are looked up afresh on every event by walking the
// frame's Components in stored order; nothing is cached.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fmx/Accessibility.h"
#include "fmx/Brush.h"
#include "fmx/Event.h"
#include "fmx/Form.h"
#include "fmx/StrUtils.h"
#include "fmx/Timer.h"
#include "fmx/Types.h"
#include "fmx/WindowChrome.h"
#include "fmx/shapes/GlowEffect.h"
#include "fmx/shapes/Image.h"
#include "fmx/shapes/InnerGlowEffect.h"
#include "fmx/shapes/Layout.h"
#include "fmx/shapes/Rectangle.h"
#include "fmx/shapes/Text.h"
#include "fmx/stdctrls/Edit.h"
#include "fmx/stdctrls/SearchEditButton.h"
#include "fmx/styles/Button.h"
#include "fmx/styles/Label.h"
#include "titlebar/MenuRoles.h"
#include "titlebar/WindowMenu.h"

// ---------------------------------------------------------------- unit constants

inline constexpr char c_最小化按钮[] = "minstyle";
inline constexpr char c_最大化按钮[] = "maxstyle";
inline constexpr char c_关闭按钮[] = "closestyle";
inline constexpr char c_主题条控制按钮和标题字体名称[] = "Webdings";
inline constexpr float c_主题条控制按钮和标题字体大小 = 16;
inline constexpr float c_主题条默认高度 = 64;
inline constexpr char c_主菜单项目[] = "mainmenuitemstyle";
inline constexpr char c_子菜单项目[] = "submenusitemtyle";
inline constexpr char c_子菜单项目分隔[] = "menuseparatorstyle";
inline constexpr char c_子菜单项目背板[] = "submenubackgroundstyle";
inline constexpr float c_子菜单项目背板宽度 = 150;
inline constexpr float c_主题条背景透明度 = 0.3f;
inline constexpr fmx::TAlphaColor c_主题条背景颜色 = 0xFF000000;
inline constexpr fmx::TAlphaColor c_子菜单项目背景高亮颜色 = 0xFF708090;
inline constexpr float c_子菜单项目背景透明度 = 0.2f;
inline constexpr float c_子菜单项目边框透明度 = 0.6f;
inline constexpr char c_用户头像[] = "userheadimagestyle";

// Calls visit(panel) for each panel that `opener` opens: each rectangle among
// the frame's components, in stored order, whose TagString names the opener
// (both read as role tags). The components are walked afresh by index on
// every call, nothing is cached. stop() is asked before each component and
// ends the walk when true; so does a visit that returns false. Returns
// whether the walk went through to the end.
template <class Visit, class Stop>
bool ForEachPanelOpenedBy(const fmx::TComponent& frame, const fmx::TComponent& opener, Visit visit,
                          Stop stop) {
  const std::string name = RoleTagOf(opener.Name());
  const int count = frame.ComponentCount();
  for (int i = 0; i < count; ++i) {
    if (stop()) return false;
    // The list may have shrunk during a visit.
    if (i >= frame.ComponentCount()) continue;
    fmx::TComponent* component = frame.Components()[static_cast<size_t>(i)];
    // The tag first: a few byte compares, where the class test is a cast.
    if (!fmx::SameText(fmx::TrimmedView(component->TagString), name)) continue;
    auto* panel = dynamic_cast<fmx::TRectangle*>(component);
    if (!panel) continue;
    if (!visit(*panel)) return false;
  }
  return true;
}

template <class Visit>
bool ForEachPanelOpenedBy(const fmx::TComponent& frame, const fmx::TComponent& opener,
                          Visit visit) {
  return ForEachPanelOpenedBy(frame, opener, visit, [] { return false; });
}

// The frame's stored components in stored order, each as (class, field):
// the one list from which the members below are declared, the fields the
// stored layout fills are published, and the layout test takes its rows.
#define VELMORA_TITLEBAR_FIELDS(X)       \
  X(TRectangle, rectTitleBarBG)          \
  X(TLayout, layTitleBar)                \
  X(TLayout, layMenuUserImage)           \
  X(TLayout, layMenuBar)                 \
  X(TLabel, lblTip)                      \
  X(TLabel, lblFile)                     \
  X(TLabel, lblHelp)                     \
  X(TLabel, lblEdit)                     \
  X(TRectangle, rectUserImage)           \
  X(TGlowEffect, GlowEffect1)            \
  X(TLayout, layMinMaxCloseBar)          \
  X(TLabel, lblTitleText)                \
  X(TLabel, lblCloseBtn)                 \
  X(TLabel, lblMaxBtn)                   \
  X(TLabel, lblMinBtn)                   \
  X(TButton, btnTest)                    \
  X(TEdit, edtTest)                      \
  X(TSearchEditButton, btn2)             \
  X(TRectangle, rectTitleBarSeparateBar) \
  X(TInnerGlowEffect, InnerGlowEffect)   \
  X(TRectangle, rect_SMBG_File)          \
  X(TRectangle, rect_ITEM_FileOpen)      \
  X(TLabel, lblFileOpen)                 \
  X(TImage, imgFileOpen)                 \
  X(TRectangle, rect_ITEM_FileNew)       \
  X(TLabel, lblFileNew)                  \
  X(TImage, imgFileNew)                  \
  X(TRectangle, rect_ITEM_FileSave)      \
  X(TLabel, lblFileSave)                 \
  X(TImage, imgFileSave)                 \
  X(TRectangle, rect_ITEM_FileExit)      \
  X(TLabel, lblFileExit)                 \
  X(TImage, imgFileExit)                 \
  X(TRectangle, rect_SMBG_Edit)          \
  X(TRectangle, rect_ITEM_EditSelAll)    \
  X(TLabel, lblSelAll)                   \
  X(TImage, imgSelAll)                   \
  X(TRectangle, rect_ITEM_EditCut)       \
  X(TLabel, lblEditCut)                  \
  X(TImage, imgEditCut)                  \
  X(TRectangle, rect_ITEM_EditCopy)      \
  X(TLabel, lblEditCopy)                 \
  X(TImage, imgEditCopy)                 \
  X(TRectangle, rect_SMBG_Help)          \
  X(TRectangle, rect_ITEM_About)         \
  X(TLabel, lblAbout)                    \
  X(TImage, imgAbout)                    \
  X(TTimer, tmrMenu)                     \
  X(TRectangle, rect_SMBG_FileOpen)      \
  X(TRectangle, rect_ITEM_OpenCopy)      \
  X(TLabel, lblOpenCopy)                 \
  X(TImage, imgOpenCopy)                 \
  X(TRectangle, rect_ITEM_OpenCut)       \
  X(TLabel, lblOpenCut)                  \
  X(TImage, imgOpenCut)                  \
  X(TRectangle, rect_ITEM_OpenDel)       \
  X(TLabel, lblOpenDel)                  \
  X(TImage, imgOpenDel)                  \
  X(TRectangle, rect_SMBG_FileNew)       \
  X(TRectangle, rect_ITEM_NewCopy)       \
  X(TLabel, lblNewCopy)                  \
  X(TImage, imgNewCopy)                  \
  X(TRectangle, rect_ITEM_NewCut)        \
  X(TLabel, lblNewCut)                   \
  X(TImage, imgNewCut)                   \
  X(TRectangle, rect_ITEM_NewDel)        \
  X(TLabel, lblNewDel)                   \
  X(TImage, imgNewDel)                   \
  X(TRectangle, rect_SMBG_DelAbout)      \
  X(TRectangle, rect_ITEM_DelAbout)      \
  X(TLabel, lblDelAbout)                 \
  X(TImage, imgDelAbout)                 \
  X(TRectangle, rect_SMBG_CutAbout)      \
  X(TRectangle, rect_ITEM_CutAbout)      \
  X(TLabel, lblCutAbout)                 \
  X(TImage, imgCutAbout)

class TfraTitleBar : public fmx::TFrame,
                     public fmx::IAccessibleProvider,
                     public fmx::IWindowChrome {
  FMX_CLASS(TfraTitleBar, TFrame)
 public:
  explicit TfraTitleBar(fmx::TComponent* Owner);
  ~TfraTitleBar() override;

  // ---------------------------------------------------------------- stored components
#define VELMORA_TITLEBAR_DECLARE(cls, name) fmx::cls* name = nullptr;
  VELMORA_TITLEBAR_FIELDS(VELMORA_TITLEBAR_DECLARE)
#undef VELMORA_TITLEBAR_DECLARE

  struct TStoredField {
    const char* name;
    const char* cls;
  };
#define VELMORA_TITLEBAR_ENTRY(cls, name) TStoredField{#name, #cls},
  static constexpr TStoredField kStoredFields[] = {VELMORA_TITLEBAR_FIELDS(VELMORA_TITLEBAR_ENTRY)};
#undef VELMORA_TITLEBAR_ENTRY

  // ---------------------------------------------------------------- handlers bound by the stored
  // layout
  void FrameResize(fmx::TObject* Sender);
  void layTitleBarDblClick(fmx::TObject* Sender);
  void layTitleBarMouseDown(fmx::TObject* Sender, fmx::TMouseButton Button, fmx::TShiftState Shift,
                            float X, float Y);
  void layTitleBarMouseMove(fmx::TObject* Sender, fmx::TShiftState Shift, float X, float Y);
  void layTitleBarMouseUp(fmx::TObject* Sender, fmx::TMouseButton Button, fmx::TShiftState Shift,
                          float X, float Y);
  void tmrMenuTimer(fmx::TObject* Sender);

  // The narrowest strip in which the menu labels, the title and the caption
  // buttons stay apart, measured with the look now applied.
  float MinimumStripWidth() const;

  // ---------------------------------------------------------------- the window's frame
  // What the strip is to the window system (TitleBarChrome.cpp): its
  // buttons, the caption that drags the window, and the controls on it.
  fmx::TChromePart ChromePartAt(fmx::TPointF p) const override;
  // Whether a caption glyph can act: minimize and maximize only where the
  // window system takes them (a restore always acts). One that cannot
  // neither glows nor takes a press.
  bool GlyphActs(const fmx::TFmxObject& glyph) const;

  // ---------------------------------------------------------------- the window's menu
  // (TitleBarWindowMenu.cpp) Opened by a right click on the caption and by
  // Alt+Space: the window system's own, or ours where it has none.
  TWindowMenu& WindowMenu() {
    return *windowMenu_;
  }

  // ---------------------------------------------------------------- accessibility
  // What screen readers learn about the strip: a menu bar whose labels and
  // items are menu items, panels that are popup menus, caption glyphs that
  // are buttons with names (TitleBarAccessibility.cpp).
  void DescribePart(const fmx::TControl& part, fmx::TAccessibleInfo& info) const override;
  bool PartChildren(const fmx::TControl& part,
                    std::vector<fmx::TControl*>& children) const override;
  bool PartParent(const fmx::TControl& part, fmx::TFmxObject*& parent) const override;
  std::optional<bool> DoPartAction(fmx::TControl& part, fmx::TAccessibleAction action) override;

  // ---------------------------------------------------------------- keyboard (uTitleBarKeys.cpp)
  // The frame previews every key of its form: F10 and Alt reach the menu bar
  // wherever the focus is.
  void DoPreviewKeyDown(int& key, char32_t& keyChar, fmx::TShiftState shift) override;
  void DoPreviewKeyUp(int& key, char32_t& keyChar, fmx::TShiftState shift) override;

 private:
  // Tests look at the menu state and call the routines directly.
  friend class TTitleBarProbe;

  // ---------------------------------------------------------------- construction
  void __KF_1_获取子菜单背景和边框线的高亮和标准样式值();
  void __KF_2_创建主题条菜单();
  void __KF_3_关联组件的相关事件和初始化相关属性();
  fmx::TAlphaColor __KF_更改颜色透明度(fmx::TAlphaColor FColor, float FOpacity) const;

  // ---------------------------------------------------------------- caption buttons
  void __KF_Label_MinMaxClose_OnApplyStyleLookup(fmx::TObject* Sender);
  void __KF_Label_MinMaxClose_OnClick(fmx::TObject* Sender);
  void __KF_Label_MinMaxClose_FontColor_OnMouseEnter(fmx::TObject* Sender);
  void __KF_Label_MinMaxClose_FontColor_OnMouseLeave(fmx::TObject* Sender);

  // ---------------------------------------------------------------- the window's menu
  void SetUpWindowMenu();
  // The window lost or got the keyboard: keys held meanwhile went elsewhere.
  void WindowActivationChanged(fmx::TObject* Sender);
  std::unique_ptr<TWindowMenu> windowMenu_;

  // ---------------------------------------------------------------- window dragging
  // Where the window cannot place itself, a drag past the desktop's drag
  // distance asks the window system to move it.
  void HandMoveToWindowSystem(fmx::TForm& form, fmx::TShiftState Shift, fmx::TPointF at);

  // ---------------------------------------------------------------- menu opening and hover
  void __KF_主菜单_OnMouseDown(fmx::TObject* Sender, fmx::TMouseButton Button,
                               fmx::TShiftState Shift, float X, float Y);
  void __KF_菜单_OnMouseEnter(fmx::TObject* Sender);
  // Marks the items of a panel that open a further panel; false when the
  // pointer left the menus before the end.
  bool __KF_遍历子菜单背板中全部子菜单项目(fmx::TRectangle* FItem);
  void __KF_菜单_OnMouseLeave(fmx::TObject* Sender);
  bool __KF_查找选中的菜单项目中是否有右向箭头(fmx::TRectangle* FItem, bool FCreated);
  void __KF_创建选中菜单项目的右向箭头(fmx::TRectangle* FArrawParent);
  void __KF_子菜单项目是否有下一级子菜单(fmx::TRectangle* FSubItem);

  // ---------------------------------------------------------------- menu closing and click routing
  void __KF_子菜单_OnClick(fmx::TObject* Sender);
  template <class FClass>
  bool __KF_查找当前对象中是否存在指定的类(fmx::TObject* FObj) const;
  // The tick's capture step, also run by a press while the menus are shown
  // and watched (MenuPress), before the press reaches its target.
  void CaptureStep(fmx::TControl* H);
  void MenuPress(fmx::TObject* Sender);
  void __KF_HoveredControlCustomer_Click(fmx::TObject* sender);
  void __KF_HoveredControlCustomer_MouseLeave(fmx::TObject* sender);

  // ---------------------------------------------------------------- hiding and repaint
  void __KF_隐藏全部子菜单();
  void __KF_重画窗体清除多级菜单的残影();

  // ---------------------------------------------------------------- menu state
  // (uTitleBarMenuState.cpp) The menus' state has this one owner. Besides the fields the handlers
  // above are written against (the flag f_子菜单显示, f_MouseLeave, the timer
  // and the hover capture), it is the open panel and the highlighted item at
  // each level, the label the highlight bar marks, whether the menu bar has
  // the keys and where the focus was before the menus took it. The pointer's
  // handlers, the keys and the screen reader's actions change it only
  // through the operations below, and each operation then shows what it
  // changed (panels, brushes, the highlight bar, access letters, focus).
  // Nothing is read back from what is painted.

  // Shows `panel` under `label` as the first level, or beside `item` as the
  // level after the item's own.
  void ShowFirstLevelPanel(fmx::TLabel& label, fmx::TRectangle& panel);
  void ShowNextLevelPanel(fmx::TRectangle& item, fmx::TRectangle& panel);
  // Hides the panels that sit beside the items of `item`'s panel (opened
  // from its siblings); deeper ones keep their own visibility.
  void HideSiblingPanels(fmx::TRectangle& item);
  // Shows the panels `item` opens beside it, marking their openers.
  void OpenPanelsOf(fmx::TRectangle& item);
  // The press on a closed label: the flag goes true, the label's panels show
  // with the arrow markers of their openers, and the watch starts when the
  // scan ran to its end.
  void OpenMenus(fmx::TLabel& label);
  // The label the pointer or the keys go onto: every panel is hidden, the
  // highlight bar moves there, and while the menus are shown the label's
  // first panel shows.
  void GoToLabel(fmx::TLabel& label);
  // The closing press: every panel hidden, the flag false.
  void CloseMenus();
  // Paints an item in the highlight or the standard brushes.
  void PaintItem(fmx::TRectangle& item, bool highlighted);
  void RestoreAllItems();
  // Every way of closing ends here, after the flag went false: the menu bar
  // lets go of the keys, the access letters go and the focus returns.
  void MenusClosed();
  void HighlightItem(fmx::TRectangle& item);
  void RestoreItem(fmx::TRectangle& item);
  void MarkLabel(fmx::TLabel& label);
  void UnmarkLabel();
  // Starts the watch unless a hover capture holds (its release resumes it).
  void StartWatch();
  void CaptureHoveredControl(fmx::TControl& H);
  void ReleaseHoverCapture();
  // The focus goes to a menu control, remembering where it was; and back.
  void TakeMenuFocus(fmx::TControl& target);
  void GiveMenuFocusBack();
  void SetBarHasKeys(bool keys);
  void SetAltHeld(bool held);
  void ShowAccessLetters();
  // Level of a panel shown by the menus (0 under its label), or -1.
  int LevelOfPanel(const fmx::TFmxObject* panel) const;
  void ForgetLevelsFrom(size_t level);
  bool IsMenuControl(const fmx::TControl* control) const;

  // The open panel at each level, the first under menuLabel_.
  std::vector<fmx::TWeak<fmx::TRectangle>> openPanels_;
  // The highlighted item at each level (empty where none is).
  std::vector<fmx::TWeak<fmx::TRectangle>> highlighted_;
  // Each panel the menus have shown, with the level it was shown at.
  std::vector<std::pair<const fmx::TFmxObject*, int>> panelLevels_;
  fmx::TWeak<fmx::TLabel> menuLabel_;  // the label the highlight bar marks
  bool labelMarked_ = false;           // the highlight bar shows
  bool capturing_ = false;             // a hover capture holds
  bool barHasKeys_ = false;            // the menu bar has the keys
  bool altHeld_ = false;               // Alt is down: the access letters show
  bool altAlone_ = false;              // and no other key came since
  bool lettersShown_ = false;          // the labels show their access letters
  fmx::TWeak<fmx::TControl> focusBefore_;

  // ---------------------------------------------------------------- keyboard (uTitleBarKeys.cpp)
  // The keys read the state above and change it through its operations.
  void SetUpKeyboard();
  void CaptionButtonKeyDown(fmx::TObject* Sender, int& Key, char32_t& KeyChar,
                            fmx::TShiftState Shift);
  bool MenuKey(int key, fmx::TShiftState shift);
  void EnterMenuBar(fmx::TLabel* label);
  void LeaveMenuBar();
  void SwitchMainMenu(int step, bool openIt);
  void OpenMainMenu(fmx::TLabel& label, bool last);
  void MoveHighlight(int level, int step);
  void CloseDeepestLevel();
  void ChooseItem(fmx::TRectangle& item);
  std::vector<fmx::TLabel*> MainMenuLabels() const;
  fmx::TLabel* LabelForAccessKey(int key) const;
  std::vector<fmx::TRectangle*> ItemsOf(const fmx::TRectangle& panel) const;
  std::vector<fmx::TRectangle*> PanelsOpenedBy(const fmx::TControl& opener) const;
  // How many levels are open, the deepest with a highlighted item (0 when
  // none is), and what each level holds.
  int OpenLevels() const;
  int KeyLevel() const;
  fmx::TRectangle* OpenPanelAt(int level) const;
  fmx::TRectangle* HighlightedAt(int level) const;
  fmx::TLabel* MarkedLabel() const;

  // ---------------------------------------------------------------- state
  bool f_MouseDowned = false;
  fmx::TPointF f_MouseDownPosition;
  std::string f_StyleN;
  std::unique_ptr<fmx::TBrush> f_子菜单高亮背景颜色;
  std::unique_ptr<fmx::TBrush> f_子菜单标准背景颜色;
  std::unique_ptr<fmx::TStrokeBrush> f_子菜单高亮边框颜色;
  std::unique_ptr<fmx::TStrokeBrush> f_子菜单标准边框颜色;
  // Weak: the captured control may belong to the host and go away first.
  fmx::TWeak<fmx::TControl> f_HoveredControl;
  fmx::TNotifyEvent f_SavedClickEvent;
  fmx::TNotifyEvent f_SavedMouseLeaveEvent;
  std::unique_ptr<fmx::TRectangle> f_主菜单高亮显示条;
  bool f_子菜单显示 = false;
  bool f_MouseLeave = false;
};

// The access letter of a main menu label (its key code), or 0.
int AccessKeyOf(const fmx::TComponent& label);
// What a main menu label shows after its text while the access letters show
// ("(F)"), or nothing for a label without one.
std::string AccessLetterSuffix(const fmx::TComponent& label);
// A main menu label's text without its access letter: its name.
std::string MenuLabelName(const fmx::TLabel& label);

// Makes TfraTitleBar known to stored layouts (idempotent); the program calls
// it before the first form is read.
void RegisterTitleBar();
