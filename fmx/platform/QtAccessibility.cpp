/*
 * Exposes forms and their controls to screen readers through Qt's accessibility interfaces.
 * Registering a window lets WindowFactory give Qt a TWindowInterface for it; its controls get a
 * TControlInterface each, created on first request and kept by id in TObserver. Qt's queries are
 * answered from the live control each time, while actions and value changes are queued to the
 * event loop. In the other direction, change notices from the framework pass through TObserver and
 * Deliver to Qt, or to the event sink when one is set. Both directions depend on the Windows()
 * registry: for a window not in it, no interface is handed out.
 */
#include "fmx/platform/QtAccessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QGuiApplication>
#include <QPointer>
#include <unordered_map>

#include "fmx/Accessibility.h"
#include "fmx/Application.h"
#include "fmx/Control.h"
#include "fmx/Form.h"
#include "fmx/platform/QtAccessibleTerms.h"
#include "fmx/platform/QtAtSpiSignals.h"
#include "fmx/platform/QtCanvas.h"
#include "fmx/platform/QtWindow.h"

namespace fmx::platform {

namespace {

// While set, it receives the events in Qt's place, and they are sent even when QAccessible is
// inactive.
TAccessibilityEventSink eventSink = nullptr;

// The events are locals of the callers, so a sink must not keep the pointer after it returns.
void Deliver(QAccessibleEvent& e) {
  if (eventSink)
    eventSink(&e);
  else
    QAccessible::updateAccessibility(&e);
}

// ---------------------------------------------------------------- registry

std::unordered_map<const QWindow*, IFormWindowHost*>& Windows() {
  // Holds raw pointers, so a window has to be unregistered before it or its host is destroyed.
  static std::unordered_map<const QWindow*, IFormWindowHost*> windows;
  return windows;
}

// Null for an unregistered window and also for a host that is not a form.
TCustomForm* FormOf(const QWindow* window) {
  auto it = Windows().find(window);
  return it == Windows().end() ? nullptr : dynamic_cast<TCustomForm*>(it->second);
}

// Goes from a form, or from a control by way of its form, to the native window, and returns it
// only while it is registered. Null therefore also covers a control that is on no form; isValid,
// InterfaceOf and AccessibleEvent rely on this.
QWindow* WindowOf(const TFmxObject& node) {
  const TCustomForm* form = dynamic_cast<const TCustomForm*>(&node);
  if (!form) {
    auto* control = dynamic_cast<const TControl*>(&node);
    form = control ? control->Form() : nullptr;
  }
  if (!form) return nullptr;
  QWindow* window = NativeWindow(const_cast<TCustomForm*>(form)->Window());
  return window && Windows().count(window) ? window : nullptr;
}

QString ToQt(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Declared ahead because the interface classes call it, while its body needs TObserver, which
// follows them.
QAccessibleInterface* InterfaceOf(TFmxObject* node);

// Screen rectangle of a form-client rectangle.
QRect ScreenRect(const QWindow& window, const TRectF& r) {
  // Control rectangles are relative to the client area, so its global origin is added: with the
  // origin at (100, 50), a rectangle at (10, 20) lands at (110, 70) before PixelsOf makes it a
  // QRect.
  const QPointF origin = window.mapToGlobal(QPointF(0, 0));
  return PixelsOf(QRectF(origin.x() + r.Left, origin.y() + r.Top, r.Width(), r.Height()));
}

// The deepest of `children` whose screen rectangle holds a point.
QAccessibleInterface* ChildAt(const std::vector<TControl*>& children, int x, int y) {
  // Walks backwards, so that of overlapping siblings the later one in the list wins. Only this
  // level is tested; going further down takes a childAt call on the result.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    QAccessibleInterface* child = InterfaceOf(*it);
    if (child && !child->state().invisible && child->rect().contains(x, y)) return child;
  }
  return nullptr;
}

int IndexOf(const std::vector<TControl*>& children, const TControl* control) {
  for (size_t i = 0; i < children.size(); ++i)
    if (children[i] == control) return static_cast<int>(i);
  return -1;
}

// Runs a screen reader's request later, from the event loop: the request
// comes in the middle of Qt's own message handling, and what it sets off
// (a modal dialog, closing the window) must not run there.
template <class F>
void Later(F fn) {
  // fn runs after its caller has returned, so it must own what it captures. The callers capture a
  // weak reference and test it again, as the control may be gone by then.
  QMetaObject::invokeMethod(
      qApp, [fn = std::move(fn)]() mutable { Guarded(fn); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- a control

class TControlInterface final : public QAccessibleInterface,
                                public QAccessibleActionInterface,
                                public QAccessibleValueInterface,
                                public QAccessibleTextInterface {
 public:
  explicit TControlInterface(TControl& control) : control_(&control) {}

  TControl* Control() const { return control_.Get(); }
  // The text screen readers were last told about (for change events).
  QString& ReportedText() { return reported_; }

  // ---- QAccessibleInterface
  bool isValid() const override { return control_ && WindowOf(*control_.Get()); }
  // With no QObject to offer, the interface is known to Qt by the id it gets in
  // TObserver::Interface, and events are built from the interface itself.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return control_ ? WindowOf(*control_.Get()) : nullptr; }

  QAccessibleInterface* childAt(int x, int y) const override {
    return control_ ? ChildAt(AccessibleChildren(*control_.Get()), x, y) : nullptr;
  }
  // The accessible parent may be a control or the form; InterfaceOf handles both.
  QAccessibleInterface* parent() const override {
    return control_ ? InterfaceOf(AccessibleParent(*control_.Get())) : nullptr;
  }
  QAccessibleInterface* child(int index) const override {
    if (!control_ || index < 0) return nullptr;
    // The list is fetched anew on each call, so an index holds only while the children stay as
    // they are.
    std::vector<TControl*> children = AccessibleChildren(*control_.Get());
    return index < static_cast<int>(children.size()) ? InterfaceOf(children[size_t(index)])
                                                     : nullptr;
  }
  int childCount() const override {
    return control_ ? static_cast<int>(AccessibleChildren(*control_.Get()).size()) : 0;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // An interface of another class, such as a window's, gives null here and is reported as -1,
    // not a child.
    auto* c = dynamic_cast<const TControlInterface*>(child);
    return control_ && c ? IndexOf(AccessibleChildren(*control_.Get()), c->Control()) : -1;
  }

  QString text(QAccessible::Text t) const override {
    if (!control_) return {};
    TAccessibleInfo info = AccessibleInfo(*control_.Get());
    switch (t) {
      case QAccessible::Name:
        return ToQt(info.Name);
      case QAccessible::Description:
        return ToQt(info.Description);
      case QAccessible::Value: {
        TAccessibleText text;
        // Text comes before the number: a control that has both reports its text.
        if (control_->AccessibleText(text)) return ToQt(text.Text);
        if (info.Value) return QString::number(info.Value->Current);
        return {};
      }
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    QWindow* w = window();
    // A non-null window implies that the control still exists, so control_ can be used without a
    // test of its own.
    return w ? ScreenRect(*w, control_->AbsoluteRect()) : QRect();
  }
  QAccessible::Role role() const override {
    return control_ ? QtRole(AccessibleInfo(*control_.Get()).Role) : QAccessible::NoRole;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!control_) {
      // A default state would describe a usable, enabled control, so one that is gone has to be
      // marked invalid.
      s.invalid = true;
      return s;
    }
    return QtState(AccessibleInfo(*control_.Get()).State);
  }

  // Offers an interface only when the control has something to serve it with. The static_cast
  // matters: the class has several bases at different addresses, and Qt casts the void pointer
  // straight back to the requested one, so passing plain `this` would give it the wrong subobject.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (!control_) return nullptr;
    TAccessibleInfo info = AccessibleInfo(*control_.Get());
    switch (type) {
      case QAccessible::ActionInterface:
        return info.Actions.empty() ? nullptr : static_cast<QAccessibleActionInterface*>(this);
      case QAccessible::ValueInterface:
        return info.Value ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
      case QAccessible::TextInterface:
        return info.HasText ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
      default:
        return nullptr;
    }
  }

  // ---- QAccessibleActionInterface
  QStringList actionNames() const override {
    QStringList names;
    if (!control_) return names;
    for (TAccessibleAction a : AccessibleInfo(*control_.Get()).Actions) names << QtActionName(a);
    return names;
  }
  void doAction(const QString& name) override {
    if (!control_) return;
    // The name is matched against the actions the control offers now; one it does not offer is
    // ignored.
    for (TAccessibleAction a : AccessibleInfo(*control_.Get()).Actions) {
      if (QtActionName(a) != name) continue;
      Later([control = control_, a] {
        if (TControl* c = control.Get()) PerformAccessibleAction(*c, a);
      });
      return;
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // ---- QAccessibleValueInterface
  QVariant currentValue() const override { return ValuePart(&TAccessibleValue::Current); }
  // The number is not checked against the minimum and maximum here; it reaches SetAccessibleValue
  // as given.
  void setCurrentValue(const QVariant& value) override {
    if (!control_) return;
    const double v = value.toDouble();
    Later([control = control_, v] {
      if (TControl* c = control.Get()) c->SetAccessibleValue(v);
    });
  }
  QVariant maximumValue() const override { return ValuePart(&TAccessibleValue::Maximum); }
  QVariant minimumValue() const override { return ValuePart(&TAccessibleValue::Minimum); }
  QVariant minimumStepSize() const override { return ValuePart(&TAccessibleValue::Step); }

  // ---- QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = -1;
    TAccessibleText t;
    // There is at most one selection, index 0. For any other index, or without a selection, both
    // offsets stay at -1.
    if (selectionIndex != 0 || !Text(t) || t.SelLength == 0) return;
    // Qt counts in UTF-16 units, where a surrogate pair takes two, and the control counts in its
    // own characters. Start and length are therefore added before the conversion: with SelStart 2
    // and SelLength 3, the end is character 5 converted, not the converted start plus 3.
    const QString s = ToQt(t.Text);
    *startOffset = Utf16Offset(s, t.SelStart);
    *endOffset = Utf16Offset(s, t.SelStart + t.SelLength);
  }
  int selectionCount() const override {
    TAccessibleText t;
    return Text(t) && t.SelLength > 0 ? 1 : 0;
  }
  // As there is a single selection, adding one replaces the current one.
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  // Collapses the selection to the caret, since a selection that starts and ends there is empty.
  void removeSelection(int) override { setCursorPosition(cursorPosition()); }
  // Passed to the control at once, not queued as actions and values are. The offsets are converted
  // back to the control's characters against its current text.
  void setSelection(int, int startOffset, int endOffset) override {
    TAccessibleText t;
    if (!Text(t)) return;
    const QString s = ToQt(t.Text);
    control_->SetAccessibleSelection(CharacterOffset(s, startOffset),
                                     CharacterOffset(s, endOffset));
  }
  int cursorPosition() const override {
    TAccessibleText t;
    return Text(t) ? Utf16Offset(ToQt(t.Text), t.Caret) : 0;
  }
  void setCursorPosition(int position) override { setSelection(0, position, position); }
  QString text(int startOffset, int endOffset) const override {
    TAccessibleText t;
    if (!Text(t)) return {};
    const QString s = ToQt(t.Text);
    // The end is clamped to the already clamped start, so the length cannot be negative. With 5
    // units of text, (3, 10) gives the 2 units from 3, and (4, 2) becomes (4, 4), an empty string.
    startOffset = std::clamp(startOffset, 0, static_cast<int>(s.size()));
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(s.size()));
    return s.mid(startOffset, endOffset - startOffset);
  }
  // Counts UTF-16 units, to agree with the offsets the other methods give and take.
  int characterCount() const override {
    TAccessibleText t;
    return Text(t) ? static_cast<int>(ToQt(t.Text).size()) : 0;
  }
  // Positions of single characters are not worked out, so the whole control stands for each of
  // them.
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // Reports the whole text as one run without attributes, whatever offset is asked about.
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  // `part` selects the field to read; a control without a numeric value gives an invalid QVariant,
  // not 0.
  QVariant ValuePart(double TAccessibleValue::*part) const {
    if (!control_) return {};
    std::optional<TAccessibleValue> v = AccessibleInfo(*control_.Get()).Value;
    return v ? QVariant((*v).*part) : QVariant();
  }
  // `t` is to be used only when this returns true; false covers both a destroyed control and one
  // without text.
  bool Text(TAccessibleText& t) const { return control_ && control_->AccessibleText(t); }

  // Weak, because the interface does not own the control and may be asked after it is gone.
  // Methods test it before use, directly or through window() or Text().
  TWeak<TControl> control_;
  QString reported_;
};

// ---------------------------------------------------------------- a form's window

class TWindowInterface final : public QAccessibleObject {
 public:
  explicit TWindowInterface(QWindow* window) : QAccessibleObject(window) {}

  // Looked up on every call instead of stored, so the interface turns invalid as soon as the
  // window is unregistered, even while the QWindow lives on.
  TCustomForm* Form() const { return FormOf(Window()); }
  // QAccessibleObject returns a null object once the window is destroyed; Form() is then null as
  // well.
  QWindow* Window() const { return qobject_cast<QWindow*>(object()); }

  bool isValid() const override { return QAccessibleObject::isValid() && Form(); }
  QWindow* window() const override { return Window(); }

  QAccessibleInterface* parent() const override {
    // Form windows sit directly below the application, the root of the accessible tree.
    return QAccessible::queryAccessibleInterface(qApp);
  }
  QAccessibleInterface* child(int index) const override {
    TCustomForm* form = Form();
    if (!form || index < 0) return nullptr;
    std::vector<TControl*> children = AccessibleChildren(*form);
    return index < static_cast<int>(children.size()) ? InterfaceOf(children[size_t(index)])
                                                     : nullptr;
  }
  int childCount() const override {
    TCustomForm* form = Form();
    return form ? static_cast<int>(AccessibleChildren(*form).size()) : 0;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    auto* c = dynamic_cast<const TControlInterface*>(child);
    TCustomForm* form = Form();
    return form && c ? IndexOf(AccessibleChildren(*form), c->Control()) : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    TCustomForm* form = Form();
    return form ? ChildAt(AccessibleChildren(*form), x, y) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    TCustomForm* form = Form();
    TControl* focused = form ? form->Focused() : nullptr;
    return focused ? InterfaceOf(focused) : nullptr;
  }

  QString text(QAccessible::Text t) const override {
    TCustomForm* form = Form();
    if (!form || t != QAccessible::Name) return {};
    return ToQt(AccessibleInfo(*form).Name);
  }
  QRect rect() const override {
    QWindow* w = Window();
    // The client area without its frame, measured from the same origin that ScreenRect adds for
    // the controls.
    return w ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) : QRect();
  }
  QAccessible::Role role() const override {
    TCustomForm* form = Form();
    return form ? QtRole(AccessibleInfo(*form).Role) : QAccessible::Window;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    QWindow* w = Window();
    if (!w || !Form()) {
      s.invalid = true;
      return s;
    }
    s.invisible = !w->isVisible();
    s.active = w->isActive();
    s.focusable = true;
    s.focused = w->isActive();
    s.movable = true;
    s.sizeable = true;
    return s;
  }
};

// ---------------------------------------------------------------- changes

// Sends the framework's change notices on to Qt, which passes them to the
// screen reader. Installed once Qt has asked for a form's window.
class TObserver final : public IAccessibilityObserver {
 public:
  // A single instance, so that the factory and InterfaceOf share one table of ids.
  static TObserver& Instance() {
    static TObserver observer;
    return observer;
  }

  QAccessibleInterface* Interface(TControl& control) {
    auto it = ids_.find(&control);
    if (it != ids_.end()) {
      // Qt owns registered interfaces and may have deleted this one, so the id is looked up again,
      // and an id Qt no longer knows is replaced by a new interface.
      if (QAccessibleInterface* known = QAccessible::accessibleInterface(it->second)) return known;
      ids_.erase(it);
    }
    auto* created = new TControlInterface(control);
    ids_[&control] = QAccessible::registerAccessibleInterface(created);
    return created;
  }

  void ControlDestroyed(TControl& control) override {
    auto it = ids_.find(&control);
    if (it == ids_.end()) return;
    const QAccessible::Id id = it->second;
    // The entry has to go with the control: a later control at the same address would otherwise be
    // given the old one's interface. The id is copied first because erasing invalidates the
    // iterator.
    ids_.erase(it);
    QAccessible::deleteAccessibleInterface(id);
  }

  void AccessibleEvent(TControl& control, TAccessibleEvent event) override {
    // Stops early when nobody listens or the window is not registered, which also avoids creating
    // interfaces nobody asked for.
    if (!(eventSink || QAccessible::isActive()) || !WindowOf(control)) return;
    // Handled before the role test below, so that a control without a role still has the change
    // reported on its parent.
    if (event == TAccessibleEvent::ChildrenChanged) {
      // The control moved: its new parent's children changed.
      if (QAccessibleInterface* parent = InterfaceOf(AccessibleParent(control))) {
        QAccessibleEvent e(parent, QAccessible::ObjectReorder);
        Deliver(e);
      }
      return;
    }
    const TAccessibleInfo info = AccessibleInfo(control);
    if (info.Role == TAccessibleRole::None) return;
    QAccessibleInterface* iface = Interface(control);
    switch (event) {
      case TAccessibleEvent::Focus:
        Send(iface, QAccessible::Focus);
        break;
      case TAccessibleEvent::NameChanged:
#if QT_CONFIG(accessibility_atspi_bridge)
        // True means the change has been signalled directly, so Qt's event is sent only otherwise.
        if (SendAtSpiSignal(*iface, TAtSpiChange::Name)) break;
#endif
        Send(iface, QAccessible::NameChanged);
        break;
      case TAccessibleEvent::ValueChanged:
        // A value notice from a control without a numeric value is dropped.
        if (info.Value) {
          QAccessibleValueChangeEvent e(iface, info.Value->Current);
          Deliver(e);
        }
        break;
      case TAccessibleEvent::CheckedChanged:
      case TAccessibleEvent::ExpandedChanged:
      case TAccessibleEvent::PressedChanged:
      case TAccessibleEvent::SelectedChanged:
      case TAccessibleEvent::EnabledChanged:
        SendStateChange(iface, event);
        break;
      case TAccessibleEvent::Shown:
        Send(iface, QAccessible::ObjectShow);
        // A popup menu gets a second event after the general one; Hidden does the same with the
        // end of the menu.
        if (info.Role == TAccessibleRole::PopupMenu) Send(iface, QAccessible::PopupMenuStart);
        break;
      case TAccessibleEvent::Hidden:
        Send(iface, QAccessible::ObjectHide);
        if (info.Role == TAccessibleRole::PopupMenu) Send(iface, QAccessible::PopupMenuEnd);
        break;
      case TAccessibleEvent::TextChanged: {
        TAccessibleText t;
        if (!control.AccessibleText(t)) break;
        // The cast holds because Interface registers nothing but TControlInterface objects in
        // ids_.
        auto* ci = static_cast<TControlInterface*>(iface);
        const QString now = ToQt(t.Text);
        if (now == ci->ReportedText()) break;
        // The whole text counts as replaced from offset 0: going from "ab" to "abc" is sent as
        // "ab" removed and "abc" inserted.
        QAccessibleTextUpdateEvent e(iface, 0, ci->ReportedText(), now);
        // The event already has its copy of the old text. Updating before Deliver keeps a notice
        // raised during delivery from sending the same change again.
        ci->ReportedText() = now;
        Deliver(e);
        break;
      }
      case TAccessibleEvent::CaretMoved: {
        TAccessibleText t;
        if (!control.AccessibleText(t)) break;
        QAccessibleTextCursorEvent e(iface, Utf16Offset(ToQt(t.Text), t.Caret));
        Deliver(e);
        break;
      }
      case TAccessibleEvent::TextSelectionChanged: {
        TAccessibleText t;
        if (!control.AccessibleText(t)) break;
        const QString s = ToQt(t.Text);
        QAccessibleTextSelectionEvent e(iface, Utf16Offset(s, t.SelStart),
                                        Utf16Offset(s, t.SelStart + t.SelLength));
        Deliver(e);
        break;
      }
      case TAccessibleEvent::ChildrenChanged:
        // Already dealt with above, before the switch; the case only completes the list.
        break;
    }
  }

 private:
  static void Send(QAccessibleInterface* iface, QAccessible::Event type) {
    QAccessibleEvent e(iface, type);
    Deliver(e);
  }
  // A state-change notice marks the one state it is about as changed.
  static void SendStateChange(QAccessibleInterface* iface, TAccessibleEvent event) {
#if QT_CONFIG(accessibility_atspi_bridge)
    // The pressed state is the pointer's press, which AT-SPI readers would
    // speak as a toggle button's state on every click: left to Qt, which
    // does not pass it on there.
    if (event == TAccessibleEvent::ExpandedChanged &&
        SendAtSpiSignal(*iface, TAtSpiChange::Expanded))
      return;
#endif
    // The flags say which state changed, not its new value: unchecking a box also sets `checked`
    // here, and the reader takes the actual value from state().
    QAccessible::State changed;
    changed.checked = event == TAccessibleEvent::CheckedChanged;
    changed.expanded = event == TAccessibleEvent::ExpandedChanged;
    changed.pressed = event == TAccessibleEvent::PressedChanged;
    changed.selected = event == TAccessibleEvent::SelectedChanged;
    // Qt has a disabled state but no enabled one, so a change either way is marked on it.
    changed.disabled = event == TAccessibleEvent::EnabledChanged;
    QAccessibleStateChangeEvent e(iface, changed);
    Deliver(e);
  }

  std::unordered_map<const TControl*, QAccessible::Id> ids_;
};

QAccessibleInterface* InterfaceOf(TFmxObject* node) {
  if (!node || !WindowOf(*node)) return nullptr;
  // For a form, Qt is asked for the window's interface, which WindowFactory creates on the first
  // request.
  if (auto* form = dynamic_cast<TCustomForm*>(node))
    return QAccessible::queryAccessibleInterface(NativeWindow(form->Window()));
  // WindowOf finds a window only for forms and controls, so a node that is not a form must be a
  // TControl here.
  return TObserver::Instance().Interface(*static_cast<TControl*>(node));
}

QAccessibleInterface* WindowFactory(const QString&, QObject* object) {
  auto* window = qobject_cast<QWindow*>(object);
  // Null leaves the object to Qt's other factories, so windows that are not forms keep their usual
  // interface.
  if (!window || !FormOf(window)) return nullptr;
  // From now on changes matter to someone.
  SetAccessibilityObserver(&TObserver::Instance());
  // Qt takes ownership of the interface and keeps it for later queries.
  return new TWindowInterface(window);
}

// Tells screen readers that the form's window is the active one (Qt sends
// the window's activation and its active state), then which control has
// the focus.
void AnnounceActive(QWindow& window) {
  // TAnnounceOnConnect calls this for each registered window, so the inactive ones have to be
  // passed over here.
  if (!window.isActive()) return;
  QAccessible::State active;
  active.active = true;
  QAccessibleStateChangeEvent e(&window, active);
  Deliver(e);
  AnnounceFocusOf(window);
}

// Qt sets its bridge up when first asked (ConnectScreenReaders, or the
// window's first activation) and turns it on once it has connected to the
// accessibility bus. What happened before, such as the window's activation,
// reached no screen reader: once the bridge is on, the active window is
// announced again.
class TAnnounceOnConnect final : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (!active) return;
    // Qt tells observers before its bridge is ready to send.
    QMetaObject::invokeMethod(
        qApp,
        [] {
          // The registry is read when the queued call runs, so windows unregistered in the
          // meantime are not touched.
          for (const auto& [window, host] : Windows())
            AnnounceActive(*const_cast<QWindow*>(window));
        },
        Qt::QueuedConnection);
  }
};

}  // namespace

