// How the title bar presents itself to screen readers. Its controls are
// plain labels and rectangles; only the frame knows, by class and role tag,
// that a label is a menu, a rectangle a popup menu and a glyph a caption
// button, so the frame describes them (IAccessibleProvider).
//
// The tree it gives:
//   Title bar (pane)
//     Avatar (graphic), menu bar, tip, title, Minimize, Maximize/Restore,
//     Close (buttons), btnTest, edtTest
//   menu bar: 文件, 编辑, 帮助 (menu items, in the order they stand)
//   a menu item that opens a panel: that panel (popup menu), whatever
//   control the panel hangs under at the moment
//   a popup menu: its items (menu items, top to bottom)
//
// The menus' actions are the menu controller's (MenuController.h), which
// takes the pointer's paths through the form.
#include <algorithm>

#include "fmx/Accessibility.h"
#include "fmx/Application.h"
#include "titlebar/uTitleBar.h"

using namespace fmx;

namespace {

// An item's caption: the text of its caption label.
std::string CaptionOf(const TControl& item) {
  for (TFmxObject* child : item.Children())
    if (auto* label = dynamic_cast<TLabel*>(child)) return label->Text();
  return {};
}

// The strip's parts, in reading order.
std::vector<TControl*> StripParts(const TfraTitleBar& f) {
  std::vector<TControl*> parts;
  for (TControl* c : std::initializer_list<TControl*>{f.rectUserImage, f.layMenuBar, f.lblTip,
                                                      f.lblTitleText, f.lblMinBtn, f.lblMaxBtn,
                                                      f.lblCloseBtn, f.btnTest, f.edtTest})
    if (c) parts.push_back(c);
  return parts;
}

// The children of `parent` that `keep` accepts, ordered by `along`.
template <class Keep, class Along>
std::vector<TControl*> ChildrenBy(const TFmxObject& parent, Keep keep, Along along) {
  std::vector<TControl*> out;
  for (TFmxObject* child : parent.Children())
    if (auto* c = dynamic_cast<TControl*>(child); c && keep(*c)) out.push_back(c);
  std::stable_sort(out.begin(), out.end(),
                   [&](const TControl* a, const TControl* b) { return along(*a) < along(*b); });
  return out;
}

}  // namespace

// ---------------------------------------------------------------- description

void TfraTitleBar::DescribePart(const TControl& part, TAccessibleInfo& info) const {
  if (windowMenu_ && windowMenu_->Describe(part, info)) return;
  if (&part == this) {
    info.Role = TAccessibleRole::Pane;
    info.Name = "Title bar";
    return;
  }
  if (&part == layMenuBar) {
    info.Role = TAccessibleRole::MenuBar;
    return;
  }
  if (const std::optional<TCaptionButton> which = CaptionButtonOf(part)) {
    info.Role = TAccessibleRole::Button;
    info.Name = FactsOf(*which).Name;
    // Named after what a press does, which the window's state decides (the
    // glyph goes back to maximize on a restyle even while maximized).
    if (*which == TCaptionButton::Maximize)
      if (auto* form = dynamic_cast<const TForm*>(Owner());
          form && form->WindowState() != TWindowState::wsNormal)
        info.Name = kRestoreName;
    info.State.Disabled = !GlyphActs(part);
    info.Add(TAccessibleAction::Press);
    return;
  }
  if (dynamic_cast<const TRectangle*>(&part) && HasRoleTag(part, c_用户头像)) {
    info.Role = TAccessibleRole::Graphic;
    info.Name = "Avatar";
    return;
  }
  if (IsMenuPanel(part)) {
    info.Role = TAccessibleRole::PopupMenu;
    const TControl* opener = OpenerOf(*this, part);
    info.Name = !opener                    ? std::string()
                : IsMainMenuLabel(*opener) ? MenuLabelName(*static_cast<const TLabel*>(opener))
                                           : CaptionOf(*opener);
    return;
  }
  const bool mainLabel = IsMainMenuLabel(part);
  if (!mainLabel && !IsMenuItem(part)) {
    // An item's caption, icon and arrow are part of the item.
    if (const TControl* holder = part.ParentControl(); holder && IsMenuItem(*holder))
      info.Role = TAccessibleRole::None;
    return;
  }
  info.Role = TAccessibleRole::MenuItem;
  // The access letter the label shows while the bar has the keys is no
  // part of its name.
  info.Name = mainLabel ? MenuLabelName(static_cast<const TLabel&>(part)) : CaptionOf(part);
  info.Add(TAccessibleAction::Press);
  if (const TRectangle* panel = FirstPanelOpenedBy(*this, part)) {
    info.State.HasPopup = true;
    info.State.Expandable = true;
    info.State.Expanded = menus_->IsOpen(*panel);
    info.Add(TAccessibleAction::ShowMenu);
  }
}

// ---------------------------------------------------------------- structure

bool TfraTitleBar::PartChildren(const TControl& part, std::vector<TControl*>& children) const {
  if (&part == this) {
    children = StripParts(*this);
    // The window's menu hangs under the strip while it is built.
    if (windowMenu_ && windowMenu_->Panel()) children.push_back(windowMenu_->Panel());
    return true;
  }
  if (windowMenu_ && windowMenu_->Children(part, children)) return true;
  if (&part == layMenuBar) {
    children =
        ChildrenBy(part, IsMainMenuLabel, [](const TControl& c) { return c.Position().X(); });
    return true;
  }
  if (IsMenuPanel(part)) {
    children = ChildrenBy(part, IsMenuItem, [](const TControl& c) { return c.Position().Y(); });
    return true;
  }
  if (IsMainMenuLabel(part) || IsMenuItem(part)) {
    if (TRectangle* panel = FirstPanelOpenedBy(*this, part)) children.push_back(panel);
    return true;
  }
  return false;
}

bool TfraTitleBar::PartParent(const TControl& part, TFmxObject*& parent) const {
  if (&part == this) return false;
  if (windowMenu_ && windowMenu_->Parent(part, parent)) return true;
  const std::vector<TControl*> strip = StripParts(*this);
  if (std::find(strip.begin(), strip.end(), &part) != strip.end()) {
    parent = const_cast<TfraTitleBar*>(this);
    return true;
  }
  if (IsMainMenuLabel(part)) {
    parent = layMenuBar;
    return true;
  }
  if (IsMenuPanel(part)) {
    TControl* opener = OpenerOf(*this, part);
    parent = opener ? static_cast<TFmxObject*>(opener) : const_cast<TfraTitleBar*>(this);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- actions

std::optional<bool> TfraTitleBar::DoPartAction(TControl& part, TAccessibleAction action) {
  if (windowMenu_)
    if (const std::optional<bool> done = windowMenu_->Action(part, action)) return done;
  return menus_->Handle({TMenuInput::TKind::Action, &part, 0, {}, action});
}
