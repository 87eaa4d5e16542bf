/*
 * Builds the title strip from its stored layout, styles and wires its controls, and draws the
 * cascading menus. Construction runs in a fixed order: names are published, the layout is read,
 * controls get role tags in their StyleName, and events are then hooked up by those tags.
 * Afterwards mouse, timer and key events are turned into TMenuInput records for the one
 * TMenuController, which calls back through IMenuView to hide panels, paint items and move the
 * highlight bar. Key presses go to the window's menu first and reach the controller only if it
 * leaves them unused. The destructor takes apart what the constructor attached to the form, before
 * the objects those links use are gone.
 */
#include "titlebar/uTitleBar.h"

#include <cmath>

#include "fmx/Canvas.h"
#include "fmx/StrUtils.h"
#include "fmx/reader/Registry.h"
#include "fmx/stdctrls/StdCtrlsClasses.h"

using namespace fmx;

namespace {

// The i-th component of `owner` if the list still reaches that far.
TComponent* ComponentAt(const TComponent& owner, int i) {
  // Only the upper end is checked, so i must not be negative. With 3 components, i = 3 gives null
  // instead of a read past the end.
  return i < owner.ComponentCount() ? owner.Components()[static_cast<size_t>(i)] : nullptr;
}

TFmxObject* ChildAt(const TFmxObject& parent, int i) {
  return i < parent.ChildrenCount() ? parent.Child(i) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- construction

TfraTitleBar::TfraTitleBar(TComponent* Owner) : TFrame(Owner) {
// The field's identifier becomes its published name, so lblFile is published as "lblFile".
// Renaming a field without the stored layout breaks the match between them.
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
  // The menus start closed, the watch stopped.
  IMenuView& view = *this;
  // The private base IMenuView can be converted to only inside the class, hence the local
  // reference. tmrMenu is dereferenced here, so the layout must already have filled it.
  menus_ = std::make_unique<TMenuController>(*this, *tmrMenu, view);

  // Panels opened under a main menu label lie outside the bar.
  layMenuBar->SetClipChildren(false);

  // While Size is among the styled settings the style decides the font size; taking it out lets
  // the size set below hold.
  TStyledSettings titleStyled = lblTitleText->StyledSettings();
  titleStyled.Exclude(TStyledSettings::Size);
  lblTitleText->SetStyledSettings(titleStyled);
  lblTitleText->TextSettings().SetSize(c_主题条控制按钮和标题字体大小);

  rectTitleBarBG->Fill().SetColor(c_主题条背景颜色);
  rectTitleBarBG->SetOpacity(c_主题条背景透明度);

  rectUserImage->SetStyleName(c_用户头像);
  rectUserImage->BringToFront();

  lblTip->SetVisible(false);
  edtTest->SetVisible(false);
  btnTest->SetVisible(false);

  lblMinBtn->SetStyleName(c_最小化按钮);
  lblMaxBtn->SetStyleName(c_最大化按钮);
  lblCloseBtn->SetStyleName(c_关闭按钮);

  InnerGlowEffect->SetEnabled(false);

  // The order matters: the first step makes the brushes and the second sets the role tags, and the
  // third uses both. Run earlier, the third would dereference null brushes and find no menu items
  // to wire.
  __KF_1_获取子菜单背景和边框线的高亮和标准样式值();
  __KF_2_创建主题条菜单();
  __KF_3_关联组件的相关事件和初始化相关属性();

  rectTitleBarBG->SendToBack();
  // Above the menu panels that are still the frame's children.
  layTitleBar->BringToFront();

  // Created without an owner, so the unique_ptr alone deletes it and the loops over the frame's
  // components do not meet it. It has no parent until ShowMark puts it in a label. With hit
  // testing off, the pointer still reaches that label.
  f_主菜单高亮显示条 = std::make_unique<TRectangle>(nullptr);
  TRectangle& bar = *f_主菜单高亮显示条;
  bar.SetAlign(TAlignLayout::Contents);
  bar.Fill().Assign(*f_子菜单高亮背景颜色);
  bar.Stroke().Assign(*f_子菜单高亮边框颜色);
  bar.SetVisible(false);
  bar.SetHitTest(false);
  bar.SetLocked(true);

  // Only a frame owned directly by a form watches its presses and acts as its chrome. The
  // destructor repeats this cast to undo both.
  if (auto* form = dynamic_cast<TCustomForm*>(Owner)) {
    form->AddPressObserver(TNotifyEvent(this, &TfraTitleBar::MenuPress));
    form->SetWindowChrome(this);
  }

  // Previewed keys arrive in DoPreviewKeyDown, which uses windowMenu_ without a null check, so
  // that menu must exist before the first key comes.
  SetKeyPreview(true);
  SetUpCaptionButtonKeys();
  SetUpWindowMenu();
}

TfraTitleBar::~TfraTitleBar() {
  // The window's menu keeps references to the form and to controls of the strip, so it goes while
  // they still exist.
  windowMenu_.reset();
  if (auto* form = dynamic_cast<TCustomForm*>(Owner())) {
    form->RemoveActivationObserver(TNotifyEvent(this, &TfraTitleBar::WindowActivationChanged));
    form->RemovePressObserver(TNotifyEvent(this, &TfraTitleBar::MenuPress));
    // Cleared only if it is still this frame, so a chrome set by someone else in the meantime
    // stays in place.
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
  menus_.reset();
}

// Makes the two pairs of brushes, highlighted and standard, that the wiring step and PaintItem
// assign to menu items.
void TfraTitleBar::__KF_1_获取子菜单背景和边框线的高亮和标准样式值() {
  auto __KF_调整矩形背景颜色透明度 = [this](TBrush* FBru) {
    FBru->SetColor(__KF_更改颜色透明度(FBru->Color(), c_子菜单项目背景透明度));
    return FBru;
  };
  auto __KF_调整矩形边框颜色透明度 = [this](TStrokeBrush* FBru) {
    FBru->SetColor(__KF_更改颜色透明度(FBru->Color(), c_子菜单项目边框透明度));
    return FBru;
  };

  // The highlight colour 0xFF708090 keeps its RGB and gets a new alpha: 0.2 * 255 = 51 gives
  // 0x33708090 for the fill, and 0.6 * 255 = 153 gives 0x99708090 for the border.
  f_子菜单高亮背景颜色 = std::make_unique<TBrush>(TBrushKind::Solid, c_子菜单项目背景高亮颜色);
  __KF_调整矩形背景颜色透明度(f_子菜单高亮背景颜色.get());
  f_子菜单高亮边框颜色 =
      std::make_unique<TStrokeBrush>(TBrushKind::Solid, c_子菜单项目背景高亮颜色);
  __KF_调整矩形边框颜色透明度(f_子菜单高亮边框颜色.get());
  // Brushes of kind None paint nothing, so an item without the highlight shows the panel behind
  // it.
  f_子菜单标准背景颜色 = std::make_unique<TBrush>(TBrushKind::None, TAlphaColors::Null);
  f_子菜单标准边框颜色 = std::make_unique<TStrokeBrush>(TBrushKind::None, TAlphaColors::Null);
}

// Gives every menu part its role tag and links each panel to the label or item that opens it. An
// opener may itself lie in a panel: lblFile opens rect_SMBG_File, whose rect_ITEM_FileOpen opens
// rect_SMBG_FileOpen, and so on down to rect_SMBG_CutAbout. A new submenu needs both its item and
// its panel entered here.
void TfraTitleBar::__KF_2_创建主题条菜单() {
  auto item = [](TRectangle* r) { r->SetStyleName(c_子菜单项目); };
  auto panel = [](TRectangle* r, const TComponent* opener) {
    r->SetStyleName(c_子菜单项目背板);
    // The link is the opener's name as it is now, so openers must have their names before this
    // runs and keep them afterwards.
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

// Goes through the frame's components once and sets up each by its class and role tag. A control
// tagged after this call gets no handlers.
void TfraTitleBar::__KF_3_关联组件的相关事件和初始化相关属性() {
  // The count is taken once. Should the list shrink during the loop, ComponentAt returns null and
  // the loop ends.
  const int count = ComponentCount();
  for (int i = 0; i < count; ++i) {
    TComponent* component = ComponentAt(*this, i);
    if (!component) break;

    if (auto* label = dynamic_cast<TLabel*>(component)) {
      f_StyleN = RoleTag(*label);
      if (CaptionButtonOf(*label)) {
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

    // Pictures let the pointer through, so hovering or clicking one counts for the item under it.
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
        // The panel is made just high enough for its children, hidden ones included. Four items 24
        // high with no margins give 96, plus 2 * 2 of padding, so 100. Doubling the top padding is
        // right only while top and bottom are equal, as set above.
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
        // Items start in the standard look, the same one PaintItem gives back when a highlight
        // ends.
        rect->Fill().Assign(*f_子菜单标准背景颜色);
        rect->Stroke().Assign(*f_子菜单标准边框颜色);
        rect->OnMouseEnter = TNotifyEvent(this, &TfraTitleBar::__KF_菜单_OnMouseEnter);
        rect->OnMouseLeave = TNotifyEvent(this, &TfraTitleBar::__KF_菜单_OnMouseLeave);
        rect->OnClick = TNotifyEvent(this, &TfraTitleBar::__KF_子菜单_OnClick);
      }
    }
  }
}

// Replaces the alpha of a colour and keeps the rest. FOpacity belongs in 0 to 1, which maps to 0
// to 255 with rounding; the mask keeps the low byte, so a larger value wraps instead of stopping
// at 255.
TAlphaColor TfraTitleBar::__KF_更改颜色透明度(TAlphaColor FColor, float FOpacity) const {
  const long alpha = std::lround(static_cast<double>(FOpacity) * 255.0);
  return WithAlpha(FColor, static_cast<std::uint8_t>(alpha & 0xFF));
}

// The strip's height is fixed at 64 whatever the host asks for; only the width follows the window.
void TfraTitleBar::FrameResize(TObject* /*Sender*/) {
  SetHeight(c_主题条默认高度);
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
  // The title is measured with its resulting text settings, so the answer changes with the style
  // and the text.
  const float title =
      MeasureText(lblTitleText->Text(), lblTitleText->ResultingTextSettings()).Width;
  // With the avatar ending at 60, buttons 90 wide in all and a title of 120, this is 2 * (90 + 8)
  // + 120 = 316. If the last menu label ends at 300, the menu row needs 308 and the caption row
  // decides.
  const float caption = 2 * (std::max(avatar, buttons) + gap) + title;
  // Menu row: the labels stand side by side after the avatar.
  float menus = 0;
  // Taking the furthest right edge, not the last label's, makes the result independent of the
  // labels' order.
  for (const TLabel* label : {lblFile, lblEdit, lblHelp})
    menus = std::max(menus, layMenuBar->Position().X() + label->Position().X() + label->Width());
  return std::max(caption, menus + gap);
}

// ---------------------------------------------------------------- the menus' handlers

void TfraTitleBar::__KF_主菜单_OnMouseDown(TObject* Sender, TMouseButton /*Button*/,
                                           TShiftState /*Shift*/, float /*X*/, float /*Y*/) {
  // The mouse button is not passed on, so the controller cannot tell a right press from a left one
  // by this event.
  menus_->Handle({TMenuInput::TKind::LabelPress, Sender});
}

void TfraTitleBar::__KF_菜单_OnMouseEnter(TObject* Sender) {
  if (auto* control = dynamic_cast<TFmxObject*>(Sender);
      control && (dynamic_cast<TLabel*>(control) || dynamic_cast<TRectangle*>(control)))
    f_StyleN = RoleTag(*control);
  menus_->Handle({TMenuInput::TKind::PointerEnter, Sender});
}

void TfraTitleBar::__KF_菜单_OnMouseLeave(TObject* Sender) {
  // Only a label renews the scratch tag here; leaving an item keeps the tag from before.
  if (auto* label = dynamic_cast<TLabel*>(Sender)) f_StyleN = RoleTag(*label);
  menus_->Handle({TMenuInput::TKind::PointerLeave, Sender});
}

void TfraTitleBar::__KF_子菜单_OnClick(TObject* Sender) {
  menus_->Handle({TMenuInput::TKind::ItemClick, Sender});
}

void TfraTitleBar::tmrMenuTimer(TObject* /*Sender*/) {
  menus_->Handle({TMenuInput::TKind::Tick});
}

void TfraTitleBar::MenuPress(TObject* Sender) {
  menus_->Handle({TMenuInput::TKind::Press, Sender});
}

void TfraTitleBar::__KF_HoveredControlCustomer_Click(TObject* sender) {
  menus_->Handle({TMenuInput::TKind::CapturedClick, sender});
}

void TfraTitleBar::__KF_HoveredControlCustomer_MouseLeave(TObject* sender) {
  menus_->Handle({TMenuInput::TKind::CapturedLeave, sender});
}

// The slots are bound to this frame, so a control must get its own back before the frame is gone;
// destroying the controller sees to that.
TNotifyEvent TfraTitleBar::HookedClick() {
  return TNotifyEvent(this, &TfraTitleBar::__KF_HoveredControlCustomer_Click);
}

TNotifyEvent TfraTitleBar::HookedLeave() {
  return TNotifyEvent(this, &TfraTitleBar::__KF_HoveredControlCustomer_MouseLeave);
}

// ---------------------------------------------------------------- keys

void TfraTitleBar::DoPreviewKeyDown(int& key, char32_t& keyChar, TShiftState shift) {
  TFrame::DoPreviewKeyDown(key, keyChar, shift);
  // Key and character both zero mean the key is already used up, here by the inherited handler.
  if (key == 0 && keyChar == 0) return;
  // The window's menu (WindowMenu.h) has the keys while it is open.
  const bool menuKey = TWindowMenu::IsMenuKey(key, shift);
  // Alt+Space counts as used even if the window's menu is already open, so it does not go on to
  // the focused control as a space.
  bool used = windowMenu_->Key(key, shift) || menuKey;
  if (menuKey && !windowMenu_->IsOpen()) {
    // The controller hears of it first, while the window's menu is still closed, so it can react
    // before that menu appears.
    menus_->Handle({TMenuInput::TKind::WindowMenuOpens});
    windowMenu_->OpenFromKeys();
  }
  if (!used)
    used = menus_->Handle({TMenuInput::TKind::KeyDown, nullptr, key, shift}).value_or(false);
  // Zeroing both values is how a used key is kept from the handlers that follow.
  if (used) {
    key = 0;
    keyChar = 0;
  }
}

void TfraTitleBar::DoPreviewKeyUp(int& key, char32_t& keyChar, TShiftState shift) {
  TFrame::DoPreviewKeyUp(key, keyChar, shift);
  // Releases skip the window's menu and go straight to the controller. An empty answer from it
  // counts as not used.
  if (menus_->Handle({TMenuInput::TKind::KeyUp, nullptr, key, shift}).value_or(false)) {
    key = 0;
    keyChar = 0;
  }
}

// ---------------------------------------------------------------- drawing the menus

bool TfraTitleBar::__KF_遍历子菜单背板中全部子菜单项目(TRectangle* FItem) {
  const int children = FItem->ChildrenCount();
  for (int j = 0; j < children; ++j) {
    // Asked before each child, because the pointer may leave the menus during the work. The caller
    // then gets false and knows the marking was cut short.
    if (menus_->PointerLeft()) return false;
    // A child that is not a rectangle arrives as null and is skipped by the callee.
    __KF_子菜单项目是否有下一级子菜单(dynamic_cast<TRectangle*>(ChildAt(*FItem, j)));
  }
  return true;
}

bool TfraTitleBar::__KF_查找选中的菜单项目中是否有右向箭头(TRectangle* FItem, bool FCreated) {
  if (!FItem) return false;
  const int children = FItem->ChildrenCount();
  for (int j = 0; j < children; ++j) {
    // The first TText child is taken to be the arrow, so an arrow made once is shown again and not
    // added twice. Any other TText placed directly in an item would be mistaken for it.
    if (auto* arrow = dynamic_cast<TText*>(ChildAt(*FItem, j))) {
      arrow->SetVisible(true);
      return true;
    }
  }
  // The result stays false even when an arrow has just been made: true means that one was already
  // there.
  if (FCreated) __KF_创建选中菜单项目的右向箭头(FItem);
  return false;
}

void TfraTitleBar::__KF_创建选中菜单项目的右向箭头(TRectangle* FArrawParent) {
  // The item owns the arrow as well as being its parent, so the arrow goes with the item and is
  // not among the frame's own components.
  auto* arrow = new TText(FArrawParent);
  arrow->SetParent(FArrawParent);
  arrow->SetAlign(TAlignLayout::MostRight);
  arrow->TextSettings().SetFamily(c_主题条控制按钮和标题字体名称);
  arrow->TextSettings().SetSize(c_主题条控制按钮和标题字体大小);
  arrow->TextSettings().SetFontColor(TAlphaColors::White);
  arrow->SetText(kSubmenuGlyph);
  // Makes the arrow's cell square. The height is read after parent and alignment are set, since
  // these decide it.
  arrow->SetWidth(arrow->Height());
  arrow->SetHitTest(false);
  arrow->SetLocked(true);
  arrow->SetVisible(true);
}

void TfraTitleBar::__KF_子菜单项目是否有下一级子菜单(TRectangle* FSubItem) {
  if (!FSubItem) return;
  // An item gets an arrow only if some panel names it as its opener: rect_ITEM_OpenCut has one
  // because of rect_SMBG_CutAbout, rect_ITEM_OpenCopy has none. The panel itself is not needed,
  // and the last argument ends the search once the pointer has left.
  ForEachPanelOpenedBy(
      *this, *FSubItem,
      [&](TRectangle&) {
        __KF_查找选中的菜单项目中是否有右向箭头(FSubItem, true);
        return true;
      },
      [this] { return menus_->PointerLeft(); });
}

// Hides panels by role tag whether they are open or not, so it needs no record of the open ones.
// It overwrites f_StyleN on the way, so a caller must not count on the tag set earlier.
void TfraTitleBar::__KF_隐藏全部子菜单() {
  for (int i = 0; i < ComponentCount(); ++i) {
    if (auto* rect = dynamic_cast<TRectangle*>(ComponentAt(*this, i))) {
      f_StyleN = RoleTag(*rect);
      if (f_StyleN == c_子菜单项目背板) rect->SetVisible(false);
    }
  }
  __KF_重画窗体清除多级菜单的残影();
}

void TfraTitleBar::__KF_重画窗体清除多级菜单的残影() {
  auto* form = dynamic_cast<TForm*>(Owner());
  // Without an owning TForm, or with a form that has no children, there is nothing to repaint.
  if (!form || form->ChildrenCount() == 0) return;
  if (auto* first = dynamic_cast<TControl*>(form->Child(0))) first->Repaint();
}

void TfraTitleBar::HideEveryPanel() {
  __KF_隐藏全部子菜单();
}

bool TfraTitleBar::MarkOpeners(TRectangle& panel) {
  return __KF_遍历子菜单背板中全部子菜单项目(&panel);
}

// Fill and border change together, so an item does not keep half of the other look.
void TfraTitleBar::PaintItem(TRectangle& item, bool highlighted) {
  item.Fill().Assign(highlighted ? *f_子菜单高亮背景颜色 : *f_子菜单标准背景颜色);
  item.Stroke().Assign(highlighted ? *f_子菜单高亮边框颜色 : *f_子菜单标准边框颜色);
}

// Moves the one highlight bar into the given label. Null only hides it: the last label stays its
// parent, which is why the destructor deletes the bar before the labels go.
void TfraTitleBar::ShowMark(TLabel* label) {
  if (label) f_主菜单高亮显示条->SetParent(label);
  f_主菜单高亮显示条->SetVisible(label != nullptr);
}

void TfraTitleBar::ShowAccessLetters(bool shown) {
  for (TLabel* label : {lblFile, lblEdit, lblHelp}) ShowAccessLetter(*label, shown);
}

void TfraTitleBar::Repaint() {
  __KF_重画窗体清除多级菜单的残影();
}

// ---------------------------------------------------------------- registration

void RegisterTitleBar() {
  // The standard controls are registered too, since the frame's stored layout is made of them.
  RegisterStdCtrlsClasses();
  TClassRegistry& registry = TClassRegistry::Instance();
  // The lookup by name keeps a second call from registering the frame again.
  if (!registry.Find(std::string(TfraTitleBar::DeclaredName))) registry.Register<TfraTitleBar>();
}
