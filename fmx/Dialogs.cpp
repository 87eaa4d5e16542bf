#include "fmx/Dialogs.h"

#include "fmx/platform/Platform.h"

namespace fmx {

TOpenDialog::TOpenDialog(TComponent* owner) : TComponent(owner) {}

bool TOpenDialog::Execute() {
  platform::TOpenFileRequest request;
  request.Title = title_;
  request.Filter = filter_;
  request.InitialDir = initialDir_;
  request.FallbackDir = fallbackDir_;
  std::string chosen = platform::DialogService().OpenFile(request);
  if (chosen.empty()) return false;
  fileName_ = chosen;
  return true;
}

void ShowMessage(const std::string& text) {
  platform::DialogService().ShowMessage(text);
}

}  // namespace fmx
