// The fallback file dialog: Qt's own, in a helper process of the program, so
// that the program itself never loads Qt's widgets.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "fmx/platform/FileDialog.h"
#include "fmx/platform/QtWindow.h"

namespace fmx::platform {

// Each flag is followed by its value, because the helper's main reads its arguments two at a time:
// one odd entry would shift every pair after it. With an empty transientFor that pair is left out,
// so the helper sets no parent.
std::vector<std::string> FileDialogHelperArguments(const TOpenFileRequest& request,
                                                   const std::string& transientFor) {
  std::vector<std::string> args = {
      "--title",  request.Title.empty() ? std::string("Open") : request.Title,
      "--filter", FileDialogFilter(request.Filter),
      "--folder", FileDialogFolder(request.InitialDir, request.FallbackDir)};
  if (!transientFor.empty()) {
    args.push_back("--transient-for");
    args.push_back(transientFor);
  }
  return args;
}

// Kind starts as Failed, so a path that finds neither a file nor a cancel reports failure. The
// order matters: an exit code means something only after a normal end, and the output is read only
// after exit code 0.
TFileDialogOutcome ReadFileDialogHelperOutcome(bool crashed, int exitCode, const std::string& out,
                                               const std::string& err) {
  TFileDialogOutcome outcome;
  outcome.Kind = TFileDialogOutcome::Failed;
  if (crashed) {
    outcome.Problem = "the file dialog ended unexpectedly (it crashed or was killed)";
    return outcome;
  }
  if (exitCode != 0) {
    // Its last words say why (no display, a missing library...).
    std::string why = err;
    while (!why.empty() && (why.back() == '\n' || why.back() == '\r')) why.pop_back();
    // Only the last line is kept: "a\nb" gives "b". The trailing newlines had to go first, or this
    // line would be empty.
    why = why.substr(why.find_last_of('\n') == std::string::npos ? 0 : why.find_last_of('\n') + 1);
    outcome.Problem = "the file dialog ended with exit code " + std::to_string(exitCode) +
                      (why.empty() ? std::string() : ": " + why);
    return outcome;
  }
  // One line: the path may hold anything but its final newline.
  std::string answer = out;
  // Takes off just the newline the helper adds, so a name that itself ends in one survives:
  // "/tmp/a\n\n" leaves "/tmp/a\n".
  if (!answer.empty() && answer.back() == '\n') answer.pop_back();
  if (answer == kFileDialogCancelled) {
    outcome.Kind = TFileDialogOutcome::Cancelled;
    return outcome;
  }
  if (!answer.empty() && QDir::isAbsolutePath(QString::fromStdString(answer))) {
    outcome.Kind = TFileDialogOutcome::Chosen;
    outcome.Path = answer;
    return outcome;
  }
  outcome.Problem = "the file dialog gave no usable answer";
  return outcome;
}

TFileDialogOutcome RunFileDialogHelper(const std::string& program, const TOpenFileRequest& request) {
  std::string transientFor;
  // Only X11 lets a window of another process stay above ours.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    // Written in decimal, as the helper reads it back with toULongLong.
    if (QWindow* parent = DialogParentWindow()) transientFor = std::to_string(parent->winId());
  }
  QStringList args;
  for (const std::string& a : FileDialogHelperArguments(request, transientFor))
    args << QString::fromStdString(a);

  QProcess process;
  process.setProgram(QString::fromStdString(program));
  process.setArguments(args);
  process.setStandardInputFile(QProcess::nullDevice());
  bool done = false;
  // Both connections are made before start(), which may already report a failure. A program that
  // never started emits no finished, so without the second handler the loop would wait forever;
  // after a crash finished still comes.
  QObject::connect(&process, &QProcess::finished, [&done] { done = true; });
  QObject::connect(&process, &QProcess::errorOccurred, [&done](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) done = true;
  });
  {
    // Our windows go on painting in the modal loop but ignore user input; the scope gives input
    // back once the helper has ended.
    TInputBlock block;
    process.start();
    RunModalLoop([&done] { return done; });
  }
  // Asked first, since exit status and code say nothing about a process that never ran.
  if (process.error() == QProcess::FailedToStart) {
    TFileDialogOutcome outcome;
    outcome.Kind = TFileDialogOutcome::Failed;
    outcome.Problem = "the file dialog could not be started (" + program +
                      "): " + process.errorString().toStdString();
    return outcome;
  }
  return ReadFileDialogHelperOutcome(process.exitStatus() == QProcess::CrashExit,
                                     process.exitCode(),
                                     process.readAllStandardOutput().toStdString(),
                                     process.readAllStandardError().toStdString());
}

// Looks beside the program, then in libexec: for /opt/bin/foo that is /opt/bin, then
// /opt/bin/../libexec/foo. Empty when neither holds the helper.
std::string FileDialogHelperProgram() {
  const QString dir = QCoreApplication::applicationDirPath();
  const QString self = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  const QStringList places = {dir, dir + QLatin1String("/../libexec/") + self};
  const QString found =
      QStandardPaths::findExecutable(QString::fromLatin1(kFileDialogHelperName), places);
  return found.isEmpty() ? std::string() : QFileInfo(found).canonicalFilePath().toStdString();
}

}  // namespace fmx::platform
