/*
 * Builds a modal message box whose constructor does all the setup: controls, handlers, styling,
 * size, then focus. The button's click and the form's key handler both end in Close, which lets
 * the ShowModal call in Present return. Sizing measures the label with its resulting text
 * settings, so it runs after styling.
 */
#include "fmx/styles/MessageForm.h"

#include <algorithm>
#include <cmath>

#include "fmx/Application.h"
#include "fmx/Canvas.h"
#include "fmx/Keys.h"
#include "fmx/styles/Button.h"
#include "fmx/styles/Label.h"

namespace fmx {

namespace {

// Spacing and bounds of the box, in device-independent pixels.
constexpr float kMargin = 24;
constexpr float kGap = 20;
constexpr float kMinWidth = 320;
constexpr float kMaxWidth = 560;
constexpr float kButtonWidth = 88;
constexpr float kButtonHeight = 28;

}  // namespace

TMessageForm::TMessageForm(const std::string& text, platform::TMessageKind kind,
                           TComponent* owner)
    : TForm(owner), kind_(kind) {
  SetName("MessageForm");
  SetCaption(Application().Title);
  // The box looks like the window it speaks for: the main form's style
  // book while it has one, the application's style otherwise.
  if (TCustomForm* main = Application().MainForm(); main && main != this)
    SetStyleBook(main->StyleBook());

  message_ = new TLabel(this);
  message_->SetName("Message");
  message_->SetParent(this);
  message_->SetText(text);

  ok_ = new TButton(this);
  ok_->SetName("OK");
  ok_->SetParent(this);
  ok_->SetText("OK");
  ok_->OnClick = TNotifyEvent(this, &TMessageForm::OkClick);

  SetKeyPreview(true);
  OnKeyDown = TKeyEvent(this, &TMessageForm::FormKeyDown);
  EnsureStyled();
  FitToMessage();
  SetFocused(ok_);
}

void TMessageForm::FitToMessage() {
  const float lineWidth = MeasureText(message_->Text(), message_->ResultingTextSettings()).Width;
  const float width = std::clamp(std::ceil(lineWidth) + 2 * kMargin, kMinWidth, kMaxWidth);
  message_->SetBounds(kMargin, kGap, width - 2 * kMargin, message_->Height());
  message_->SetAutoSize(true);
  const float buttonTop = kGap + message_->Height() + kGap;
  ok_->SetBounds(width - kMargin - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
  SetClientSize(static_cast<int>(width), static_cast<int>(std::ceil(buttonTop + kButtonHeight + 16)));
}

void TMessageForm::FormKeyDown(TObject*, int& key, char32_t& keyChar, TShiftState) {
  if (key != vkReturn && key != vkEscape && key != vkSpace) return;
  // Zeroing both values marks the key as handled, so the focused button does not act on it too.
  key = 0;
  keyChar = 0;
  Close();
}

void TMessageForm::OkClick(TObject*) { Close(); }

void TMessageForm::Present(const std::string& text, platform::TMessageKind kind) {
  TMessageForm box(text, kind);
  box.ShowModal();
}

}  // namespace fmx
