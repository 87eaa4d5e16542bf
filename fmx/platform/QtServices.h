// The parts of the Qt platform, each defined in its own file (windows, timers,
// dialogs, pictures, text, clipboard); QtPlatform.cpp puts them, with the
// operating system's files for the process and the files the user names
// (Process.h, UserFile.h), behind the framework's IPlatform. What each does
// is said in fmx/Platform.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "fmx/Platform.h"

namespace fmx::platform::qt {

// QtWindow.cpp
std::unique_ptr<IFormWindow> CreateFormWindow(IFormWindowHost& host);
int StartDragDistance();
// QtRasterWindow.cpp
void ExitAfterFirstFrame();
// QtTimers.cpp
ITimerService& TimerService();
// QtDialogs.cpp
IDialogService& DialogService();
// QtPlatform.cpp
void Initialize();
int RunEventLoop();
void QuitEventLoop(int code);
void ProcessEvents();
void RunModalLoop(const std::function<bool()>& done);
std::string_view ReadResource(const std::string& path);
bool ResourceExists(const std::string& path);
void PaintOnBitmap(TBitmap& target, const std::function<void(TCanvas&)>& paint);
// QtBitmap.cpp
IPictures& Pictures();
// QtText.cpp
TSizeF MeasureText(const std::string& text, const TTextSettings& settings, float maxWidth);
// QtClipboard.cpp
std::string ClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace fmx::platform::qt
