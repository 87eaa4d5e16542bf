// The program's command line: information switches that answer and end at
// once (no display needed), and the switch start-up measurements use.
#pragma once

#include <string>
#include <vector>

namespace velmora {

struct TCommandLine {
  // Set when the program should end right away with this code after
  // printing Output (to standard output) or Error (to standard error).
  bool Finish = false;
  int ExitCode = 0;
  std::string Output;
  std::string Error;
  // Start normally, but end as soon as the first frame is on the screen.
  bool ExitAfterFirstFrame = false;
};

// `args` without the program name.
TCommandLine ReadCommandLine(const std::vector<std::string>& args);

// Prints what the command line answered; returns the exit code.
int Answer(const TCommandLine& command);

// Hands the start options to the framework before the window is created.
void ApplyStartOptions(const TCommandLine& command);

}  // namespace velmora
