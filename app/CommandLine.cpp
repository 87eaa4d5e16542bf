/*
 * Turns the program's arguments into a TCommandLine and lets the caller act on it afterwards. When
 * Finish is set, Answer prints the text and returns the exit code; otherwise ApplyStartOptions
 * passes the start switch to the platform layer. Reading prints nothing and changes nothing
 * outside its result.
 */
#include "app/CommandLine.h"

#include "app/version.h"
#include "fmx/Platform.h"

namespace velmora {

namespace {

const char kUsage[] =
    "Usage: velmora [OPTION]\n"
    "Shows a borderless window with a home-made title bar and cascading menus.\n"
    "\n"
    "  --help                     show this help and exit\n"
    "  --version                  show the version and exit\n"
    "  --exit-after-first-frame   exit as soon as the first frame is on the screen\n"
    "                             (for start-up measurements)\n"
    "\n"
    "The sample styles for the button \"打开新样式\" are in share/velmora/styles\n"
    "(in styles beside velmora.exe on Windows).\n";

}  // namespace

TCommandLine ReadCommandLine(const std::vector<std::string>& args) {
  TCommandLine command;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      // Drops what earlier arguments set: "--exit-after-first-frame --help" answers with
      // ExitAfterFirstFrame false and exit code 0.
      command = {};
      command.Finish = true;
      command.Output = kUsage;
      return command;
    }
    if (arg == "--version") {
      command = {};
      command.Finish = true;
      command.Output = std::string("velmora ") + Version() + "\n";
      return command;
    }
    if (arg == "--exit-after-first-frame") {
      command.ExitAfterFirstFrame = true;
      continue;
    }
    // The first argument that ends the reading wins: "--bad --help" reports --bad with code 2,
    // while "--help --bad" shows the help with code 0.
    command = {};
    command.Finish = true;
    command.ExitCode = 2;
    command.Error = "velmora: unknown option '" + arg + "'\nTry 'velmora --help'.\n";
    return command;
  }
  return command;
}

int Answer(const TCommandLine& command) {
  if (!command.Output.empty()) fmx::platform::WriteStandardText(command.Output);
  if (!command.Error.empty()) fmx::platform::WriteStandardText(command.Error, true);
  return command.ExitCode;
}

void ApplyStartOptions(const TCommandLine& command) {
  if (command.ExitAfterFirstFrame) fmx::platform::ExitAfterFirstFrame();
}

}  // namespace velmora
