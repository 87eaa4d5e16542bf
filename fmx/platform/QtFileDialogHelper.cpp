// fmx-open-file-dialog: Qt's file dialog in a process of its own, for
// programs on the framework where the system has no file dialog of its own.
// The program itself never loads Qt's widgets; this helper does, for as long
// as the dialog is open.
//
//   fmx-open-file-dialog --title T --filter F --folder D [--transient-for WINDOW]
//
// Prints the chosen file's absolute path, or "cancelled", and a newline.
#include <QApplication>
#include <QFileDialog>
#include <QStringList>
#include <QWindow>
#include <cstdio>

#ifdef __linux__
#include <csignal>
#include <sys/prctl.h>
#endif

#include "fmx/platform/FileDialog.h"

int main(int argc, char** argv) {
#ifdef __linux__
  // Ends with the program that asked, should that end first.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
  QApplication app(argc, argv);
  QString title = QStringLiteral("Open");
  QString filter;
  QString folder;
  QString transientFor;
  const QStringList args = QCoreApplication::arguments();
  for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QLatin1String("--title"))
      title = args[i + 1];
    else if (args[i] == QLatin1String("--filter"))
      filter = args[i + 1];
    else if (args[i] == QLatin1String("--folder"))
      folder = args[i + 1];
    else if (args[i] == QLatin1String("--transient-for"))
      transientFor = args[i + 1];
  }

  QFileDialog dialog(nullptr, title, folder, filter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // The system's dialog was looked for before this helper was started.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  bool ok = false;
  const WId parentId = static_cast<WId>(transientFor.toULongLong(&ok));
  if (ok && parentId != 0) {
    // Kept above the asking program's window, which it stands for.
    dialog.winId();
    if (QWindow* parent = QWindow::fromWinId(parentId))
      dialog.windowHandle()->setTransientParent(parent);
  }
  const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  const QByteArray answer = chosen ? dialog.selectedFiles().first().toUtf8()
                                   : QByteArray(fmx::platform::kFileDialogCancelled);
  std::fwrite(answer.constData(), 1, static_cast<size_t>(answer.size()), stdout);
  std::fputc('\n', stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
