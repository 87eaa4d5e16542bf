// How an open-file request is put to a file dialog: the system's own, or Qt's
// in a helper process of the program when the system offers none.
#pragma once

#include <string>
#include <vector>

#include "fmx/Platform.h"

namespace fmx::platform {

// "Style Files|*.style|All|*.a;*.b" (description and pattern pairs) in the
// dialog's own notation: "Style Files (*.style);;All (*.a *.b)".
std::string FileDialogFilter(const std::string& filter);

// The folder the dialog opens in: `initialDir` when it is an existing
// folder, otherwise `fallbackDir` when that is one, otherwise the user's home
// folder.
std::string FileDialogFolder(const std::string& initialDir, const std::string& fallbackDir = {});

// ---------------------------------------------------------------- the helper process
//
// The helper (fmx/platform/QtFileDialogHelper.cpp) takes the arguments below,
// shows Qt's file dialog and prints the chosen file's absolute path, or
// "cancelled", followed by a newline; it exits 0 either way.

inline constexpr char kFileDialogHelperName[] = "fmx-open-file-dialog";
inline constexpr char kFileDialogCancelled[] = "cancelled";

// --title, --filter (the dialog's notation), --folder and, where the window
// system lets another process's dialog stay above a window, --transient-for
// with that window's id.
std::vector<std::string> FileDialogHelperArguments(const TOpenFileRequest& request,
                                                   const std::string& transientFor = {});

struct TFileDialogOutcome {
  enum TKind { Chosen, Cancelled, Failed } Kind = Cancelled;
  std::string Path;     // when Chosen
  std::string Problem;  // when Failed: what went wrong, for the user
};

// What a finished helper said: its exit (`crashed` when a signal ended it),
// its standard output and error.
TFileDialogOutcome ReadFileDialogHelperOutcome(bool crashed, int exitCode, const std::string& out,
                                               const std::string& err);

// Runs `program` as the helper for `request` while the program's windows go
// on painting (and take no input), and reads its answer. A helper that
// cannot be started, crashes, is killed or answers nonsense is Failed.
TFileDialogOutcome RunFileDialogHelper(const std::string& program, const TOpenFileRequest& request);

// Where the helper is installed: beside the program, or in
// ../libexec/<program>/; empty when it is in neither.
std::string FileDialogHelperProgram();

}  // namespace fmx::platform
