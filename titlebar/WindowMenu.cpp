/*
 * Builds and runs the window's menu, a panel that is made at the first Open that needs it and then
 * shown or hidden. A right click on the caption, or the keys, lead to Open; a click, a key or a
 * screen reader's press goes through Choose, which closes the panel before Run does the command.
 * Move and Size chosen by keys start a key mode that outlasts the panel and lets the arrows steer
 * the window. Panel and key mode use the same press observer on the form, so Open ends both before
 * it registers the observer again.
 */
#include "titlebar/WindowMenu.h"

#include <algorithm>
#include <cmath>

#include "fmx/Keys.h"
#include "fmx/Platform.h"
#include "titlebar/CaptionButton.h"

using namespace fmx;

namespace {

constexpr float kPanelWidth = 150;
constexpr float kItemHeight = 32;
constexpr float kPanelPadding = 2;
// How far one arrow key moves or sizes the window.
constexpr int kKeyStep = 10;
constexpr float kDisabledOpacity = 0.4f;

}  // namespace

// The glyphs are the caption buttons' own (Webdings): minimize, maximize,
// restore, close.
const TWindowMenu::TEntry TWindowMenu::kEntries[6] = {
    {TCommand::Restore, "还原", kRestoreGlyph},
    {TCommand::Move, "移动", ""},
    {TCommand::Size, "大小", ""},
    {TCommand::Minimize, "最小化", kMinimizeGlyph},
    {TCommand::Maximize, "最大化", kMaximizeGlyph},
    {TCommand::Close, "关闭", kCloseGlyph},
};

// Makes no controls yet. The destructor still calls the form, so the form must outlive this
// object, and the brushes in the look are read again at each Highlight, so they must last as long
// as the menu is used.
TWindowMenu::TWindowMenu(TCustomForm& form, TControl& holder, const TControl& strip,
                         const TLook& look, const TGlyphs& glyphs)
    : form_(form), holder_(holder), strip_(strip), look_(look), glyphs_(glyphs) {}

TWindowMenu::~TWindowMenu() {
  // An open panel or a running key mode may have left FormPress registered, and the form must not
  // call it once this object is gone.
  form_.RemovePressObserver(TNotifyEvent(this, &TWindowMenu::FormPress));
  // The focus may rest on an item, which goes with the panel.
  panel_.reset();
}

// ---------------------------------------------------------------- the caption

void TWindowMenu::CaptionPressed(TMouseButton button, TPointF at) {
  // A press of another button in between cancels the pending right click.
  if (button == TMouseButton::mbRight)
    rightPress_ = at;
  else
    rightPress_.reset();
}

void TWindowMenu::CaptionMoved(TPointF at) {
  if (!rightPress_) return;
  // The same drag as the strip's: where the window places itself any move
  // of the pointer moves it; elsewhere the window system takes the move
  // once the pointer has gone the drag distance.
  const float travelled = std::fabs(at.X - rightPress_->X) + std::fabs(at.Y - rightPress_->Y);
  const bool movesItself = form_.WindowState() == TWindowState::wsNormal &&
                           form_.Window().CanSetPosition() && travelled > 0;
  // The distance is the sum of both axes: 3 right and 2 down count as 5. A press once forgotten
  // stays forgotten even if the pointer comes back, and its release opens nothing.
  if (movesItself || travelled >= static_cast<float>(platform::StartDragDistance()))
    rightPress_.reset();
}

void TWindowMenu::CaptionReleased(TMouseButton button, TPointF at) {
  // Worked out before the reset, since the release of whichever button clears the press.
  const bool open = button == TMouseButton::mbRight && rightPress_;
  rightPress_.reset();
  if (open) Open(at, false);
}

void TWindowMenu::OpenFromKeys() {
  const TRectF strip = strip_.AbsoluteRect();
  Open({strip.Left, strip.Bottom}, true);
}

