/*
 * Clipboard text passes between std::string and the system clipboard or, failing that, a string in
 * this process; the choice is made again on each call, so text put in one store does not move to
 * the other.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "fmx/platform/QtServices.h"

namespace fmx::platform {

namespace {

// Used when no QGuiApplication exists (tools and tests without a platform).
std::string& PrivateClipboard() {
  static std::string text;
  return text;
}

// The cast also fails for a plain QCoreApplication, so such programs use the private text.
QClipboard* SystemClipboard() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                      : nullptr;
}

}  // namespace

std::string qt::ClipboardText() {
  if (QClipboard* clipboard = SystemClipboard()) return clipboard->text().toStdString();
  return PrivateClipboard();
}

void qt::SetClipboardText(const std::string& text) {
  if (QClipboard* clipboard = SystemClipboard()) {
    clipboard->setText(QString::fromStdString(text));
    return;
  }
  PrivateClipboard() = text;
}

}  // namespace fmx::platform
