// What a screen reader learns about the controls of a form, and what it may
// do with them. No platform types: fmx/platform bridges this model to the
// system's accessibility layer.
//
// Every control describes itself (TControl::DescribeAccessible): a role, a
// name, states, actions and, for range controls, a value. A container that
// knows its parts better than their classes do (the title bar knows which
// label is a menu and which rectangle a popup menu) implements
// IAccessibleProvider and amends the description, the children and the
// parent of everything below it.
//
// Controls whose role is None (layouts, shapes) are left out of the tree:
// their children stand in their place. A control's look never appears.
//
// Actions go through the paths that input takes: Press is the press and
// release a pointer would make on the control (TCustomForm::ClickControl),
// SetFocus the form's focus.
//
// Changes reach the platform through NotifyAccessible, which costs one test
// of a pointer while no screen reader listens: the bridge installs its
// observer only once a screen reader has asked for a form.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fmx {

class TControl;
class TFmxObject;

enum class TAccessibleRole {
  None,  // not exposed; its children take its place
  Window,
  Alert,  // a window whose message screen readers read out when it shows
  Pane,
  Grouping,
  MenuBar,
  MenuItem,
  PopupMenu,
  Button,
  CheckBox,
  RadioButton,
  Switch,
  Slider,
  ScrollBar,
  ProgressBar,
  EditableText,
  List,
  ListItem,
  StaticText,
  Graphic,
};

enum class TAccessibleAction : int { Press, Toggle, ShowMenu, SetFocus };

// The platform's name for an action ("Press", "Toggle", "ShowMenu", "SetFocus").
const char* AccessibleActionName(TAccessibleAction action);

struct TAccessibleState {
  bool Focusable = false;
  bool Focused = false;
  bool Pressed = false;
  bool Checkable = false;
  bool Checked = false;
  bool Expandable = false;
  bool Expanded = false;
  bool HasPopup = false;
  bool Selectable = false;
  bool Selected = false;
  bool Invisible = false;  // hidden itself or below a hidden parent
  bool Offscreen = false;  // shown, but not where a person can see it (fmx/Seen.h)
  bool Disabled = false;
  bool ReadOnly = false;
  bool Editable = false;
  bool Active = false;  // a window that has the keyboard
};

struct TAccessibleValue {
  double Current = 0;
  double Minimum = 0;
  double Maximum = 0;
  double Step = 0;  // what one increase or decrease moves
  bool Settable = true;
};

struct TAccessibleInfo {
  TAccessibleRole Role = TAccessibleRole::None;
  std::string Name;
  std::string Description;
  TAccessibleState State;
  std::vector<TAccessibleAction> Actions;
  std::optional<TAccessibleValue> Value;
  // Whether the control exposes editable text (TControl::AccessibleText).
  bool HasText = false;

  bool Has(TAccessibleAction action) const;
  void Add(TAccessibleAction action);
  void Remove(TAccessibleAction action);
};

// Text, caret and selection of a text control; positions count characters
// (Unicode code points) from the start.
struct TAccessibleText {
  std::string Text;
  int Caret = 0;
  int SelStart = 0;
  int SelLength = 0;
};

// Implemented by a container that describes the parts below it.
class IAccessibleProvider {
 public:
  virtual ~IAccessibleProvider() = default;
  // Amends what `part` (this container or a control below it) reports;
  // `info` holds the part's own description already.
  virtual void DescribePart(const TControl& part, TAccessibleInfo& info) const = 0;
  // The accessible children of `part` in reading order; false keeps the
  // default (its child controls).
  virtual bool PartChildren(const TControl& part, std::vector<TControl*>& children) const = 0;
  // Where `part` stands in the accessible tree; false keeps the default
  // (the nearest exposed parent).
  virtual bool PartParent(const TControl& part, TFmxObject*& parent) const = 0;
  // Performs `action` on `part`; nullopt leaves it to the part itself.
  virtual std::optional<bool> DoPartAction(TControl& part, TAccessibleAction action) = 0;
};

// ---------------------------------------------------------------- the tree

// The description of a form (role Window) or of a control, amended by the
// nearest provider at or above it.
TAccessibleInfo AccessibleInfo(const TFmxObject& node);
// The exposed children of a form or control, in reading order.
std::vector<TControl*> AccessibleChildren(const TFmxObject& node);
// The exposed parent of a control: a control or its form; none when the
// control lies on no form.
TFmxObject* AccessibleParent(const TControl& control);
// Performs an action a screen reader asked for; false when the control
// does not offer it or cannot do it now.
bool PerformAccessibleAction(TControl& control, TAccessibleAction action);

// ---------------------------------------------------------------- changes

enum class TAccessibleEvent {
  Focus,
  NameChanged,
  ValueChanged,
  CheckedChanged,
  ExpandedChanged,
  PressedChanged,
  SelectedChanged,
  EnabledChanged,
  Shown,
  Hidden,
  ChildrenChanged,
  TextChanged,
  CaretMoved,
  TextSelectionChanged,
};

class IAccessibilityObserver {
 public:
  virtual ~IAccessibilityObserver() = default;
  virtual void AccessibleEvent(TControl& control, TAccessibleEvent event) = 0;
  // The control is being destroyed (still a whole TControl).
  virtual void ControlDestroyed(TControl& control) = 0;
};

namespace detail {
extern IAccessibilityObserver* accessibilityObserver;
}

// Installs the observer of every change (nullptr for none).
void SetAccessibilityObserver(IAccessibilityObserver* observer);

inline void NotifyAccessible(TControl& control, TAccessibleEvent event) {
  if (detail::accessibilityObserver) detail::accessibilityObserver->AccessibleEvent(control, event);
}

}  // namespace fmx