// ---------------------------------------------------------------- opening and closing

void TWindowMenu::Open(TPointF at, bool byKeys) {
  // Each of these drops the press observer as it ends its state, so the registration further down
  // is the only one.
  EndKeyMode();
  Close();
  if (form_.Window().ShowSystemMenu(at)) return;
  // Build appends to items_, so it must run only once.
  if (!panel_) Build(look_);
  // Must be set before Refresh, because Enabled reads it for Move and Size.
  openedByKeys_ = byKeys;
  // Noted before Step can put the focus on an item, so that Close can give it back.
  if (!panel_->Visible()) focusBefore_ = form_.Focused();
  Refresh();
  Place(at);
  panel_->SetVisible(true);
  form_.AddPressObserver(TNotifyEvent(this, &TWindowMenu::FormPress));
  // From the keys the first enabled item is highlighted at once; with the pointer nothing is until
  // it enters an item.
  if (byKeys) Step(+1);
}

void TWindowMenu::Close() {
  if (!IsOpen()) return;
  Highlight(nullptr);
  panel_->SetVisible(false);
  // A key mode needs the observer for itself and removes it in EndKeyMode.
  if (!keyMode_) form_.RemovePressObserver(TNotifyEvent(this, &TWindowMenu::FormPress));
  // The focus goes back where it was if the menu had it.
  const TControl* focused = form_.Focused();
  // Focus that has already gone outside the panel is left alone. Without an earlier control to
  // return to, the focus is cleared rather than left on a hidden item.
  if (focused && focused->ParentControl() == panel_.get()) {
    if (TControl* before = focusBefore_.Get())
      form_.SetFocused(before);
    else
      form_.SetFocused(nullptr);
  }
  focusBefore_.Reset();
}

bool TWindowMenu::IsOpen() const {
  return panel_ && panel_->Visible();
}

void TWindowMenu::Build(const TLook& look) {
  // The panel has no owner because panel_ owns it. It owns the items and they own their labels, so
  // the pointers in items_ are good only as long as panel_ is.
  panel_ = std::make_unique<TRectangle>(nullptr);
  TRectangle& panel = *panel_;
  panel.SetVisible(false);
  panel.SetHitTest(true);
  panel.Padding().SetAll(kPanelPadding);
  if (look.Panel) {
    panel.Fill().Assign(look.Panel->Fill());
    panel.Stroke().Assign(look.Panel->Stroke());
  }
  // Six entries give 6 * 32 + 2 * 2 = 196 in height; each item is 150 - 2 * 2 = 146 wide.
  panel.SetSize(kPanelWidth, kItemHeight * std::size(kEntries) + 2 * kPanelPadding);
  // The rows start at 2, 34, 66 and so on, the last at 162.
  float y = kPanelPadding;
  for (const TEntry& entry : kEntries) {
    auto* item = new TRectangle(&panel);
    item->SetParent(&panel);
    item->SetAlign(TAlignLayout::Top);
    item->SetBounds(kPanelPadding, y, kPanelWidth - 2 * kPanelPadding, kItemHeight);
    y += kItemHeight;
    item->Padding().SetAll(3);
    item->SetHitTest(true);
    // Highlight gives an item the focus, so it must be able to take it, though it is no tab stop.
    item->SetCanFocus(true);
    item->SetTabStop(false);
    item->SetPressFocus(false);
    item->OnMouseEnter = TNotifyEvent(this, &TWindowMenu::ItemEnter);
    item->OnMouseLeave = TNotifyEvent(this, &TWindowMenu::ItemLeave);
    item->OnMouseDown = TMouseEvent(this, &TWindowMenu::ItemDown);
    item->OnClick = TNotifyEvent(this, &TWindowMenu::ItemClick);

    auto* glyph = new TLabel(item);
    glyph->SetParent(item);
    glyph->SetAlign(TAlignLayout::MostLeft);
    glyph->SetAutoSize(false);
    glyph->SetWidth(26);
    glyph->Margins().SetRight(9);
    // Only what is listed here comes from the style, so the family, size and colour set below take
    // effect. The caption further down leaves family and size to the style and sets just its
    // colour.
    glyph->SetStyledSettings(TStyledSettings::Of(TStyledSettings::Style));
    glyph->TextSettings().SetFamily("Webdings");
    glyph->TextSettings().SetSize(16);
    glyph->TextSettings().SetFontColor(TAlphaColors::White);
    glyph->TextSettings().SetHorzAlign(TTextAlign::Center);
    glyph->SetText(entry.Glyph);
    // With both labels out of hit testing, the item gets the enter, press and click over its whole
    // face.
    glyph->SetHitTest(false);
    glyph->SetLocked(true);

    auto* caption = new TLabel(item);
    caption->SetParent(item);
    caption->SetAlign(TAlignLayout::Client);
    caption->SetStyledSettings(TStyledSettings::Of(TStyledSettings::Family | TStyledSettings::Size |
                                                   TStyledSettings::Style));
    caption->TextSettings().SetFontColor(TAlphaColors::White);
    caption->SetText(entry.Caption);
    caption->SetHitTest(false);
    caption->SetLocked(true);
    // An item's index here equals its row in kEntries; Refresh, Step and CommandOf rely on that.
    items_.push_back(item);
  }
  Highlight(nullptr);
  // Joined to the holder last, complete and still hidden.
  panel.SetParent(&holder_);
}

