// The parts of the Qt platform, each defined in its own file (windows, timers,
// dialogs, pictures, text, clipboard, and the operating system's files for
// the process and the files the user names); QtPlatform.cpp puts them behind
// the framework's IPlatform. What each does is said in fmx/Platform.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
// UserFilePosix.cpp, UserFileWindows.cpp
std::vector<std::uint8_t> ReadUserFile(const std::string& path, std::size_t maxBytes);
std::string DisplayPath(const std::string& path);
// ProcessPosix.cpp, ProcessWindows.cpp
std::string ProgramFile();
void WriteStandardText(const std::string& text, bool toError);

}  // namespace fmx::platform::qt