void RegisterAccessibleWindow(QWindow& window, IFormWindowHost& host) {
  static TAnnounceOnConnect announce;
  // The initialiser of a static runs once, so the factory and the observer are installed with the
  // first window only. `announce` is static too, because Qt keeps its address.
  static const bool installed = [] {
    QAccessible::installFactory(&WindowFactory);
    QAccessible::installActivationObserver(&announce);
    return true;
  }();
  (void)installed;
  // Registering a window again replaces its host.
  Windows()[&window] = &host;
}

void ConnectScreenReaders() {
  // Asking makes Qt set up its bridge to the accessibility bus, as a widget
  // application does on its first event; the bridge itself turns on only
  // when the session has a screen reader.
  (void)QAccessible::isActive();
}

// The window is the context of the queued call, so Qt drops the call if the window is destroyed
// first and the raw pointer is not used. AnnounceFocusOf checks again that the window is still
// active.
void AnnounceActivatedWindow(QWindow& window) {
  // After Qt's own activation events for the window (they follow this one).
  QMetaObject::invokeMethod(
      &window, [w = &window] { AnnounceFocusOf(*w); }, Qt::QueuedConnection);
}

void AnnounceFocusOf(QWindow& window) {
  TCustomForm* form = FormOf(&window);
  if (!form || !window.isActive() || !(eventSink || QAccessible::isActive())) return;
  TControl* focused = form->Focused();
  // Goes through AccessibleInterfaceOf, so a focused control whose role is None causes no event.
  if (QAccessibleInterface* iface = focused ? AccessibleInterfaceOf(*focused) : nullptr) {
    QAccessibleEvent e(iface, QAccessible::Focus);
    Deliver(e);
  }
}

