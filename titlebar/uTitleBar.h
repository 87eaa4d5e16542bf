// TfraTitleBar: the title bar that stands in for the system frame of a
// borderless window: caption buttons, window dragging and cascading menus
// built from plain rectangles.
//
// The frame recognises its controls by class and by a role tag kept in their
// StyleName (MenuRoles.h, CaptionButton.h), and links every menu panel to its
// opener through the panel's TagString (MenuData.h). The menus' state has one
// owner, TMenuController (MenuController.h): the frame's menu handlers hand
// their events to it, and the frame draws what it asks for.
//
// The frame's files: uTitleBar.cpp (construction, the menus' handlers and
// drawing), CaptionButtons.cpp, WindowDragging.cpp, TitleBarChrome.cpp (what
// the strip is to the window system), TitleBarWindowMenu.cpp and
// TitleBarAccessibility.cpp.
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
#include "titlebar/AccessLetters.h"
#include "titlebar/CaptionButton.h"
#include "titlebar/MenuController.h"
#include "titlebar/MenuData.h"
#include "titlebar/MenuRoles.h"
#include "titlebar/WindowMenu.h"

// ---------------------------------------------------------------- unit constants

inline constexpr char c_主题条控制按钮和标题字体名称[] = "Webdings";
inline constexpr float c_主题条控制按钮和标题字体大小 = 16;
inline constexpr float c_主题条默认高度 = 64;
inline constexpr float c_子菜单项目背板宽度 = 150;
inline constexpr float c_主题条背景透明度 = 0.3f;
inline constexpr fmx::TAlphaColor c_主题条背景颜色 = 0xFF000000;
inline constexpr fmx::TAlphaColor c_子菜单项目背景高亮颜色 = 0xFF708090;
inline constexpr float c_子菜单项目背景透明度 = 0.2f;
inline constexpr float c_子菜单项目边框透明度 = 0.6f;
inline constexpr char c_用户头像[] = "userheadimagestyle";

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
                     public fmx::IWindowChrome,
                     private IMenuView {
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

  // ---------------------------------------------------------------- the menus
  // Their state, for reading; events reach it through the frame's handlers.
  const TMenuController& Menus() const {
    return *menus_;
  }

  // ---------------------------------------------------------------- keyboard
  // The frame previews every key of its form: F10 and Alt reach the menu bar
  // wherever the focus is.
  void DoPreviewKeyDown(int& key, char32_t& keyChar, fmx::TShiftState shift) override;
  void DoPreviewKeyUp(int& key, char32_t& keyChar, fmx::TShiftState shift) override;

 private:
  // Tests look at the look and compare the handlers' slots.
  friend class TTitleBarProbe;

  // ---------------------------------------------------------------- construction
  void __KF_1_获取子菜单背景和边框线的高亮和标准样式值();
  void __KF_2_创建主题条菜单();
  void __KF_3_关联组件的相关事件和初始化相关属性();
  fmx::TAlphaColor __KF_更改颜色透明度(fmx::TAlphaColor FColor, float FOpacity) const;

  // ---------------------------------------------------------------- caption buttons
  // (CaptionButtons.cpp)
  void __KF_Label_MinMaxClose_OnApplyStyleLookup(fmx::TObject* Sender);
  void __KF_Label_MinMaxClose_OnClick(fmx::TObject* Sender);
  void __KF_Label_MinMaxClose_FontColor_OnMouseEnter(fmx::TObject* Sender);
  void __KF_Label_MinMaxClose_FontColor_OnMouseLeave(fmx::TObject* Sender);
  // The caption buttons take the focus from Tab and act on Return and Space.
  void SetUpCaptionButtonKeys();
  void CaptionButtonKeyDown(fmx::TObject* Sender, int& Key, char32_t& KeyChar,
                            fmx::TShiftState Shift);

  // ---------------------------------------------------------------- the window's menu
  void SetUpWindowMenu();
  // The window lost or got the keyboard: keys held meanwhile went elsewhere.
  void WindowActivationChanged(fmx::TObject* Sender);
  std::unique_ptr<TWindowMenu> windowMenu_;

  // ---------------------------------------------------------------- window dragging
  // (WindowDragging.cpp) Where the window cannot place itself, a drag past the desktop's drag
  // distance asks the window system to move it.
  void HandMoveToWindowSystem(fmx::TForm& form, fmx::TShiftState Shift, fmx::TPointF at);

  // ---------------------------------------------------------------- the menus' handlers
  // Each hands its event to the controller; the frame's own part is the
  // scratch role tag (f_StyleN) and the drawing below.
  void __KF_主菜单_OnMouseDown(fmx::TObject* Sender, fmx::TMouseButton Button,
                               fmx::TShiftState Shift, float X, float Y);
  void __KF_菜单_OnMouseEnter(fmx::TObject* Sender);
  void __KF_菜单_OnMouseLeave(fmx::TObject* Sender);
  void __KF_子菜单_OnClick(fmx::TObject* Sender);
  // Every press of the host form, before it reaches its target.
  void MenuPress(fmx::TObject* Sender);
  // The slots a captured control carries in place of its own.
  void __KF_HoveredControlCustomer_Click(fmx::TObject* sender);
  void __KF_HoveredControlCustomer_MouseLeave(fmx::TObject* sender);

  // ---------------------------------------------------------------- drawing the menus
  // Marks the items of a panel that open a further panel; false when the
  // pointer left the menus before the end.
  bool __KF_遍历子菜单背板中全部子菜单项目(fmx::TRectangle* FItem);
  bool __KF_查找选中的菜单项目中是否有右向箭头(fmx::TRectangle* FItem, bool FCreated);
  void __KF_创建选中菜单项目的右向箭头(fmx::TRectangle* FArrawParent);
  void __KF_子菜单项目是否有下一级子菜单(fmx::TRectangle* FSubItem);
  void __KF_隐藏全部子菜单();
  void __KF_重画窗体清除多级菜单的残影();

  // IMenuView: what the controller asks the frame to show.
  void HideEveryPanel() override;
  bool MarkOpeners(fmx::TRectangle& panel) override;
  void PaintItem(fmx::TRectangle& item, bool highlighted) override;
  void ShowMark(fmx::TLabel* label) override;
  void ShowAccessLetters(bool shown) override;
  void Repaint() override;
  fmx::TNotifyEvent HookedClick() override;
  fmx::TNotifyEvent HookedLeave() override;

  // ---------------------------------------------------------------- state
  std::unique_ptr<TMenuController> menus_;
  bool f_MouseDowned = false;
  fmx::TPointF f_MouseDownPosition;
  // Scratch: the role tag of the control a handler classified last.
  std::string f_StyleN;
  std::unique_ptr<fmx::TBrush> f_子菜单高亮背景颜色;
  std::unique_ptr<fmx::TBrush> f_子菜单标准背景颜色;
  std::unique_ptr<fmx::TStrokeBrush> f_子菜单高亮边框颜色;
  std::unique_ptr<fmx::TStrokeBrush> f_子菜单标准边框颜色;
  std::unique_ptr<fmx::TRectangle> f_主菜单高亮显示条;
};

// Makes TfraTitleBar known to stored layouts (idempotent); the program calls
// it before the first form is read.
void RegisterTitleBar();
