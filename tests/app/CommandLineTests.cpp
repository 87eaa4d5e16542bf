// What the command line answers without starting the window, and what it
// passes on to the start.
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/version.h"

namespace {

using velmora::ReadCommandLine;

// Feeds argument lists to ReadCommandLine and checks the result it returns, without starting a
// window. Finish separates the two outcomes: information switches and bad arguments set it along
// with an exit code and text, while start options leave it clear.
TEST(CommandLine, InformationSwitchesAnswerAndEnd) {
  struct TCase {
    std::vector<std::string> args;
    int code;
    std::string outputHas;
    std::string errorHas;
  };
  const TCase cases[] = {
      {{"--version"}, 0, std::string("velmora ") + velmora::Version() + "\n", ""},
      {{"--help"}, 0, "--exit-after-first-frame", ""},
      {{"-h"}, 0, "Usage: velmora", ""},
      // An answer wins over a start option given before it.
      {{"--exit-after-first-frame", "--version"}, 0, "velmora ", ""},
      {{"--frobnicate"}, 2, "", "unknown option '--frobnicate'"},
      {{"file.style"}, 2, "", "Try 'velmora --help'"},
  };
  for (const TCase& c : cases) {
    const velmora::TCommandLine command = ReadCommandLine(c.args);
    // The last argument labels a failure, so the row with two switches is reported as "--version",
    // like the first row.
    const std::string what = c.args.back();
    EXPECT_TRUE(command.Finish) << what;
    EXPECT_EQ(command.ExitCode, c.code) << what;
    EXPECT_NE(command.Output.find(c.outputHas), std::string::npos)
        << what << ": " << command.Output;
    EXPECT_NE(command.Error.find(c.errorHas), std::string::npos) << what << ": " << command.Error;
    // Ties the two together in both directions: code 0 must come with no error text, and code 2
    // must come with some.
    EXPECT_EQ(c.code == 0, command.Error.empty()) << what;
  }
}

TEST(CommandLine, StartOptionsLetTheProgramStart) {
  EXPECT_FALSE(ReadCommandLine({}).Finish);
  EXPECT_FALSE(ReadCommandLine({}).ExitAfterFirstFrame);
  const velmora::TCommandLine measured = ReadCommandLine({"--exit-after-first-frame"});
  EXPECT_FALSE(measured.Finish);
  EXPECT_TRUE(measured.ExitAfterFirstFrame);
}

}  // namespace
