// The framework's message box: a modal form in the style the program shows,
// with the message and an OK button. Return, Escape and Space close it;
// screen readers meet it as an alert and read its message.
#pragma once

#include <string>

#include "fmx/Form.h"
#include "fmx/Platform.h"

namespace fmx {

class TButton;
class TLabel;

class TMessageForm : public TForm {
 public:
  explicit TMessageForm(const std::string& text,
                        platform::TMessageKind kind = platform::TMessageKind::Information,
                        TComponent* owner = nullptr);

  TLabel& MessageLabel() const { return *message_; }
  TButton& OkButton() const { return *ok_; }
  platform::TMessageKind Kind() const { return kind_; }

  TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Alert; }

  // Shows `text` in a message box over the program's windows until it is
  // closed (what the platform's dialog service calls).
  static void Present(const std::string& text, platform::TMessageKind kind);

 private:
  void FormKeyDown(TObject* sender, int& key, char32_t& keyChar, TShiftState shift);
  void OkClick(TObject* sender);
  // Fits the window to the message: the width of its longest line within
  // bounds, the height of the wrapped text.
  void FitToMessage();

  platform::TMessageKind kind_;
  TLabel* message_;
  TButton* ok_;
};

}  // namespace fmx
