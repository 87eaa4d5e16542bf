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

// A control's role tag: its StyleName without leading and trailing blanks or
// control characters, in lower case. Also used on Name and TagString.
std::string RoleTagOf(const std::string& text);

// Opens a menu panel: a first-level panel goes under its label, a next-level
// one beside its item in the panel that holds it. The new parent persists.
void ShowMenuPanel(fmx::TRectangle& panel, fmx::TFmxObject* parent, float x, float y);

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

class TfraTitleBar : public fmx::TFrame, public fmx::IAccessibleProvider {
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
  void __KF_捕获悬停控件(fmx::TControl* H);
  void __KF_菜单显示时按下(fmx::TObject* Sender);
  void __KF_HoveredControlCustomer_Click(fmx::TObject* sender);
  void __KF_HoveredControlCustomer_MouseLeave(fmx::TObject* sender);

  // ---------------------------------------------------------------- accessibility
  // What the menu timer does to a leaf item the pointer rests on, so that a
  // press from a screen reader takes the mouse's click path.
  void CaptureForClick(fmx::TControl& item);

  // ---------------------------------------------------------------- hiding and repaint
  void __KF_隐藏全部子菜单();
  void __KF_重画窗体清除多级菜单的残影();

  // ---------------------------------------------------------------- keyboard
  // The keyboard works on the same state as the pointer: the flag
  // f_子菜单显示, the highlight bar (its parent is the menu bar's keyboard
  // position), the panels' visibility, the items' brushes and the timer.
  // Its own state is only whether it holds the menu bar and where the focus
  // was before.
  void __KF_键盘_初始化();
  void __KF_标题按钮_OnKeyDown(fmx::TObject* Sender, int& Key, char32_t& KeyChar,
                               fmx::TShiftState Shift);
  bool __KF_键盘_菜单导航(int key, fmx::TShiftState shift);
  void __KF_键盘_进入菜单栏(fmx::TLabel* label);
  void __KF_键盘_离开菜单栏();
  void __KF_键盘_同步();
  void __KF_键盘_切换主菜单(int step);
  void __KF_键盘_打开主菜单(fmx::TLabel* label, bool last);
  void __KF_键盘_移动高亮(fmx::TRectangle* panel, fmx::TRectangle* current, int step);
  void __KF_键盘_打开下一级(fmx::TRectangle* item);
  void __KF_键盘_关闭最深一级(bool escape);
  void __KF_键盘_选择项目(fmx::TRectangle* item);
  void __KF_键盘_高亮(fmx::TRectangle* item);
  void __KF_键盘_取消高亮(fmx::TRectangle* item);
  void __KF_键盘_取消全部高亮(const fmx::TObject* except);
  void __KF_键盘_显示访问键(bool show);
  fmx::TLabel* __KF_键盘_当前主菜单() const;
  std::vector<fmx::TLabel*> __KF_键盘_主菜单列表() const;
  fmx::TLabel* __KF_键盘_访问键主菜单(int key) const;
  std::vector<fmx::TRectangle*> __KF_键盘_打开的面板() const;
  std::vector<fmx::TRectangle*> __KF_键盘_面板项目(const fmx::TRectangle& panel) const;
  std::vector<fmx::TRectangle*> __KF_键盘_链接面板(const fmx::TControl& opener) const;
  bool __KF_键盘_是否高亮(const fmx::TRectangle& item) const;
  bool __KF_键盘_是菜单控件(const fmx::TControl* control) const;

  bool f_键盘菜单 = false;                 // the keyboard holds the menu bar
  bool f_Alt按下 = false;                  // Alt is down with no other key since
  bool f_访问键显示 = false;               // the labels show their access letters
  fmx::TWeak<fmx::TControl> f_菜单前焦点;  // focus to give back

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

// Makes TfraTitleBar known to stored layouts (idempotent); the program calls
// it before the first form is read.
void RegisterTitleBar();
