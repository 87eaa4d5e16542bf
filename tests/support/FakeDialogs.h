// Stands where a person would answer a dialog.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "fmx/Platform.h"

namespace test {

class TFakeDialogs : public fmx::platform::IDialogService {
 public:
  std::string OpenFile(const fmx::platform::TOpenFileRequest& request) override;
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ShowError(const std::string& text) override { errors.push_back(text); }

  // The answers the next open dialogs give ("" cancels); none queued cancels.
  std::deque<std::string> answers;
  std::vector<fmx::platform::TOpenFileRequest> requests;
  std::vector<std::string> messages;
  std::vector<std::string> errors;
  void Reset() {
    answers.clear();
    requests.clear();
    messages.clear();
    errors.clear();
  }
};

}  // namespace test
