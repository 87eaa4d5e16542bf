// The platform's dialog service: the system's file dialog where there is
// one, Qt's in a helper process where there is not, and messages in the
// framework's own message box.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

#include "fmx/platform/FileDialog.h"
#include "fmx/platform/QtServices.h"
#include "fmx/Platform.h"
#include "fmx/platform/QtSystemFileDialog.h"

namespace fmx::platform {

std::string FileDialogFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList entries;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    // A last description with no partner gets "*", so "Text" alone becomes "Text (*)".
    QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
    if (patterns.isEmpty()) patterns = QStringLiteral("*");
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    entries << (description.isEmpty()
                    ? patterns
                    : description + QLatin1String(" (") + patterns + QLatin1Char(')'));
  }
  return entries.join(QLatin1String(";;")).toStdString();
}

// The first candidate that is an existing directory wins, made absolute against the working
// directory when relative; a file's path or a missing folder is passed over, and the home folder
// is the last resort.
std::string FileDialogFolder(const std::string& initialDir, const std::string& fallbackDir) {
  for (const std::string& candidate : {initialDir, fallbackDir}) {
    QString dir = QString::fromStdString(candidate);
    if (!dir.isEmpty() && QFileInfo(dir).isDir())
      return QFileInfo(dir).absoluteFilePath().toStdString();
  }
  return QDir::homePath().toStdString();
}

namespace {

void Present(const std::string& text, TMessageKind kind) {
  // A presenter is used only while an application object exists; otherwise the text goes to
  // stderr, so a message sent early or from a plain tool still appears.
  if (TMessagePresenter presenter = MessagePresenter(); presenter && QCoreApplication::instance()) {
    presenter(text, kind);
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}

class TQtDialogService final : public IDialogService {
 public:
  std::string OpenFile(const TOpenFileRequest& request) override {
    qt::Initialize();
    // Any value held here ends the request, even an empty path; only an empty optional leads on to
    // the helper process.
    if (std::optional<std::string> chosen = RunSystemFileDialog(request)) return *chosen;
    const std::string helper = FileDialogHelperProgram();
    if (helper.empty()) {
      Fail("the file dialog " + std::string(kFileDialogHelperName) +
           " is not installed beside the program");
      return {};
    }
    TFileDialogOutcome outcome = RunFileDialogHelper(helper, request);
    if (outcome.Kind == TFileDialogOutcome::Failed) Fail(outcome.Problem);
    // A cancelled and a failed dialog both return an empty path; the difference is that failure
    // has already shown its message.
    return outcome.Kind == TFileDialogOutcome::Chosen ? outcome.Path : std::string();
  }

  void ShowMessage(const std::string& text) override { Present(text, TMessageKind::Information); }
  void ShowError(const std::string& text) override { Present(text, TMessageKind::Error); }

 private:
  // A dialog that could not ask counts as cancelled, and the user learns why.
  void Fail(const std::string& problem) {
    ShowError("No file was chosen: " + problem + ".");
  }
};

}  // namespace

// Built on the first call and kept until the program exits; callers get a reference and must not
// delete it.
IDialogService& qt::DialogService() {
  static TQtDialogService own;
  return own;
}

}  // namespace fmx::platform