// Shows each item enabled or not for the window as it is now.
void TWindowMenu::Refresh() {
  for (size_t i = 0; i < items_.size(); ++i) {
    const bool enabled = Enabled(kEntries[i].Command);
    items_[i]->SetEnabled(enabled);
    // The parts are dimmed and not the item, so its background keeps full strength.
    for (TFmxObject* child : items_[i]->Children())
      if (TControl* part = child->AsControl()) part->SetOpacity(enabled ? 1 : kDisabledOpacity);
  }
}

// At the point, kept inside the window.
void TWindowMenu::Place(TPointF at) {
  const float w = panel_->Width();
  const float h = panel_->Height();
  // With a client width of 800, a point at 700 becomes 650, where the 150 wide panel just fits. In
  // a window narrower than the panel the limit is negative and the outer max brings it to 0, so
  // the left and top edges stay in view.
  at.X = std::max(0.f, std::min(at.X, static_cast<float>(form_.ClientWidth()) - w));
  at.Y = std::max(0.f, std::min(at.Y, static_cast<float>(form_.ClientHeight()) - h));
  // The point came in form coordinates, while the panel's position counts from its parent.
  const TPointF local = holder_.AbsoluteToLocal(at);
  panel_->Position().SetX(local.X);
  panel_->Position().SetY(local.Y);
  panel_->BringToFront();
}

bool TWindowMenu::Enabled(TCommand command) const {
  // Asked again at each step, hover and choice, so a window state that changes while the menu is
  // open counts at once, even before the next Refresh.
  const bool normal = form_.WindowState() == TWindowState::wsNormal;
  switch (command) {
    case TCommand::Restore:
      return !normal;
    case TCommand::Move:
    case TCommand::Size:
      // From the keys only a window that places itself can follow them.
      return normal && (!openedByKeys_ || form_.Window().CanSetPosition());
    case TCommand::Maximize:
      return normal && form_.Window().Honours(TWindowState::wsMaximized);
    case TCommand::Minimize:
      return form_.Window().Honours(TWindowState::wsMinimized);
    case TCommand::Close:
      return true;
  }
  return false;
}

TRectangle* TWindowMenu::Item(TCommand command) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (kEntries[i].Command == command) return items_[i];
  return nullptr;
}

