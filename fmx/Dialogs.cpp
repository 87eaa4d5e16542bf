/*
 * Shows the open-file dialog and message boxes through the platform's dialog service, with
 * TOpenDialog carrying the request's settings and keeping the file chosen.
 */
#include "fmx/Dialogs.h"

#include "fmx/Properties.h"
#include "fmx/Platform.h"

namespace fmx {

TOpenDialog::TOpenDialog(TComponent* owner) : TComponent(owner) {}

// The call returns only once the service has an answer. An empty path means no choice was made:
// the result is false and fileName_ keeps its earlier value, so callers must test the result
// before reading FileName.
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

const TPropertyTable& TOpenDialog::Properties() {
  using O = TOpenDialog;
  static const TPropertyTable table = TPropertyTable::Of<O>()
                                          .String("Filter", &O::Filter, &O::SetFilter)
                                          .String("InitialDir", &O::InitialDir, &O::SetInitialDir)
                                          .String("FileName", &O::FileName, &O::SetFileName)
                                          .String("Title", &O::Title, &O::SetTitle);
  return table;
}

}  // namespace fmx
