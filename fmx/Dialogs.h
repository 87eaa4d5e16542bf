// The standard dialogs: choosing a file to open, and a message box.
//
// Both go through the platform's dialog service, so a test can stand in for
// the person answering.
#pragma once

#include <string>

#include "fmx/Component.h"

namespace fmx {

class TOpenDialog : public TComponent {
  FMX_CLASS(TOpenDialog, TComponent)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TOpenDialog(TComponent* owner = nullptr);

  // "Description|pattern" pairs joined by '|': "Style Files|*.style".
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& f) { filter_ = f; }
  // Where the dialog starts; a folder that does not exist falls back to one
  // that does.
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(const std::string& d) { initialDir_ = d; }
  // Where the dialog starts when InitialDir does not exist here (when this
  // does not exist either, the user's home folder).
  const std::string& FallbackDir() const { return fallbackDir_; }
  void SetFallbackDir(const std::string& d) { fallbackDir_ = d; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& t) { title_ = t; }
  // The file chosen by the last confirmed Execute (kept when the user cancels).
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& f) { fileName_ = f; }

  // Shows the dialog modally; true when the user chose a file.
  bool Execute();

 private:
  std::string filter_;
  std::string initialDir_;
  std::string fallbackDir_;
  std::string title_;
  std::string fileName_;
};

// Shows `text` in a modal message box with an OK button.
void ShowMessage(const std::string& text);

}  // namespace fmx