std::optional<TWindowMenu::TCommand> TWindowMenu::CommandOf(const TControl& item) const {
  // Compares addresses only. The empty result for a control that is no item also serves Describe,
  // Children and Action as the test whether a part belongs to this menu.
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == &item) return kEntries[i].Command;
  return std::nullopt;
}

// ---------------------------------------------------------------- highlight

void TWindowMenu::Highlight(TRectangle* item) {
  // Repaints all items, so at most one looks highlighted; null clears them all. A brush missing
  // from the look leaves that side of the item as it is.
  for (TRectangle* each : items_) {
    const bool on = each == item;
    const TBrush* fill = on ? look_.HighlightFill : look_.StandardFill;
    const TStrokeBrush* stroke = on ? look_.HighlightStroke : look_.StandardStroke;
    if (fill) each->Fill().Assign(*fill);
    if (stroke) each->Stroke().Assign(*stroke);
  }
  // Clearing the highlight does not move the focus, so Close can still find it in the panel and
  // hand it back.
  highlighted_ = item;
  // The highlighted item has the focus, so screen readers follow it.
  if (item) form_.SetFocused(item);
}

void TWindowMenu::Step(int step) {
  std::vector<TRectangle*> enabled;
  for (size_t i = 0; i < items_.size(); ++i)
    if (Enabled(kEntries[i].Command)) enabled.push_back(items_[i]);
  if (enabled.empty()) return;
  const int n = static_cast<int>(enabled.size());
  // Moves among the enabled items and wraps round. With three of them, +1 from index 2 gives (2 +
  // 1 + 3) % 3 = 0 and -1 from 0 gives (0 - 1 + 3) % 3 = 2; the added n is needed because % keeps
  // the sign. Without a highlight, or when the highlighted item is no longer enabled, a step down
  // takes the first and a step up the last.
  const auto it = std::find(enabled.begin(), enabled.end(), highlighted_.Get());
  const int i = it == enabled.end() ? (step > 0 ? 0 : n - 1)
                                    : (static_cast<int>(it - enabled.begin()) + step % n + n) % n;
  Highlight(enabled[static_cast<size_t>(i)]);
}

// ---------------------------------------------------------------- keys

bool TWindowMenu::IsMenuKey(int key, TShiftState shift) {
  return key == vkSpace && shift.Has(TShiftState::ssAlt) && !shift.Has(TShiftState::ssCtrl) &&
         !shift.Has(TShiftState::ssShift);
}

bool TWindowMenu::Key(int key, TShiftState /*shift*/) {
  // Comes before the IsOpen test because the panel is already closed during a key mode. The result
  // tells whether the key was used up.
  if (keyMode_) return KeyModeKey(key);
  if (!IsOpen()) return false;
  switch (key) {
    case vkDown:
      Step(+1);
      return true;
    case vkUp:
      Step(-1);
      return true;
    case vkHome:
      // Without a highlight Step starts from the end it comes from, here the first enabled item;
      // vkEnd gets the last the same way.
      Highlight(nullptr);
      Step(+1);
      return true;
    case vkEnd:
      Highlight(nullptr);
      Step(-1);
      return true;
    case vkReturn:
    case vkSpace:
      if (TRectangle* item = highlighted_.Get()) Choose(*item, true);
      return true;
    case vkEscape:
      Close();
      return true;
    case vkTab:
    case vkMenu:
    case vkF10:
      // The menu closes and the key goes on: the focus moves, or the menu
      // bar takes the keys.
      Close();
      return false;
    // Keys without a meaning here are still used up while the menu is open.
    default:
      return true;
  }
}