// From here on the window's interface and those of its controls report themselves invalid, and
// change notices from the controls are dropped. Call it while the window and its host still exist.
void UnregisterAccessibleWindow(QWindow& window) {
  Windows().erase(&window);
}

void AnnounceShownWindow(QWindow& window) {
  TCustomForm* form = FormOf(&window);
  // Only forms with the Alert role are announced on being shown; the others send nothing here.
  if (!form || form->AccessibleRole() != TAccessibleRole::Alert) return;
  if (!(eventSink || QAccessible::isActive())) return;
  QAccessibleEvent e(&window, QAccessible::Alert);
  Deliver(e);
}

// A null sink sends the events to Qt again.
void SetAccessibilityEventSink(TAccessibilityEventSink sink) {
  eventSink = sink;
}

QAccessibleInterface* AccessibleRootOf(QWindow& window) {
  // The registry is checked first, because Qt could also return an interface for a window that is
  // not a form's.
  return FormOf(&window) ? QAccessible::queryAccessibleInterface(&window) : nullptr;
}

QAccessibleInterface* AccessibleInterfaceOf(TControl& control) {
  if (!WindowOf(control)) return nullptr;
  // Unlike InterfaceOf, which serves any control in a registered window, this gives null for a
  // control whose role is None.
  return AccessibleInfo(control).Role == TAccessibleRole::None ? nullptr : InterfaceOf(&control);
}

}  // namespace fmx::platform
