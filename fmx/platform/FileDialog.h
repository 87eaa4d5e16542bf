// How an open-file request is put to the system's file dialog.
#pragma once

#include <string>

namespace fmx::platform {

// "Style Files|*.style|All|*.a;*.b" (description and pattern pairs) in the
// dialog's own notation: "Style Files (*.style);;All (*.a *.b)".
std::string FileDialogFilter(const std::string& filter);

// The folder the dialog opens in: `initialDir` when it is an existing
// folder, otherwise `fallbackDir` when that is one, otherwise the user's home
// folder.
std::string FileDialogFolder(const std::string& initialDir, const std::string& fallbackDir = {});

}  // namespace fmx::platform