bool TWindowMenu::KeyModeKey(int key) {
  // Key calls this only while keyMode_ is set. The reference is good just until EndKeyMode empties
  // it.
  TKeyMode& mode = *keyMode_;
  const bool move = mode.Command == TCommand::Move;
  int dx = 0;
  int dy = 0;
  switch (key) {
    case vkLeft:
      dx = -kKeyStep;
      break;
    case vkRight:
      dx = kKeyStep;
      break;
    case vkUp:
      dy = -kKeyStep;
      break;
    case vkDown:
      dy = kKeyStep;
      break;
    case vkReturn:
      EndKeyMode();
      return true;
    case vkEscape: {
      // A copy, since EndKeyMode destroys what mode refers to and the starting values are needed
      // after it.
      const TKeyMode start = mode;
      EndKeyMode();
      if (move) {
        form_.SetLeft(start.Left);
        form_.SetTop(start.Top);
      } else {
        form_.SetClientSize(start.Width, start.Height);
      }
      return true;
    }
    default:
      return true;
  }
  if (move) {
    form_.SetLeft(form_.Left() + dx);
    form_.SetTop(form_.Top() + dy);
  } else {
    // The arrows change width and height, never below the form's minimum width or a height of 1:
    // at height 8, Up gives max(1, 8 - 10) = 1.
    form_.SetClientSize(std::max(form_.MinClientWidth(), form_.ClientWidth() + dx),
                        std::max(1, form_.ClientHeight() + dy));
  }
  return true;
}

void TWindowMenu::EndKeyMode() {
  // Leaves the window where it stands; only Escape puts the starting values back. Without a key
  // mode it does nothing.
  if (!keyMode_) return;
  keyMode_.reset();
  form_.RemovePressObserver(TNotifyEvent(this, &TWindowMenu::FormPress));
}

// ---------------------------------------------------------------- commands

void TWindowMenu::Choose(TRectangle& item, bool byKeys) {
  const std::optional<TCommand> command = CommandOf(item);
  if (!command || !Enabled(*command)) return;
  // Closing comes first because Run may destroy this object, after which no member may be touched.
  // It also removes the press observer before a key mode registers it anew.
  Close();
  Run(*command, byKeys);
}

void TWindowMenu::Run(TCommand command, bool byKeys) {
  switch (command) {
    case TCommand::Restore:
    case TCommand::Maximize:
      // The glyph's click maximizes a normal window and restores any other,
      // and shows which it did.
      ClickGlyph(glyphs_.Maximize);
      return;
    case TCommand::Minimize:
      ClickGlyph(glyphs_.Minimize);
      return;
    case TCommand::Close:
      // May take the window, and this menu, with it.
      ClickGlyph(glyphs_.Close);
      return;
    case TCommand::Move:
    case TCommand::Size:
      // With the pointer, ItemDown has already begun the move or size at the press. The keys can
      // steer only a window that sets its own position.
      if (!byKeys || !form_.Window().CanSetPosition()) return;
      // The starting place and size are kept for Escape.
      keyMode_ =
          TKeyMode{command, form_.Left(), form_.Top(), form_.ClientWidth(), form_.ClientHeight()};
      // A press anywhere ends it where it is, as Return does.
      form_.AddPressObserver(TNotifyEvent(this, &TWindowMenu::FormPress));
      return;
  }
}

void TWindowMenu::ClickGlyph(TControl* glyph) {
  if (!glyph) return;
  // The handler is copied so that it stays whole if the click destroys the glyph that holds it.
  const TNotifyEvent click = glyph->OnClick;
  click(glyph);
}

// ---------------------------------------------------------------- pointer

void TWindowMenu::ItemEnter(TObject* sender) {
  auto* item = dynamic_cast<TRectangle*>(sender);
  if (!item || !IsOpen()) return;
  const std::optional<TCommand> command = CommandOf(*item);
  // A disabled item gets neither the highlight nor the focus.
  if (command && Enabled(*command)) Highlight(item);
}

void TWindowMenu::ItemLeave(TObject* sender) {
  // If the keys have moved the highlight to another item, leaving this one changes nothing.
  if (sender == highlighted_.Get() && IsOpen()) {
    // Off the item: no highlight, and the focus stays in the menu.
    highlighted_.Reset();
    for (TRectangle* each : items_) {
      if (look_.StandardFill) each->Fill().Assign(*look_.StandardFill);
      if (look_.StandardStroke) each->Stroke().Assign(*look_.StandardStroke);
    }
  }
}

