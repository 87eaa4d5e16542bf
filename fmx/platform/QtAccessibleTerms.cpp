/*
 * Translates the framework's roles, states, actions and text positions into the values Qt's
 * accessibility layer expects. The functions keep nothing between calls and need no order. The two
 * offset functions walk the text from its start by the same step, so they agree at character
 * boundaries.
 */
#include "fmx/platform/QtAccessibleTerms.h"

namespace fmx::platform {

QAccessible::Role QtRole(TAccessibleRole role) {
  switch (role) {
    case TAccessibleRole::None:
      return QAccessible::NoRole;
    case TAccessibleRole::Window:
      return QAccessible::Window;
    case TAccessibleRole::Alert:
      return QAccessible::AlertMessage;
    case TAccessibleRole::Pane:
      return QAccessible::Pane;
    case TAccessibleRole::Grouping:
      return QAccessible::Grouping;
    case TAccessibleRole::MenuBar:
      return QAccessible::MenuBar;
    case TAccessibleRole::MenuItem:
      return QAccessible::MenuItem;
    case TAccessibleRole::PopupMenu:
      return QAccessible::PopupMenu;
    case TAccessibleRole::Button:
      return QAccessible::Button;
    case TAccessibleRole::CheckBox:
      return QAccessible::CheckBox;
    case TAccessibleRole::RadioButton:
      return QAccessible::RadioButton;
    case TAccessibleRole::Switch:
      // Qt has no switch of its own; a check box is what readers announce
      // with its state.
      return QAccessible::CheckBox;
    case TAccessibleRole::Slider:
      return QAccessible::Slider;
    case TAccessibleRole::ScrollBar:
      return QAccessible::ScrollBar;
    case TAccessibleRole::ProgressBar:
      return QAccessible::ProgressBar;
    case TAccessibleRole::EditableText:
      return QAccessible::EditableText;
    case TAccessibleRole::List:
      return QAccessible::List;
    case TAccessibleRole::ListItem:
      return QAccessible::ListItem;
    case TAccessibleRole::StaticText:
      return QAccessible::StaticText;
    case TAccessibleRole::Graphic:
      return QAccessible::Graphic;
  }
  // With no default label above, a compiler can warn about a role left unmapped; a value outside
  // the cases ends here.
  return QAccessible::NoRole;
}

QAccessible::State QtState(const TAccessibleState& s) {
  QAccessible::State q;
  q.focusable = s.Focusable;
  q.focused = s.Focused;
  q.pressed = s.Pressed;
  q.checkable = s.Checkable;
  q.checked = s.Checked;
  q.expandable = s.Expandable;
  // Both expanded and collapsed stay off for something that cannot expand, so a plain control is
  // not reported as collapsed; otherwise exactly one is on.
  q.expanded = s.Expandable && s.Expanded;
  q.collapsed = s.Expandable && !s.Expanded;
  q.hasPopup = s.HasPopup;
  q.selectable = s.Selectable;
  q.selected = s.Selected;
  q.invisible = s.Invisible;
  q.offscreen = s.Offscreen;
  q.disabled = s.Disabled;
  q.readOnly = s.ReadOnly;
  q.editable = s.Editable;
  q.active = s.Active;
  return q;
}

QString QtActionName(TAccessibleAction action) {
  switch (action) {
    case TAccessibleAction::Press:
      return QAccessibleActionInterface::pressAction();
    case TAccessibleAction::Toggle:
      return QAccessibleActionInterface::toggleAction();
    case TAccessibleAction::ShowMenu:
      return QAccessibleActionInterface::showMenuAction();
    case TAccessibleAction::SetFocus:
      return QAccessibleActionInterface::setFocusAction();
  }
  return {};
}

// For a letter, a surrogate pair and a letter (4 units), 2 characters give offset 1 + 2 = 3. A
// count past the end gives the text's size; zero or less gives 0.
int Utf16Offset(const QString& text, int characters) {
  int offset = 0;
  for (int seen = 0; seen < characters && offset < text.size(); ++seen)
    offset += text.at(offset).isHighSurrogate() && offset + 1 < text.size() ? 2 : 1;
  return offset;
}

// An offset inside a surrogate pair counts the whole pair: for a letter, a pair and a letter, both
// 2 and 3 give 2 characters.
int CharacterOffset(const QString& text, int utf16) {
  int characters = 0;
  for (int offset = 0; offset < utf16 && offset < text.size(); ++characters)
    offset += text.at(offset).isHighSurrogate() && offset + 1 < text.size() ? 2 : 1;
  return characters;
}

}  // namespace fmx::platform
