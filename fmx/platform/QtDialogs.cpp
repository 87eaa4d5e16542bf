// The open-file dialog and message boxes on Qt's standard dialogs.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <cstdio>

#include "fmx/platform/FileDialog.h"
#include "fmx/platform/Platform.h"

namespace fmx::platform {

std::string FileDialogFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList entries;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
    if (patterns.isEmpty()) patterns = QStringLiteral("*");
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    entries << (description.isEmpty()
                    ? patterns
                    : description + QLatin1String(" (") + patterns + QLatin1Char(')'));
  }
  return entries.join(QLatin1String(";;")).toStdString();
}

std::string FileDialogFolder(const std::string& initialDir, const std::string& fallbackDir) {
  for (const std::string& candidate : {initialDir, fallbackDir}) {
    QString dir = QString::fromStdString(candidate);
    if (!dir.isEmpty() && QFileInfo(dir).isDir())
      return QFileInfo(dir).absoluteFilePath().toStdString();
  }
  return QDir::homePath().toStdString();
}

namespace {

bool WidgetsAvailable() {
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

QString Title() {
  QString name = QGuiApplication::applicationDisplayName();
  return name.isEmpty() ? QStringLiteral("Velmora") : name;
}

class TQtDialogService final : public IDialogService {
 public:
  std::string OpenFile(const TOpenFileRequest& request) override {
    InitializePlatform();
    if (!WidgetsAvailable()) return {};
    QString chosen = QFileDialog::getOpenFileName(
        nullptr,
        QString::fromStdString(request.Title.empty() ? std::string("Open") : request.Title),
        QString::fromStdString(FileDialogFolder(request.InitialDir, request.FallbackDir)),
        QString::fromStdString(FileDialogFilter(request.Filter)));
    return chosen.toStdString();
  }

  void ShowMessage(const std::string& text) override {
    InitializePlatform();
    if (!WidgetsAvailable()) {
      std::fprintf(stderr, "%s\n", text.c_str());
      return;
    }
    QMessageBox::information(nullptr, Title(), QString::fromStdString(text));
  }

  void ShowError(const std::string& text) override {
    InitializePlatform();
    if (!WidgetsAvailable()) {
      std::fprintf(stderr, "%s\n", text.c_str());
      return;
    }
    QMessageBox::critical(nullptr, Title(), QString::fromStdString(text));
  }
};

IDialogService* installedDialogs = nullptr;

}  // namespace

IDialogService& DialogService() {
  static TQtDialogService own;
  return installedDialogs ? *installedDialogs : own;
}

void SetDialogService(IDialogService* service) {
  installedDialogs = service;
}

}  // namespace fmx::platform