// Move and size act on the press: the window system takes the window while
// the button is held, as it takes the strip's drag.
void TWindowMenu::ItemDown(TObject* sender, TMouseButton /*button*/, TShiftState /*shift*/,
                           float /*x*/, float /*y*/) {
  auto* item = dynamic_cast<TRectangle*>(sender);
  if (!item || !IsOpen()) return;
  const std::optional<TCommand> command = CommandOf(*item);
  if (!command || !Enabled(*command)) return;
  if (*command != TCommand::Move && *command != TCommand::Size) return;
  // The click that follows the release then finds the menu closed and ItemClick ignores it.
  Close();
  if (*command == TCommand::Move)
    form_.Window().BeginSystemMove();
  else
    form_.Window().BeginSystemResize(weRight | weBottom);
}

void TWindowMenu::ItemClick(TObject* sender) {
  auto* item = dynamic_cast<TRectangle*>(sender);
  if (item && IsOpen()) Choose(*item, false);
}

// A press outside the menu closes it (and goes on to what it hit); a press
// anywhere ends the keys' move or size.
void TWindowMenu::FormPress(TObject* target) {
  if (keyMode_) {
    EndKeyMode();
    return;
  }
  // Climbs from the pressed control through its parents. A press inside the panel is left to the
  // items' own handlers; a target that is no control counts as outside.
  const auto* control = dynamic_cast<const TControl*>(target);
  for (const TControl* c = control; c; c = c->ParentControl())
    if (c == panel_.get()) return;
  Close();
}

// ---------------------------------------------------------------- screen readers

bool TWindowMenu::Describe(const TControl& part, TAccessibleInfo& info) const {
  // False means the part is not this menu's, and the title bar goes on with its own tests.
  if (!panel_) return false;
  if (&part == panel_.get()) {
    info.Role = TAccessibleRole::PopupMenu;
    info.Name = "Window menu";
    return true;
  }
  if (const std::optional<TCommand> command = CommandOf(part)) {
    info.Role = TAccessibleRole::MenuItem;
    for (const TEntry& entry : kEntries)
      if (entry.Command == *command) info.Name = entry.Caption;
    // Worked out from the window as it is now, not from the last Refresh.
    info.State.Disabled = !Enabled(*command);
    info.Add(TAccessibleAction::Press);
    return true;
  }
  if (const TControl* holder = part.ParentControl(); holder && CommandOf(*holder)) {
    info.Role = TAccessibleRole::None;  // an item's glyph and caption are the item
    return true;
  }
  return false;
}

bool TWindowMenu::Children(const TControl& part, std::vector<TControl*>& children) const {
  if (!panel_) return false;
  if (&part == panel_.get()) {
    // Replaces what the list held, and includes the disabled items.
    children.assign(items_.begin(), items_.end());
    return true;
  }
  if (CommandOf(part)) return true;  // none
  return false;
}

bool TWindowMenu::Parent(const TControl& part, TFmxObject*& parent) const {
  // Only the panel is answered for; an item gets false and the question goes back to the caller.
  if (!panel_ || &part != panel_.get()) return false;
  parent = &holder_;
  return true;
}

std::optional<bool> TWindowMenu::Action(TControl& part, TAccessibleAction action) {
  const std::optional<TCommand> command = CommandOf(part);
  // An empty result means the part is not an item of this menu, so the caller tries elsewhere;
  // false means it is one but cannot act now.
  if (!command) return std::nullopt;
  if (action != TAccessibleAction::Press || !IsOpen() || !Enabled(*command)) return false;
  // As the keys choose it: a move or size follows the arrows.
  Choose(static_cast<TRectangle&>(part), true);
  return true;
}
