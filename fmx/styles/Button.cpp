/*
 * Gives a push button its text colour by state, its keyboard click and its accessible role. The
 * mouse, focus and capture handlers first have the text settings worked out again and then pass
 * the event to the base class; AdjustTextSettings picks the colour from the state at that moment.
 * The state colours are also published one by one, and writing one goes through the same setter as
 * the whole set.
 */
#include "fmx/styles/Button.h"

#include "fmx/Accessibility.h"
#include "fmx/Keys.h"
#include "fmx/Properties.h"

namespace fmx {

TButton::TButton(TComponent* owner) : TTextControl(owner) {
  SetCanFocus(true);
  SetAutoCapture(true);
  SetSize(80, 22);
  TextSettings().SetHorzAlign(TTextAlign::Center);
  TextSettings().SetVertAlign(TTextAlign::Center);
}

void TButton::SetFontColorForState(const TFontColorForState& c) {
  if (c == fontColorForState_) return;
  fontColorForState_ = c;
  UpdateTextSettings();
}

// Null means not set, so a state without a colour falls through to the next that applies. A button
// pressed under the pointer with Pressed Null and Hot red shows red; if Normal is Null too, the
// colour already in `resulting` stays.
void TButton::AdjustTextSettings(TTextSettings& resulting) {
  if (StyledSettings().Has(TStyledSettings::FontColor)) return;
  const TFontColorForState& s = fontColorForState_;
  TAlphaColor c = TAlphaColors::Null;
  if (IsPressed()) c = s.Pressed;
  if (c == TAlphaColors::Null && IsMouseOver()) c = s.Hot;
  if (c == TAlphaColors::Null && IsFocused()) c = s.Focused;
  if (c == TAlphaColors::Null) c = s.Normal;
  if (c != TAlphaColors::Null) resulting.SetFontColor(c);
}

// Every state change re-picks the text colour.
void TButton::DoMouseEnter() {
  UpdateTextSettings();
  TTextControl::DoMouseEnter();
}

void TButton::DoMouseLeave() {
  UpdateTextSettings();
  TTextControl::DoMouseLeave();
}

void TButton::DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) {
  UpdateTextSettings();
  TTextControl::DoMouseDown(button, shift, x, y);
}

void TButton::DoMouseUp(TMouseButton button, TShiftState shift, float x, float y) {
  UpdateTextSettings();
  TTextControl::DoMouseUp(button, shift, x, y);
}

void TButton::DoEnter() {
  UpdateTextSettings();
  TTextControl::DoEnter();
}

void TButton::DoExit() {
  UpdateTextSettings();
  TTextControl::DoExit();
}

void TButton::CaptureLost() {
  UpdateTextSettings();
  TTextControl::CaptureLost();
}

void TButton::DoKeyDown(int& key, char32_t& keyChar, TShiftState shift) {
  // The base class goes first and gets the key by reference, so a key it clears no longer clicks
  // here.
  TTextControl::DoKeyDown(key, keyChar, shift);
  // A space may also arrive as a character alone, with key 0.
  if (key == vkReturn || key == vkSpace || (key == 0 && keyChar == U' ')) {
    // Cleared before DoClick, so the key is already marked as used when the click's code runs.
    key = 0;
    keyChar = 0;
    DoClick();
  }
}

void TButton::DescribeAccessible(TAccessibleInfo& info) const {
  TTextControl::DescribeAccessible(info);
  info.Role = TAccessibleRole::Button;
  info.Add(TAccessibleAction::Press);
}

namespace {

template <TAlphaColor TFontColorForState::*State>
TAlphaColor StateColor(const TButton& b) {
  return b.FontColorForState().*State;
}

// Changes one colour in a copy and hands back the whole set, so that SetFontColorForState can
// compare it and refresh the text only on a real change.
template <TAlphaColor TFontColorForState::*State>
void SetStateColor(TButton& b, TAlphaColor c) {
  TFontColorForState colors = b.FontColorForState();
  colors.*State = c;
  b.SetFontColorForState(colors);
}

}  // namespace

const TPropertyTable& TButton::Properties() {
  using S = TFontColorForState;
  static const TPropertyTable table =
      TPropertyTable::Of<TButton>()
          .Color("TextSettings.FontColorForState.Normal", StateColor<&S::Normal>,
                 SetStateColor<&S::Normal>)
          .Color("TextSettings.FontColorForState.Hot", StateColor<&S::Hot>, SetStateColor<&S::Hot>)
          .Color("TextSettings.FontColorForState.Pressed", StateColor<&S::Pressed>,
                 SetStateColor<&S::Pressed>)
          .Color("TextSettings.FontColorForState.Focused", StateColor<&S::Focused>,
                 SetStateColor<&S::Focused>);
  return table;
}

}  // namespace fmx
