#include "titlebar/uTitleBar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "fmx/Canvas.h"
#include "fmx/StrUtils.h"
#include "fmx/reader/Registry.h"
#include "fmx/stdctrls/StdCtrlsClasses.h"

using namespace fmx;

// ---------------------------------------------------------------- helpers

std::string RoleTagOf(const std::string& text) {
  return LowerCase(Trim(text));
}

bool IsMainMenuLabel(const TFmxObject& object) {
  return dynamic_cast<const TLabel*>(&object) && HasRoleTag(object, c_主菜单项目);
}

bool IsMenuPanel(const TFmxObject& object) {
  return dynamic_cast<const TRectangle*>(&object) && HasRoleTag(object, c_子菜单项目背板);
}

bool IsMenuItem(const TFmxObject& object) {
  return dynamic_cast<const TRectangle*>(&object) && HasRoleTag(object, c_子菜单项目);
}

namespace {

// Truncation toward zero that stays defined for any float: a value beyond
// the int range is clamped, a NaN counts as 0.
long long TruncToInt(float v) {
  if (std::isnan(v)) return 0;
  const double t = std::trunc(static_cast<double>(v));
  constexpr double lo = static_cast<double>(std::numeric_limits<int>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<int>::max());
  return static_cast<long long>(t < lo ? lo : (t > hi ? hi : t));
}

int ClampToInt(long long v) {
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

// The i-th component of `owner` if the list still reaches that far.
TComponent* ComponentAt(const TComponent& owner, int i) {
  return i < owner.ComponentCount() ? owner.Components()[static_cast<size_t>(i)] : nullptr;
}

TFmxObject* ChildAt(const TFmxObject& parent, int i) {
  return i < parent.ChildrenCount() ? parent.Child(i) : nullptr;
}

// Runs its function when the scope ends, however it ends: the finally block
// of the handlers that must repaint even after an early end or an exception.
template <class F>
class TFinally {
 public:
  explicit TFinally(F fn) : fn_(std::move(fn)) {}
  TFinally(const TFinally&) = delete;
  TFinally& operator=(const TFinally&) = delete;
  ~TFinally() { fn_(); }

 private:
  F fn_;
};

}  // namespace

// ---------------------------------------------------------------- construction

TfraTitleBar::TfraTitleBar(TComponent* Owner) : TFrame(Owner) {
#define VELMORA_TITLEBAR_PUBLISH(cls, name) PublishField(#name, name);
  VELMORA_TITLEBAR_FIELDS(VELMORA_TITLEBAR_PUBLISH)
#undef VELMORA_TITLEBAR_PUBLISH

  PublishMethod("FrameResize", &TfraTitleBar::FrameResize);
  PublishMethod("layTitleBarDblClick", &TfraTitleBar::layTitleBarDblClick);
  PublishMethod("layTitleBarMouseDown", &TfraTitleBar::layTitleBarMouseDown);
  PublishMethod("layTitleBarMouseMove", &TfraTitleBar::layTitleBarMouseMove);
  PublishMethod("layTitleBarMouseUp", &TfraTitleBar::layTitleBarMouseUp);
  PublishMethod("tmrMenuTimer", &TfraTitleBar::tmrMenuTimer);

  // The frame's own layout comes first: everything below works on its
  // stored values (1044-pixel widths), never on the host's.
  ReadLayout("layouts/uTitleBar.fmx");

  f_MouseDowned = false;
  f_子菜单显示 = false;
  f_MouseLeave = false;

  // Panels opened under a main menu label lie outside the bar.
  layMenuBar->SetClipChildren(false);

  TStyledSettings titleStyled = lblTitleText->StyledSettings();
  titleStyled.Exclude(TStyledSettings::Size);
  lblTitleText->SetStyledSettings(titleStyled);
  lblTitleText->TextSettings().SetSize(c_主题条控制按钮和标题字体大小);

  rectTitleBarBG->Fill().SetColor(c_主题条背景颜色);
  rectTitleBarBG->SetOpacity(c_主题条背景透明度);

  rectUserImage->SetStyleName(c_用户头像);
  rectUserImage->BringToFront();

  tmrMenu->SetEnabled(false);

  lblTip->SetVisible(false);
  edtTest->SetVisible(false);
  btnTest->SetVisible(false);

  lblMinBtn->SetStyleName(c_最小化按钮);
  lblMaxBtn->SetStyleName(c_最大化按钮);
  lblCloseBtn->SetStyleName(c_关闭按钮);

  InnerGlowEffect->SetEnabled(false);

  __KF_1_获取子菜单背景和边框线的高亮和标准样式值();
  __KF_2_创建主题条菜单();
  __KF_3_关联组件的相关事件和初始化相关属性();

  rectTitleBarBG->SendToBack();
  // Above the menu panels that are still the frame's children.
  layTitleBar->BringToFront();

  f_主菜单高亮显示条 = std::make_unique<TRectangle>(nullptr);
  TRectangle& bar = *f_主菜单高亮显示条;
  bar.SetAlign(TAlignLayout::Contents);
  bar.Fill().Assign(*f_子菜单高亮背景颜色);
  bar.Stroke().Assign(*f_子菜单高亮边框颜色);
  bar.SetVisible(false);
  bar.SetHitTest(false);
  bar.SetLocked(true);

  if (auto* form = dynamic_cast<TCustomForm*>(Owner)) {
    form->AddPressObserver(TNotifyEvent(this, &TfraTitleBar::MenuPress));
    form->SetWindowChrome(this);
  }

  SetUpKeyboard();
  SetUpWindowMenu();
}

TfraTitleBar::~TfraTitleBar() {
  windowMenu_.reset();
  if (auto* form = dynamic_cast<TCustomForm*>(Owner())) {
    form->RemoveActivationObserver(TNotifyEvent(this, &TfraTitleBar::WindowActivationChanged));
    form->RemovePressObserver(TNotifyEvent(this, &TfraTitleBar::MenuPress));
    if (form->WindowChrome() == this) form->SetWindowChrome(nullptr);
  }
  // The bar goes first, while the label that may be its parent still exists.
  f_主菜单高亮显示条.reset();
  f_子菜单高亮背景颜色.reset();
  f_子菜单标准背景颜色.reset();
  f_子菜单高亮边框颜色.reset();
  f_子菜单标准边框颜色.reset();
  // A hover capture still in place gives the host's control its own slots
  // back.
  ReleaseHoverCapture();
}

void TfraTitleBar::__KF_1_获取子菜单背景和边框线的高亮和标准样式值() {
  auto __KF_调整矩形背景颜色透明度 = [this](TBrush* FBru) {
    FBru->SetColor(__KF_更改颜色透明度(FBru->Color(), c_子菜单项目背景透明度));
    return FBru;
  };
  auto __KF_调整矩形边框颜色透明度 = [this](TStrokeBrush* FBru) {
    FBru->SetColor(__KF_更改颜色透明度(FBru->Color(), c_子菜单项目边框透明度));
    return FBru;
  };

  f_子菜单高亮背景颜色 = std::make_unique<TBrush>(TBrushKind::Solid, c_子菜单项目背景高亮颜色);
  __KF_调整矩形背景颜色透明度(f_子菜单高亮背景颜色.get());
  f_子菜单高亮边框颜色 =
      std::make_unique<TStrokeBrush>(TBrushKind::Solid, c_子菜单项目背景高亮颜色);
  __KF_调整矩形边框颜色透明度(f_子菜单高亮边框颜色.get());
  f_子菜单标准背景颜色 = std::make_unique<TBrush>(TBrushKind::None, TAlphaColors::Null);
  f_子菜单标准边框颜色 = std::make_unique<TStrokeBrush>(TBrushKind::None, TAlphaColors::Null);
}

void TfraTitleBar::__KF_2_创建主题条菜单() {
  auto item = [](TRectangle* r) { r->SetStyleName(c_子菜单项目); };
  auto panel = [](TRectangle* r, const TComponent* opener) {
    r->SetStyleName(c_子菜单项目背板);
    r->TagString = opener->Name();
  };

  lblFile->SetStyleName(c_主菜单项目);
  panel(rect_SMBG_File, lblFile);
  item(rect_ITEM_FileNew);
  panel(rect_SMBG_FileNew, rect_ITEM_FileNew);
  item(rect_ITEM_NewCopy);
  item(rect_ITEM_NewCut);
  item(rect_ITEM_NewDel);
  item(rect_ITEM_FileOpen);
  panel(rect_SMBG_FileOpen, rect_ITEM_FileOpen);
  item(rect_ITEM_OpenCopy);
  item(rect_ITEM_OpenCut);
  panel(rect_SMBG_CutAbout, rect_ITEM_OpenCut);
  item(rect_ITEM_CutAbout);
  item(rect_ITEM_OpenDel);
  panel(rect_SMBG_DelAbout, rect_ITEM_OpenDel);
  item(rect_ITEM_DelAbout);
  item(rect_ITEM_FileSave);
  item(rect_ITEM_FileExit);
  lblEdit->SetStyleName(c_主菜单项目);
  panel(rect_SMBG_Edit, lblEdit);
  item(rect_ITEM_EditCopy);
  item(rect_ITEM_EditCut);
  item(rect_ITEM_EditSelAll);
  lblHelp->SetStyleName(c_主菜单项目);
  panel(rect_SMBG_Help, lblHelp);
  item(rect_ITEM_About);
}

void TfraTitleBar::__KF_3_关联组件的相关事件和初始化相关属性() {
  const int count = ComponentCount();
  for (int i = 0; i < count; ++i) {
    TComponent* component = ComponentAt(*this, i);
    if (!component) break;

    if (auto* label = dynamic_cast<TLabel*>(component)) {
      f_StyleN = RoleTag(*label);
      if (f_StyleN == c_最小化按钮 || f_StyleN == c_最大化按钮 || f_StyleN == c_关闭按钮) {
        label->SetHitTest(true);
        label->OnApplyStyleLookup =
            TNotifyEvent(this, &TfraTitleBar::__KF_Label_MinMaxClose_OnApplyStyleLookup);
      }
      if (f_StyleN == c_主菜单项目) {
        label->SetHitTest(true);
        label->OnMouseEnter = TNotifyEvent(this, &TfraTitleBar::__KF_菜单_OnMouseEnter);
        label->OnMouseLeave = TNotifyEvent(this, &TfraTitleBar::__KF_菜单_OnMouseLeave);
        label->OnMouseDown = TMouseEvent(this, &TfraTitleBar::__KF_主菜单_OnMouseDown);
      }
    }

    if (auto* image = dynamic_cast<TImage*>(component)) {
      image->SetHitTest(false);
      image->SetLocked(true);
      image->BitmapMargins().Set({1, 2, 1, 0});
    }

    if (auto* rect = dynamic_cast<TRectangle*>(component)) {
      f_StyleN = RoleTag(*rect);
      if (f_StyleN == c_子菜单项目背板) {
        rect->SetWidth(c_子菜单项目背板宽度);
        rect->Padding().SetTop(2);
        rect->Padding().SetLeft(2);
        rect->Padding().SetBottom(2);
        rect->Padding().SetRight(2);
        rect->Stroke().SetColor(
            __KF_更改颜色透明度(rect->Stroke().Color(), c_子菜单项目边框透明度));
        float vHeight = 0;
        for (TFmxObject* child : rect->Children()) {
          if (auto* c = dynamic_cast<TControl*>(child))
            vHeight = vHeight + c->Margins().Top() + c->Height() + c->Margins().Bottom();
        }
        rect->SetHeight(vHeight + 2 * rect->Padding().Top());
        rect->SetVisible(false);
      }
      if (f_StyleN == c_子菜单项目) {
        rect->SetHitTest(true);
        rect->Padding().SetAll(3);
        rect->Fill().Assign(*f_子菜单标准背景颜色);
        rect->Stroke().Assign(*f_子菜单标准边框颜色);
        rect->OnMouseEnter = TNotifyEvent(this, &TfraTitleBar::__KF_菜单_OnMouseEnter);
        rect->OnMouseLeave = TNotifyEvent(this, &TfraTitleBar::__KF_菜单_OnMouseLeave);
        rect->OnClick = TNotifyEvent(this, &TfraTitleBar::__KF_子菜单_OnClick);
      }
    }
  }
}

TAlphaColor TfraTitleBar::__KF_更改颜色透明度(TAlphaColor FColor, float FOpacity) const {
  const long alpha = std::lround(static_cast<double>(FOpacity) * 255.0);
  return WithAlpha(FColor, static_cast<std::uint8_t>(alpha & 0xFF));
}

void TfraTitleBar::FrameResize(TObject* /*Sender*/) {
  SetHeight(c_主题条默认高度);
}

// ---------------------------------------------------------------- caption buttons

void TfraTitleBar::__KF_Label_MinMaxClose_OnApplyStyleLookup(TObject* Sender) {
  auto* button = dynamic_cast<TLabel*>(Sender);
  if (!button) return;
  button->SetStyledSettings(
      TStyledSettings::Of(TStyledSettings::Style | TStyledSettings::FontColor));
  button->TextSettings().SetFamily(c_主题条控制按钮和标题字体名称);
  button->TextSettings().SetSize(c_主题条控制按钮和标题字体大小);
  button->TextSettings().SetHorzAlign(TTextAlign::Center);
  button->SetAutoSize(false);
  button->SetWidth(button->Height());
  f_StyleN = RoleTag(*button);
  if (f_StyleN == c_最小化按钮)
    button->SetText("0");
  else if (f_StyleN == c_最大化按钮)
    button->SetText("1");
  else if (f_StyleN == c_关闭按钮)
    button->SetText("r");
  button->OnMouseEnter =
      TNotifyEvent(this, &TfraTitleBar::__KF_Label_MinMaxClose_FontColor_OnMouseEnter);
  button->OnMouseLeave =
      TNotifyEvent(this, &TfraTitleBar::__KF_Label_MinMaxClose_FontColor_OnMouseLeave);
  button->OnClick = TNotifyEvent(this, &TfraTitleBar::__KF_Label_MinMaxClose_OnClick);
}

void TfraTitleBar::__KF_Label_MinMaxClose_FontColor_OnMouseEnter(TObject* Sender) {
  auto* button = dynamic_cast<TFmxObject*>(Sender);
  if (!button || !GlyphActs(*button)) return;
  f_StyleN = RoleTag(*button);
  if (f_StyleN == c_最小化按钮 || f_StyleN == c_最大化按钮)
    InnerGlowEffect->SetGlowColor(TAlphaColors::Gold);
  if (f_StyleN == c_关闭按钮) InnerGlowEffect->SetGlowColor(TAlphaColors::Red);
  InnerGlowEffect->SetParent(button);
  InnerGlowEffect->SetEnabled(true);
}

void TfraTitleBar::__KF_Label_MinMaxClose_FontColor_OnMouseLeave(TObject* /*Sender*/) {
  InnerGlowEffect->SetEnabled(false);
}

void TfraTitleBar::__KF_Label_MinMaxClose_OnClick(TObject* Sender) {
  auto* button = dynamic_cast<TFmxObject*>(Sender);
  if (button && !GlyphActs(*button)) return;
  f_StyleN = button ? RoleTag(*button) : std::string();
  auto* form = dynamic_cast<TForm*>(Owner());
  if (!form) return;
  if (f_StyleN == c_关闭按钮) {
    // Closing may take the whole window (and this frame) with it.
    form->Close();
    return;
  }
  if (f_StyleN == c_最小化按钮) {
    form->SetWindowState(TWindowState::wsMinimized);
    lblMaxBtn->SetText("1");
  }
  if (f_StyleN == c_最大化按钮) {
    if (form->WindowState() == TWindowState::wsNormal) {
      form->SetWindowState(TWindowState::wsMaximized);
      lblMaxBtn->SetText("2");
    } else {
      form->SetWindowState(TWindowState::wsNormal);
      lblMaxBtn->SetText("1");
    }
  }
}

void TfraTitleBar::layTitleBarDblClick(TObject* /*Sender*/) {
  const TNotifyEvent click = lblMaxBtn->OnClick;
  click(lblMaxBtn);
}

// ---------------------------------------------------------------- minimum width

float TfraTitleBar::MinimumStripWidth() const {
  constexpr float gap = 8;  // between neighbouring parts
  // Caption row: the title is centred over the whole row, so it needs the
  // wider of its two neighbours on both sides: the avatar on the left, the
  // caption buttons on the right.
  const float avatar =
      rectUserImage->Position().X() + rectUserImage->Width() + rectUserImage->Margins().Right();
  float buttons = 0;
  for (const TLabel* button : {lblMinBtn, lblMaxBtn, lblCloseBtn})
    buttons += button->Margins().Left() + button->Width() + button->Margins().Right();
  const float title =
      MeasureText(lblTitleText->Text(), lblTitleText->ResultingTextSettings()).Width;
  const float caption = 2 * (std::max(avatar, buttons) + gap) + title;
  // Menu row: the labels stand side by side after the avatar.
  float menus = 0;
  for (const TLabel* label : {lblFile, lblEdit, lblHelp})
    menus = std::max(menus, layMenuBar->Position().X() + label->Position().X() + label->Width());
  return std::max(caption, menus + gap);
}

// ---------------------------------------------------------------- window dragging

void TfraTitleBar::layTitleBarMouseDown(TObject* /*Sender*/, TMouseButton Button,
                                        TShiftState /*Shift*/, float X, float Y) {
  f_MouseDowned = true;
  f_MouseDownPosition = TPointF(X, Y);
  windowMenu_->CaptionPressed(Button, layTitleBar->LocalToAbsolute({X, Y}));
}

void TfraTitleBar::layTitleBarMouseMove(TObject* /*Sender*/, TShiftState Shift, float X, float Y) {
  if (!f_MouseDowned) return;
  windowMenu_->CaptionMoved(layTitleBar->LocalToAbsolute({X, Y}));
  auto* form = dynamic_cast<TForm*>(Owner());
  if (form && form->WindowState() == TWindowState::wsNormal) {
    layTitleBar->SetCursor(crSizeAll);
    // Exact comparison on purpose; a NaN compares unequal and so "moves".
    if (X != f_MouseDownPosition.X || Y != f_MouseDownPosition.Y) {
      if (form->Window().CanSetPosition()) {
        form->SetLeft(ClampToInt(form->Left() + TruncToInt(X) - TruncToInt(f_MouseDownPosition.X)));
        form->SetTop(ClampToInt(form->Top() + TruncToInt(Y) - TruncToInt(f_MouseDownPosition.Y)));
      } else {
        HandMoveToWindowSystem(*form, Shift, {X, Y});
      }
    }
  }
  layTitleBar->SetAutoCapture(true);
}

void TfraTitleBar::HandMoveToWindowSystem(TForm& form, TShiftState Shift, TPointF at) {
  // Only a drag is handed over: asked for at the press, the window system
  // would keep the click and the double-click that maximizes. A move with
  // no button held (the flag left set by a release elsewhere) is no drag.
  const bool held = Shift.Has(TShiftState::ssLeft) || Shift.Has(TShiftState::ssRight) ||
                    Shift.Has(TShiftState::ssMiddle);
  const float travelled =
      std::fabs(at.X - f_MouseDownPosition.X) + std::fabs(at.Y - f_MouseDownPosition.Y);
  if (held && travelled >= static_cast<float>(platform::StartDragDistance()))
    form.Window().BeginSystemMove();
}

void TfraTitleBar::layTitleBarMouseUp(TObject* /*Sender*/, TMouseButton Button,
                                      TShiftState /*Shift*/, float X, float Y) {
  layTitleBar->SetCursor(crDefault);
  f_MouseDowned = false;
  windowMenu_->CaptionReleased(Button, layTitleBar->LocalToAbsolute({X, Y}));
}

// ---------------------------------------------------------------- menu state machine
//
// The menus' state is the flag f_子菜单显示 (menus shown), whether tmrMenu
// runs (the watch), whether a hover capture is active (the control last
// found under the pointer carries the hooked click and leave in place of its
// own, which f_SavedClickEvent and f_SavedMouseLeaveEvent keep), and whether
// the menu bar has the keys (F10, Alt, Alt+letter; the access letters show
// exactly then).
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
// The capture step (CaptureStep) takes over anything but the menu
// structure: main menu labels, panels, separators and items that open a
// further panel are never captured. It runs on every tick, and on every
// press while the menus are shown and watched, before the press reaches its
// target (MenuPress), so a click outside the menus closes them however soon
// it follows the pointer's arrival. The watch never starts while a capture
// holds (the keys can open the menus then); the capture's release resumes
// it.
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
// Handlers: a press on a main menu label is __KF_主菜单_OnMouseDown; a tick
// is tmrMenuTimer; a click on a capturable control is the press's capture
// step, then __KF_HoveredControlCustomer_Click, which releases the capture,
// closes the menus and passes the click on; an item's own click is
// __KF_子菜单_OnClick (a leaf's runs without a press only when no pointer
// raised it); leaving a captured control is
// __KF_HoveredControlCustomer_MouseLeave, which releases the capture and sets
// the watch to f_子菜单显示; keys are DoPreviewKeyDown and DoPreviewKeyUp
// (uTitleBarKeys.cpp). However the menus close, the bar lets go of the keys,
// the access letters go and the focus returns to where it was before the
// menus took it (or to the first control that takes it).
// tests/app/MenuTests.cpp reads both tables from this comment and drives
// every transition from a fresh window, checking the state it reaches by
// the columns above, so keep one row a line and the states and events
// worded as they are.

// ---------------------------------------------------------------- menu opening and hover

void TfraTitleBar::__KF_主菜单_OnMouseDown(TObject* Sender, TMouseButton /*Button*/,
                                           TShiftState /*Shift*/, float /*X*/, float /*Y*/) {
  // The repaint closes the handler however it ends, an early end included.
  const TFinally repaint([this] { __KF_重画窗体清除多级菜单的残影(); });
  auto* label = dynamic_cast<TLabel*>(Sender);
  if (!label) return;
  if (f_子菜单显示) {
    CloseMenus();
    return;
  }
  OpenMenus(*label);
}

void TfraTitleBar::__KF_菜单_OnMouseEnter(TObject* Sender) {
  f_MouseLeave = false;
  // The repaint closes the handler however it ends, an early end included.
  const TFinally repaint([this] { __KF_重画窗体清除多级菜单的残影(); });
  if (auto* label = dynamic_cast<TLabel*>(Sender)) {
    f_StyleN = RoleTag(*label);
    if (f_StyleN == c_主菜单项目) {
      GoToLabel(*label);
      // The focus follows where the menus have it: the label now, since
      // the item it was on has gone with its panel.
      if (TCustomForm* form = Form(); barHasKeys_ || (form && IsMenuControl(form->Focused())))
        TakeMenuFocus(*label);
    }
  }

  if (auto* item = dynamic_cast<TRectangle*>(Sender)) {
    f_StyleN = RoleTag(*item);
    if (f_StyleN == c_子菜单项目) {
      HighlightItem(*item);
      HideSiblingPanels(*item);
      OpenPanelsOf(*item);
      // An item under the pointer has the focus while the menus are shown.
      if (f_子菜单显示 && item->AbsoluteVisible()) TakeMenuFocus(*item);
    }
  }
}

bool TfraTitleBar::__KF_遍历子菜单背板中全部子菜单项目(TRectangle* FItem) {
  const int children = FItem->ChildrenCount();
  for (int j = 0; j < children; ++j) {
    if (f_MouseLeave) return false;
    __KF_子菜单项目是否有下一级子菜单(dynamic_cast<TRectangle*>(ChildAt(*FItem, j)));
  }
  return true;
}

void TfraTitleBar::__KF_菜单_OnMouseLeave(TObject* Sender) {
  f_MouseLeave = true;
  if (auto* label = dynamic_cast<TLabel*>(Sender)) {
    f_StyleN = RoleTag(*label);
    if (f_StyleN == c_主菜单项目 && !f_子菜单显示 && !barHasKeys_) UnmarkLabel();
  }
  // Compares what the last classifying handler left in f_StyleN: the item's
  // own enter, or the hide-all that a click ran in between.
  if (auto* item = dynamic_cast<TRectangle*>(Sender); item && f_StyleN == c_子菜单项目)
    RestoreItem(*item);
}

bool TfraTitleBar::__KF_查找选中的菜单项目中是否有右向箭头(TRectangle* FItem, bool FCreated) {
  if (!FItem) return false;
  const int children = FItem->ChildrenCount();
  for (int j = 0; j < children; ++j) {
    if (auto* arrow = dynamic_cast<TText*>(ChildAt(*FItem, j))) {
      arrow->SetVisible(true);
      return true;
    }
  }
  if (FCreated) __KF_创建选中菜单项目的右向箭头(FItem);
  return false;
}

void TfraTitleBar::__KF_创建选中菜单项目的右向箭头(TRectangle* FArrawParent) {
  auto* arrow = new TText(FArrawParent);
  arrow->SetParent(FArrawParent);
  arrow->SetAlign(TAlignLayout::MostRight);
  arrow->TextSettings().SetFamily(c_主题条控制按钮和标题字体名称);
  arrow->TextSettings().SetSize(c_主题条控制按钮和标题字体大小);
  arrow->TextSettings().SetFontColor(TAlphaColors::White);
  arrow->SetText("4");
  arrow->SetWidth(arrow->Height());
  arrow->SetHitTest(false);
  arrow->SetLocked(true);
  arrow->SetVisible(true);
}

void TfraTitleBar::__KF_子菜单项目是否有下一级子菜单(TRectangle* FSubItem) {
  if (!FSubItem) return;
  ForEachPanelOpenedBy(
      *this, *FSubItem,
      [&](TRectangle&) {
        __KF_查找选中的菜单项目中是否有右向箭头(FSubItem, true);
        return true;
      },
      [this] { return f_MouseLeave; });
}

// ---------------------------------------------------------------- menu closing and click routing

template <class FClass>
bool TfraTitleBar::__KF_查找当前对象中是否存在指定的类(TObject* FObj) const {
  bool found = false;
  if (auto* object = dynamic_cast<TFmxObject*>(FObj)) {
    for (TFmxObject* child : object->Children())
      if (dynamic_cast<FClass*>(child)) found = true;
  }
  return found;
}

void TfraTitleBar::__KF_子菜单_OnClick(TObject* Sender) {
  // An item with an arrow opens a further panel: the menus stay open.
  if (__KF_查找当前对象中是否存在指定的类<TText>(Sender)) return;
  __KF_隐藏全部子菜单();
  f_子菜单显示 = false;
  UnmarkLabel();
  MenusClosed();
}

void TfraTitleBar::tmrMenuTimer(TObject* /*Sender*/) {
  TCustomForm* root = Form();
  if (!root) return;
  CaptureStep(root->GetHovered());
}

// The capture step of the tick: anything but the menu structure itself
// (main menu labels, panels, separators, items that open a further panel)
// is taken over, so that its click closes the menus first.
void TfraTitleBar::CaptureStep(TControl* H) {
  if (!H) return;
  bool vTF = false;
  if (HasRoleTag(*H, c_子菜单项目))
    vTF = __KF_查找选中的菜单项目中是否有右向箭头(dynamic_cast<TRectangle*>(H), false);
  if (HasRoleTag(*H, c_主菜单项目) || HasRoleTag(*H, c_子菜单项目背板) ||
      HasRoleTag(*H, c_子菜单项目分隔) || vTF)
    return;
  CaptureHoveredControl(*H);
}

// Observes every press of the host form. While the menus are shown and
// watched, the press runs the tick's capture step on its target first, so a
// click outside the menus closes them however soon it follows the move that
// brought the pointer there.
void TfraTitleBar::MenuPress(TObject* Sender) {
  auto* target = dynamic_cast<TControl*>(Sender);
  // A press away from the menu bar while it has the keys (and no menu is
  // open) takes them from it, as in any toolkit's menu bar.
  if (barHasKeys_ && !f_子菜单显示 && !IsMenuControl(target)) {
    UnmarkLabel();
    SetBarHasKeys(false);
    GiveMenuFocusBack();
  }
  if (!f_子菜单显示 || !tmrMenu->Enabled()) return;
  CaptureStep(target);
}

void TfraTitleBar::__KF_HoveredControlCustomer_Click(TObject* sender) {
  // The passed-on handlers may close the window; the frame must not be
  // touched once it is gone.
  const TWeak<TFmxObject> self(this);
  // The repaint runs in every case, also when a passed-on handler raises.
  const TFinally repaint([this, &self] {
    if (self) __KF_重画窗体清除多级菜单的残影();
  });
  tmrMenu->SetEnabled(false);
  __KF_隐藏全部子菜单();
  ReleaseHoverCapture();
  f_子菜单显示 = false;
  UnmarkLabel();
  MenusClosed();
  if (!self) return;
  if (TControl* captured = f_HoveredControl.Get(); captured && captured->OnMouseLeave) {
    const TNotifyEvent leave = captured->OnMouseLeave;
    leave(sender);
  }
  if (!self) return;
  if (TControl* captured = f_HoveredControl.Get(); captured && captured->OnClick) {
    const TNotifyEvent click = captured->OnClick;
    click(sender);
  }
}

void TfraTitleBar::__KF_HoveredControlCustomer_MouseLeave(TObject* sender) {
  if (auto* item = dynamic_cast<TRectangle*>(sender); item && RoleTag(*item) == c_子菜单项目)
    RestoreItem(*item);
  ReleaseHoverCapture();
  tmrMenu->SetEnabled(f_子菜单显示);
}

// ---------------------------------------------------------------- hiding and repaint

void TfraTitleBar::__KF_隐藏全部子菜单() {
  for (int i = 0; i < ComponentCount(); ++i) {
    if (auto* rect = dynamic_cast<TRectangle*>(ComponentAt(*this, i))) {
      f_StyleN = RoleTag(*rect);
      if (f_StyleN == c_子菜单项目背板) rect->SetVisible(false);
    }
  }
  ForgetLevelsFrom(0);
  __KF_重画窗体清除多级菜单的残影();
}

void TfraTitleBar::__KF_重画窗体清除多级菜单的残影() {
  auto* form = dynamic_cast<TForm*>(Owner());
  if (!form || form->ChildrenCount() == 0) return;
  if (auto* first = dynamic_cast<TControl*>(form->Child(0))) first->Repaint();
}

// ---------------------------------------------------------------- registration

void RegisterTitleBar() {
  RegisterStdCtrlsClasses();
  TClassRegistry& registry = TClassRegistry::Instance();
  if (!registry.Find(std::string(TfraTitleBar::DeclaredName))) registry.Register<TfraTitleBar>();
}
