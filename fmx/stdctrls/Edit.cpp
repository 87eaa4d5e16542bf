/*
 * Edits one line of text that is stored as UTF-8 but indexed by code point. The selection lies
 * between anchor_ and caret_, in either order, and is empty when they are equal. User edits build
 * a new character string and pass through ReplaceChars, which updates the text, caret, scroll
 * position and tracking event together; OnChange waits until Return or loss of focus. Painting,
 * hit testing and scrolling share XOf and TextOrigin, so they agree on where each character
 * stands.
 */
#include "fmx/stdctrls/Edit.h"

#include <algorithm>

#include "fmx/Accessibility.h"
#include "fmx/Canvas.h"
#include "fmx/Keys.h"
#include "fmx/Properties.h"
#include "fmx/Platform.h"
#include "fmx/shapes/Shape.h"
#include "fmx/shapes/Text.h"
#include "fmx/stdctrls/EditButton.h"
#include "fmx/stdctrls/PartLayout.h"

namespace fmx {

namespace {

// Decodes UTF-8 into code points, so that one index is one code point. The lead byte gives the
// number of following bytes, and the mask 0x3F >> extra keeps its payload bits: E2 82 AC has two
// more bytes, keeps 2 from E2 and becomes U+20AC.
std::u32string FromUtf8(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80           ? 0
                : (c >> 5) == 0x6  ? 1
                : (c >> 4) == 0xE  ? 2
                : (c >> 3) == 0x1E ? 3
                                   : -1;
    // For multi-byte sequences this tests whether the last byte would lie past the end. The added
    // 1 for plain ASCII keeps a final one-byte character from being taken as cut off.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0)) {
      out.push_back(U'\uFFFD');  // a stray byte: shown, never crashes
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// Encodes by size class, six bits to each following byte: U+20AC falls in the three-byte class and
// gives E2 82 AC.
std::string ToUtf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

bool IsWordChar(char32_t c) {
  // Everything outside ASCII counts as part of a word, so accented letters do not split one.
  return c == U'_' || (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') ||
         (c >= U'A' && c <= U'Z') || c >= 0x80;
}

// Line breaks and other control characters have no place in a one-line field.
std::u32string OneLine(const std::u32string& s) {
  std::u32string out;
  for (char32_t c : s)
    if (c >= 0x20 && c != 0x7F) out.push_back(c);
  return out;
}

}  // namespace

TEdit::TEdit(TComponent* owner) : TTextControl(owner) {
  SetCanFocus(true);
  SetAutoCapture(true);
  SetCursor(crIBeam);
  SetSize(100, 22);
}

// ---------------------------------------------------------------- text

std::u32string TEdit::Chars() const {
  return FromUtf8(Text());
}

void TEdit::SetText(const std::string& t) {
  std::u32string chars = OneLine(FromUtf8(t));
  // The limit counts code points, not bytes, and cutting before encoding cannot split a multi-byte
  // character. Zero means no limit.
  if (maxLength_ > 0 && static_cast<int>(chars.size()) > maxLength_)
    chars.resize(static_cast<size_t>(maxLength_));
  const std::string before = Text();
  TTextControl::SetText(ToUtf8(chars));
  // Compared with the text as stored, so accessibility hears of real changes only.
  if (Text() != before) NotifyAccessible(*this, TAccessibleEvent::TextChanged);
  int n = static_cast<int>(chars.size());
  if (!changingText_) {
    // The caret stays where it was if the new text is long enough, and any selection collapses
    // onto it.
    caret_ = std::min(caret_, n);
    anchor_ = caret_;
    KeepCaretVisible();
  }
}

void TEdit::SetTextPrompt(const std::string& p) {
  textPrompt_ = p;
  Repaint();
}

void TEdit::SetMaxLength(int m) {
  maxLength_ = std::max(0, m);
  // Setting the text to itself runs it through the cut in SetText.
  if (maxLength_ > 0 && static_cast<int>(Chars().size()) > maxLength_) SetText(Text());
}

// The common end of insertions and deletions. It bypasses TEdit::SetText, so callers must pass
// characters already filtered and limited. It also sets modified_, which SetText does not, so text
// set by the program does not by itself lead to OnChange.
void TEdit::ReplaceChars(const std::u32string& chars, int caret) {
  changingText_ = true;
  TTextControl::SetText(ToUtf8(chars));
  changingText_ = false;
  caret_ = anchor_ = std::clamp(caret, 0, static_cast<int>(chars.size()));
  modified_ = true;
  NotifyAccessible(*this, TAccessibleEvent::TextChanged);
  NotifyAccessible(*this, TAccessibleEvent::CaretMoved);
  KeepCaretVisible();
  RestartBlink();
  // Raised last, with text and caret consistent, so the handler may read or change the edit. The
  // copy lets it replace OnChangeTracking while it runs.
  TNotifyEvent tracking = OnChangeTracking;
  tracking(this);
}

// ---------------------------------------------------------------- caret and selection

int TEdit::SelStart() const {
  return std::min(caret_, anchor_);
}
int TEdit::SelLength() const {
  return std::abs(caret_ - anchor_);
}

void TEdit::SetCaretPosition(int pos) {
  MoveCaret(pos, false);
}

void TEdit::SetSelStart(int pos) {
  MoveCaret(pos, false);
}

void TEdit::SetSelLength(int length) {
  int n = static_cast<int>(Chars().size());
  // The start is read before the caret moves, so a backward selection is normalised: with caret 2
  // and anchor 5, a length of 4 selects from 2 to 6 if the text is that long.
  anchor_ = SelStart();
  caret_ = std::clamp(anchor_ + std::max(0, length), 0, n);
  NotifyAccessible(*this, TAccessibleEvent::TextSelectionChanged);
  KeepCaretVisible();
  Repaint();
}

std::string TEdit::SelText() const {
  return ToUtf8(Chars().substr(static_cast<size_t>(SelStart()), static_cast<size_t>(SelLength())));
}

void TEdit::SelectAll() {
  anchor_ = 0;
  caret_ = static_cast<int>(Chars().size());
  NotifyAccessible(*this, TAccessibleEvent::TextSelectionChanged);
  KeepCaretVisible();
  Repaint();
}

void TEdit::MoveCaret(int pos, bool extend) {
  // Clamping here lets callers pass caret_ - 1 or caret_ + 1 without checking the ends. Without
  // extend the anchor follows, which drops the selection.
  caret_ = std::clamp(pos, 0, static_cast<int>(Chars().size()));
  if (!extend) anchor_ = caret_;
  NotifyAccessible(*this, TAccessibleEvent::CaretMoved);
  if (extend) NotifyAccessible(*this, TAccessibleEvent::TextSelectionChanged);
  KeepCaretVisible();
  RestartBlink();
  Repaint();
}

// Skips separators to the left, then the word before them: in "foo, bar" position 5 leads to 0.
int TEdit::WordStart(int pos) const {
  std::u32string s = Chars();
  while (pos > 0 && !IsWordChar(s[static_cast<size_t>(pos - 1)])) --pos;
  while (pos > 0 && IsWordChar(s[static_cast<size_t>(pos - 1)])) --pos;
  return pos;
}

// The mirror image: separators first, then the word, so in "foo, bar" position 3 leads to 8.
int TEdit::WordEnd(int pos) const {
  std::u32string s = Chars();
  int n = static_cast<int>(s.size());
  while (pos < n && !IsWordChar(s[static_cast<size_t>(pos)])) ++pos;
  while (pos < n && IsWordChar(s[static_cast<size_t>(pos)])) ++pos;
  return pos;
}

// ---------------------------------------------------------------- editing

void TEdit::InsertText(const std::string& text) {
  if (readOnly_) return;
  std::u32string s = Chars();
  std::u32string add = OneLine(FromUtf8(text));
  size_t start = static_cast<size_t>(SelStart());
  size_t length = static_cast<size_t>(SelLength());
  if (maxLength_ > 0) {
    // The replaced selection frees its space: with a limit of 10, 9 characters and 2 selected, 7
    // remain and 3 fit. The minimum keeps the unsigned subtraction from wrapping if the text is
    // over the limit.
    size_t room = static_cast<size_t>(maxLength_) -
                  std::min(s.size() - length, static_cast<size_t>(maxLength_));
    if (add.size() > room) add.resize(room);
  }
  // Empty input still goes on when there is a selection, which it then deletes.
  if (add.empty() && length == 0) return;
  s.replace(start, length, add);
  ReplaceChars(s, static_cast<int>(start + add.size()));
}

void TEdit::DeleteSelection() {
  if (readOnly_ || SelLength() == 0) return;
  std::u32string s = Chars();
  int start = SelStart();
  s.erase(static_cast<size_t>(start), static_cast<size_t>(SelLength()));
  ReplaceChars(s, start);
}

void TEdit::CopyToClipboard() const {
  if (SelLength() > 0) platform::SetClipboardText(SelText());
}

void TEdit::CutToClipboard() {
  if (readOnly_) return;
  CopyToClipboard();
  DeleteSelection();
}

void TEdit::PasteFromClipboard() {
  InsertText(platform::ClipboardText());
}

void TEdit::RaiseChange() {
  if (!modified_) return;
  // Cleared before the call, so a handler that makes the edit lose focus does not raise the same
  // change again.
  modified_ = false;
  TNotifyEvent change = OnChange;
  change(this);
}

// ---------------------------------------------------------------- geometry

TRectF TEdit::TextArea() const {
  // Until a look supplies a content part, a fixed inset of the control stands in for it.
  TRectF area = content_ ? PartRect(*this, *content_) : LocalRect().Inflated(-4, -2);
  // Edit buttons take the right end.
  for (TFmxObject* child : Children())
    if (auto* button = dynamic_cast<TEditButton*>(child); button && button->Visible())
      area.Right = std::min(area.Right, button->Position().X());
  // Buttons wider than the field would make the width negative; it is held at zero instead.
  if (area.Right < area.Left) area.Right = area.Left;
  return area;
}

float TEdit::XOf(int pos) const {
  if (pos <= 0) return 0;
  std::u32string s = Chars();
  pos = std::min(pos, static_cast<int>(s.size()));
  // The whole prefix is measured with the settings used for drawing, so the result matches the
  // painted text. Each call decodes and measures again.
  return MeasureText(ToUtf8(s.substr(0, static_cast<size_t>(pos))), ResultingTextSettings()).Width;
}

// Gives the x at which the first character is drawn. Alignment applies only while the text is
// narrower than the area: 40 units centred in 100 start 30 from the left. Longer text starts at
// the left edge, moved back by the scroll offset.
float TEdit::TextOrigin() const {
  TRectF area = TextArea();
  float width = XOf(static_cast<int>(Chars().size()));
  if (width < area.Width()) {
    switch (ResultingTextSettings().HorzAlign()) {
      case TTextAlign::Center:
        return area.Left + (area.Width() - width) / 2;
      case TTextAlign::Trailing:
        return area.Right - width;
      default:
        return area.Left;
    }
  }
  return area.Left - scrollX_;
}

// Picks the boundary between characters nearest to x, not the character under it. With boundaries
// at 0, 10 and 20 from the origin, an x of 14 gives position 1; a tie keeps the earlier one.
int TEdit::PositionAt(float x) const {
  std::u32string s = Chars();
  float origin = TextOrigin();
  int best = 0;
  float bestDistance = std::abs(x - origin);
  for (int i = 1; i <= static_cast<int>(s.size()); ++i) {
    float d = std::abs(x - (origin + XOf(i)));
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// Scrolls by the least amount that shows the caret, leaving one unit for it at the right edge. In
// an area of 100 with text of 300, a caret at 150 changes the offset from 0 to 51 and so appears
// at 99. The final clamp takes back scrolling that shortened text no longer needs.
void TEdit::KeepCaretVisible() {
  TRectF area = TextArea();
  float total = XOf(static_cast<int>(Chars().size()));
  if (total <= area.Width()) {
    scrollX_ = 0;
    return;
  }
  float x = XOf(caret_);
  if (x - scrollX_ > area.Width() - 1) scrollX_ = x - area.Width() + 1;
  if (x - scrollX_ < 0) scrollX_ = x;
  scrollX_ = std::clamp(scrollX_, 0.0f, std::max(0.0f, total - area.Width() + 1));
}

void TEdit::DoRealign() {
  TTextControl::DoRealign();
  // Edit buttons stand side by side at the right end of the text area.
  TRectF area = content_ ? PartRect(*this, *content_) : LocalRect().Inflated(-1, -1);
  float right = area.Right;
  const auto& children = Children();
  // Walking backwards puts the last child furthest right: with the edge at 100 and widths of 20
  // and then 16, the second button starts at 84 and the first at 64.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* button = dynamic_cast<TEditButton*>(*it);
    if (!button || !button->Visible()) continue;
    right -= button->Width();
    button->SetBounds(right, area.Top, button->Width(), area.Height());
  }
  // The text area ends at the first button, so the scroll offset must be checked after the buttons
  // have moved.
  KeepCaretVisible();
}

// ---------------------------------------------------------------- painting

void TEdit::PaintChildren(TCanvas& canvas) {
  // The look must be in place before TextArea is asked, because applying it sets the content part
  // and realigns the buttons.
  if (!IsStyleApplied()) ApplyStyleLookup();
  auto* look = dynamic_cast<TControl*>(StyleObject());
  if (look) look->PaintTo(canvas);

  // The text goes between the look and the edit's buttons.
  TRectF area = TextArea();
  float opacity = AbsoluteOpacity();
  TTextSettings settings;
  settings.Assign(ResultingTextSettings());
  // TextOrigin has already worked out alignment and scrolling, so aligning again would shift the
  // text away from the caret. Wrapping and trimming are off because the clip rectangle does the
  // cutting.
  settings.SetHorzAlign(TTextAlign::Leading);
  settings.SetWordWrap(false);
  settings.SetTrimming(TTextTrimming::None);
  canvas.Save();
  canvas.IntersectClipRect(area);
  std::u32string chars = Chars();
  float origin = TextOrigin();
  float width = XOf(static_cast<int>(chars.size()));
  if (SelLength() > 0 && IsFocused()) {
    TBrush fill(TBrushKind::Solid, selectionColor_);
    TRectF sel{origin + XOf(SelStart()), area.Top + 1, origin + XOf(SelStart() + SelLength()),
               area.Bottom - 1};
    canvas.FillRect(sel, 0, 0, TCorners{}, opacity, fill);
  }
  if (!chars.empty()) {
    canvas.FillText({origin, area.Top, origin + width + 8, area.Bottom}, Text(), settings, opacity);
  } else if (!textPrompt_.empty() && !IsFocused()) {
    // The extra width gives a long prompt room beyond the area, where the clip cuts it off.
    canvas.FillText({area.Left, area.Top, area.Right + 200, area.Bottom}, textPrompt_, settings,
                    opacity * 0.5f);
  }
  if (CaretShown()) {
    // Rounding and adding a half places the line midway between whole coordinates: 10.3 becomes
    // 10.5.
    float x = std::round(origin + XOf(caret_)) + 0.5f;
    float h = std::min(area.Height(), settings.Font().Size * 1.25f);
    float top = area.Top + (area.Height() - h) / 2;
    TStrokeBrush caret(TBrushKind::Solid, settings.FontColor());
    canvas.DrawLine({x, top}, {x, top + h}, opacity, caret);
  }
  canvas.Restore();

  // A copy of the list keeps the loop valid if painting a child changes the children. The look is
  // skipped because it was painted first, and would otherwise cover the text.
  std::vector<TFmxObject*> children = Children();
  for (TFmxObject* child : children)
    if (auto* control = dynamic_cast<TControl*>(child); control && control != look)
      control->PaintTo(canvas);
}

void TEdit::ApplyStyle() {
  TTextControl::ApplyStyle();
  content_ = FindStylePart<TControl>("content");
  // The edit draws its own text; the look's text part only lends its settings.
  if (auto* text = FindStylePart<TControl>("text")) text->SetVisible(false);
  if (auto* selection = FindStylePart<TShape>("selection")) {
    // The colour is copied, so the hidden selection part is not needed when painting.
    selectionColor_ = selection->Fill().Color();
    selection->SetVisible(false);
  }
  Realign();
}

void TEdit::FreeStyle() {
  // The content part belongs to the look, so the pointer goes before the base frees it; TextArea
  // then uses its inset.
  content_ = nullptr;
  TTextControl::FreeStyle();
}

// ---------------------------------------------------------------- focus and caret blink

void TEdit::RestartBlink() {
  // Each caret move shows the caret at once and starts a full interval, so it does not vanish
  // while the user is typing. Without focus no timer is started.
  caretShown_ = true;
  if (!IsFocused()) return;
  blink_.Start(BlinkMs, [this] {
    caretShown_ = !caretShown_;
    Repaint();
  });
}

void TEdit::DoEnter() {
  TTextControl::DoEnter();
  RestartBlink();
  Repaint();
}

void TEdit::DoExit() {
  blink_.Stop();
  caretShown_ = true;
  selecting_ = false;
  Repaint();
  TTextControl::DoExit();
  // The pending change is raised last, after blinking and dragging have ended and the base has
  // handled the exit.
  RaiseChange();
}

// ---------------------------------------------------------------- input

void TEdit::DoKeyDown(int& key, char32_t& keyChar, TShiftState shift) {
  TTextControl::DoKeyDown(key, keyChar, shift);
  bool ctrl = shift.Has(TShiftState::ssCtrl);
  bool extend = shift.Has(TShiftState::ssShift);
  int n = static_cast<int>(Chars().size());
  bool handled = true;
  switch (key) {
    case vkLeft:
      // A plain arrow with a selection collapses it to that side instead of moving one further;
      // Ctrl and Shift move from the caret.
      if (SelLength() > 0 && !extend && !ctrl)
        MoveCaret(SelStart(), false);
      else
        MoveCaret(ctrl ? WordStart(caret_) : caret_ - 1, extend);
      break;
    case vkRight:
      if (SelLength() > 0 && !extend && !ctrl)
        MoveCaret(SelStart() + SelLength(), false);
      else
        MoveCaret(ctrl ? WordEnd(caret_) : caret_ + 1, extend);
      break;
    case vkHome:
      MoveCaret(0, extend);
      break;
    case vkEnd:
      MoveCaret(n, extend);
      break;
    case vkBack:
      if (SelLength() == 0) {
        if (readOnly_) break;
        // With nothing selected, the range to remove is selected first by moving the anchor, so
        // DeleteSelection serves both cases. At position 0 the range stays empty and nothing
        // happens. The read-only test comes first, or the key would leave a selection behind.
        anchor_ = ctrl ? WordStart(caret_) : std::max(0, caret_ - 1);
      }
      DeleteSelection();
      break;
    case vkDelete:
      if (extend && !ctrl) {  // Shift+Delete cuts
        CutToClipboard();
        break;
      }
      if (SelLength() == 0) {
        if (readOnly_) break;
        // As for Backspace, but towards the end; at the end of the text the range is empty.
        anchor_ = ctrl ? WordEnd(caret_) : std::min(n, caret_ + 1);
      }
      DeleteSelection();
      break;
    case vkInsert:
      if (ctrl)
        CopyToClipboard();
      else if (extend)
        PasteFromClipboard();
      else
        handled = false;
      break;
    case vkReturn:
      RaiseChange();
      break;
    default:
      handled = false;
      // Ctrl together with Alt is not treated as a shortcut.
      if (ctrl && !shift.Has(TShiftState::ssAlt)) {
        handled = true;
        switch (key) {
          case vkA:
            SelectAll();
            break;
          case vkC:
            CopyToClipboard();
            break;
          case vkX:
            CutToClipboard();
            break;
          case vkV:
            PasteFromClipboard();
            break;
          default:
            handled = false;
            break;
        }
      }
      break;
  }
  // Handled keys are cleared, even where they changed nothing, so that they are not used again
  // further on.
  if (handled) {
    key = 0;
    keyChar = 0;
    return;
  }
  if (keyChar >= 0x20 && keyChar != 0x7F && !ctrl) {
    InsertText(ToUtf8(std::u32string(1, keyChar)));
    keyChar = 0;
    if (key != vkTab) key = 0;
  }
}

void TEdit::DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) {
  TTextControl::DoMouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft) return;
  MoveCaret(PositionAt(x), shift.Has(TShiftState::ssShift));
  // The press sets the anchor, unless Shift keeps the old one, and later moves extend from it
  // until the button is released.
  selecting_ = true;
}

void TEdit::DoMouseMove(TShiftState shift, float x, float y) {
  TTextControl::DoMouseMove(shift, x, y);
  if (selecting_) MoveCaret(PositionAt(x), true);
}

void TEdit::DoMouseUp(TMouseButton button, TShiftState shift, float x, float y) {
  selecting_ = false;
  TTextControl::DoMouseUp(button, shift, x, y);
}

void TEdit::DoDblClick() {
  TTextControl::DoDblClick();
  // Ends the drag begun by the press; otherwise the next mouse move would replace the word
  // selection.
  selecting_ = false;
  std::u32string s = Chars();
  int pos = caret_;
  // Grows both ways from the caret: in "foo bar" a caret at 5 selects from 4 to 7. Between two
  // separators the selection stays empty.
  int start = pos, end = pos;
  while (start > 0 && IsWordChar(s[static_cast<size_t>(start - 1)])) --start;
  while (end < static_cast<int>(s.size()) && IsWordChar(s[static_cast<size_t>(end)])) ++end;
  anchor_ = start;
  caret_ = end;
  KeepCaretVisible();
  Repaint();
}

// ---------------------------------------------------------------- accessibility

void TEdit::DescribeAccessible(TAccessibleInfo& info) const {
  TTextControl::DescribeAccessible(info);
  info.Role = TAccessibleRole::EditableText;
  // The text itself is read through the text interface; the prompt names
  // the field.
  info.Name = textPrompt_;
  info.State.Editable = !readOnly_;
  info.State.ReadOnly = readOnly_;
  info.HasText = true;
}

bool TEdit::AccessibleText(TAccessibleText& text) const {
  text.Text = Text();
  // These positions count code points while the text is UTF-8: at the end of "é1" the caret is 2,
  // though the text has three bytes.
  text.Caret = caret_;
  text.SelStart = SelStart();
  text.SelLength = SelLength();
  return true;
}

bool TEdit::SetAccessibleSelection(int start, int end) {
  const int n = static_cast<int>(Chars().size());
  start = std::clamp(start, 0, n);
  end = std::clamp(end, 0, n);
  // The anchor is set first because MoveCaret with extend keeps it. A start after the end gives a
  // backward selection with the caret on the left.
  anchor_ = start;
  MoveCaret(end, true);
  return true;
}

const TPropertyTable& TEdit::Properties() {
  static const TPropertyTable table =
      TPropertyTable::Of<TEdit>()
          .String("TextPrompt", &TEdit::TextPrompt, &TEdit::SetTextPrompt)
          .Bool("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly)
          .Integer("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength);
  return table;
}

}  // namespace fmx
