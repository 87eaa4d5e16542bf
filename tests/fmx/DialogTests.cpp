// The dialogs of the framework: the message box it draws itself, and Qt's
// file dialog in a helper process where the system has no dialog of its own.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fmx/Accessibility.h"
#include "fmx/Application.h"
#include "fmx/Form.h"
#include "fmx/Keys.h"
#include "fmx/platform/FileDialog.h"
#include "fmx/platform/QtAccessibility.h"
#include "fmx/platform/QtWindow.h"
#include "fmx/styles/Button.h"
#include "fmx/styles/Label.h"
#include "fmx/styles/MessageForm.h"
#include "support/TestEnvironment.h"

namespace fmx {
namespace {

// ---------------------------------------------------------------- the message box

TEST(MessageFormTest, ReturnEscapeAndSpaceCloseItOtherKeysDoNot) {
  struct Case {
    int key;
    char32_t keyChar;
    bool closes;
  } cases[] = {{vkReturn, 0, true}, {vkEscape, 0, true}, {vkSpace, U' ', true},
               {'A', U'a', false},  {vkTab, 0, false},   {vkDown, 0, false}};
  // A fresh box per key, since a box that is already closed would hide what the next key does. The
  // boxes are never shown: KeyDown alone decides.
  for (const Case& c : cases) {
    TMessageForm box("Cannot load style from file /tmp/x.style");
    int key = c.key;
    char32_t keyChar = c.keyChar;
    box.KeyDown(key, keyChar, {});
    EXPECT_EQ(box.IsClosed(), c.closes) << "key " << c.key;
  }
  TMessageForm box("clicked");
  box.PerformClick(box.OkButton());
  EXPECT_TRUE(box.IsClosed()) << "the OK button";
}

TEST(MessageFormTest, TheWindowFitsTheMessage) {
  TMessageForm shortBox("Done.");
  TMessageForm longBox(
      "Cannot load style from file /home/someone/a/rather/long/folder/name/that/goes/on/"
      "beyond/the/width/of/any/sensible/box/theme.style: the entry sizes add up to 40 bytes "
      "but 36 follow the index");
  for (TMessageForm* box : {&shortBox, &longBox}) {
    const TLabel& message = box->MessageLabel();
    const TButton& ok = box->OkButton();
    EXPECT_GE(box->ClientWidth(), 320);
    EXPECT_LE(box->ClientWidth(), 560);
    // The text stays inside the window, above the button, which stays inside too.
    EXPECT_GE(message.Position().X(), 0);
    EXPECT_LE(message.Position().X() + message.Width(), box->ClientWidth());
    EXPECT_LE(message.Position().Y() + message.Height(), ok.Position().Y());
    EXPECT_LE(ok.Position().Y() + ok.Height(), box->ClientHeight());
    EXPECT_LE(ok.Position().X() + ok.Width(), box->ClientWidth());
    EXPECT_EQ(ok.Text(), "OK");
  }
  // The two boxes reach the two ends of the allowed range: the short one is held at the least
  // width, 320, and the long one at the greatest, 560, where further text can only add height.
  EXPECT_EQ(shortBox.ClientWidth(), 320);
  EXPECT_EQ(longBox.ClientWidth(), 560);
  EXPECT_GT(longBox.MessageLabel().Height(), 2 * shortBox.MessageLabel().Height())
      << "a long message wraps onto more lines";
  EXPECT_GT(longBox.ClientHeight(), shortBox.ClientHeight());
}

// Global because the sink is a plain function pointer and cannot carry a test's own state; the
// test clears it before use.
std::vector<QAccessible::Event> sentEvents;
void KeepEvent(QAccessibleEvent* e) { sentEvents.push_back(e->type()); }

TEST(MessageFormTest, ScreenReadersMeetAnAlertWithTheMessageAndOk) {
  TMessageForm box("The style could not be read.");
  const TAccessibleInfo info = AccessibleInfo(box);
  EXPECT_EQ(info.Role, TAccessibleRole::Alert);
  EXPECT_EQ(info.Name, Application().Title);
  const std::vector<TControl*> children = AccessibleChildren(box);
  // Stops the test if the count differs, because the checks below index the list. The order
  // matters too: the message first, then OK.
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(AccessibleInfo(*children[0]).Role, TAccessibleRole::StaticText);
  EXPECT_EQ(AccessibleInfo(*children[0]).Name, "The style could not be read.");
  EXPECT_EQ(AccessibleInfo(*children[1]).Role, TAccessibleRole::Button);
  EXPECT_EQ(AccessibleInfo(*children[1]).Name, "OK");
  EXPECT_TRUE(AccessibleInfo(*children[1]).State.Focused) << "OK has the keyboard";

  // The box has its native window before Show. Qt's own interface for that window must carry the
  // role across as well: Alert in the framework is AlertMessage in Qt.
  QWindow* window = platform::NativeWindow(box.Window());
  ASSERT_NE(window, nullptr);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::AlertMessage);

  // The sink is in place just around Show, so the list holds what was sent during that call, and
  // later tests do not add to it.
  sentEvents.clear();
  platform::SetAccessibilityEventSink(&KeepEvent);
  box.Show();
  platform::SetAccessibilityEventSink(nullptr);
  EXPECT_NE(std::find(sentEvents.begin(), sentEvents.end(), QAccessible::Alert), sentEvents.end())
      << "showing the box announces it";
}

class TKeyCounter : public TObject {
 public:
  // Counts the press and leaves key and character as they are. With key preview on, the form gets
  // the key itself, so the tests need no focused control.
  void Down(TObject*, int&, char32_t&, TShiftState) { ++keys; }
  int keys = 0;
};

TEST(MessageFormTest, ShownModallyItHoldsTheProgramUntilClosedAndOtherWindowsTakeNoKeys) {
  TForm other;
  TKeyCounter counter;
  other.SetKeyPreview(true);
  other.OnKeyDown = TKeyEvent(&counter, &TKeyCounter::Down);
  other.Show();
  QWindow* otherWindow = platform::NativeWindow(other.Window());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(otherWindow));

  TMessageForm box("Wait for me.");
  QWindow* boxWindow = platform::NativeWindow(box.Window());
  bool sawModal = false;
  // Queued before ShowModal, which does not return until the box closes; the timer fires inside
  // its event loop. Escape must go last: it closes the box, and without it the test would hang.
  QTimer::singleShot(0, [&] {
    sawModal = QGuiApplication::modalWindow() == boxWindow;
    QTest::keyClick(otherWindow, Qt::Key_A);
    QTest::keyClick(boxWindow, Qt::Key_Escape);
  });
  box.ShowModal();  // returns once Escape has closed it
  EXPECT_TRUE(box.IsClosed());
  EXPECT_TRUE(sawModal);
  EXPECT_EQ(counter.keys, 0) << "a key for the other window while the box was open";
  // The same key gets through now, which shows that the 0 above came from the modal box and not
  // from a handler that never works.
  QTest::keyClick(otherWindow, Qt::Key_A);
  EXPECT_EQ(counter.keys, 1) << "keys reach the other window again";
}

// ---------------------------------------------------------------- the file dialog helper

TEST(FileDialogHelperTest, ReadsWhatTheHelperSaid) {
  using O = platform::TFileDialogOutcome;
  // The rows pin down how an answer is read: the line break at the end is cut off, but one inside
  // a path stays; "cancelled" counts only as the whole answer, not as a file name; a relative path
  // or no output fails even with exit code 0; the last line of the error output is the one
  // reported.
  struct Case {
    bool crashed;
    int exitCode;
    std::string out, err;
    O::TKind kind;
    std::string path;     // when Chosen
    std::string problem;  // part of it, when Failed
  } cases[] = {
      {false, 0, "cancelled\n", "", O::Cancelled, "", ""},
      {false, 0, "/tmp/a b.style\n", "", O::Chosen, "/tmp/a b.style", ""},
      {false, 0, "/tmp/two\nlines.style\n", "", O::Chosen, "/tmp/two\nlines.style", ""},
      {false, 0, "/tmp/cancelled\n", "", O::Chosen, "/tmp/cancelled", ""},
      {true, 9, "", "", O::Failed, "", "crashed or was killed"},
      {false, 1, "", "qt: warning\ncould not connect to display :9\n", O::Failed, "",
       "exit code 1: could not connect to display :9"},
      {false, 0, "styles/blue.style\n", "", O::Failed, "", "no usable answer"},
      {false, 0, "", "", O::Failed, "", "no usable answer"},
  };
  for (const Case& c : cases) {
    const O o = platform::ReadFileDialogHelperOutcome(c.crashed, c.exitCode, c.out, c.err);
    EXPECT_EQ(o.Kind, c.kind) << c.out;
    EXPECT_EQ(o.Path, c.path) << c.out;
    // For rows that do not fail, problem is empty, and find on an empty string gives 0, so this
    // check passes whatever Problem holds.
    EXPECT_NE(o.Problem.find(c.problem), std::string::npos) << o.Problem;
  }
}

class FileDialogHelperRun : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "Windows always has its own file dialog: the helper is not used there";
#endif
    folder_ = std::filesystem::temp_directory_path() /
              ("fmx-dialog-helper-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    request_.Title = "Pick a style";
    request_.Filter = "Style Files|*.style";
    // Names no folder on the systems this runs on, so the helper must be given FallbackDir
    // instead; the test below checks that it is.
    request_.InitialDir = "C:\\styles\\Fmx";
    request_.FallbackDir = folder_.string();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A stand-in helper: a shell script with `body`.
  std::string Helper(const std::string& body) {
    // One file name for all scripts: a second call replaces the first script, so run a helper
    // before making the next.
    const std::filesystem::path path = folder_ / "helper.sh";
    // The temporary stream closes at the end of this statement. Left open, the script could be
    // refused as busy when it is started.
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path.string();
  }

  std::filesystem::path folder_;
  platform::TOpenFileRequest request_;
};

TEST_F(FileDialogHelperRun, TheWindowsPaintButTakeNoInputWhileTheHelperAsks) {
  // The script writes its arguments one per line, waits, then answers. The wait of 0.5 s leaves
  // room for the timer below, at 100 ms, to send a key while the helper still runs.
  const std::string args = (folder_ / "args").string();
  const std::string helper = Helper("printf '%s\\n' \"$@\" > '" + args +
                                    "'\nsleep 0.5\nprintf '/tmp/chosen one.style\\n'");
  TForm form;
  TKeyCounter counter;
  form.SetKeyPreview(true);
  form.OnKeyDown = TKeyEvent(&counter, &TKeyCounter::Down);
  form.Show();
  QWindow* window = platform::NativeWindow(form.Window());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  bool loopRan = false;
  QTimer::singleShot(100, [&] {
    loopRan = true;
    QTest::keyClick(window, Qt::Key_A);
  });

  const platform::TFileDialogOutcome outcome = platform::RunFileDialogHelper(helper, request_);
  EXPECT_EQ(outcome.Kind, platform::TFileDialogOutcome::Chosen) << outcome.Problem;
  EXPECT_EQ(outcome.Path, "/tmp/chosen one.style");
  EXPECT_TRUE(loopRan) << "events are handled while the helper runs";
  EXPECT_EQ(counter.keys, 0) << "a key reached the window under the dialog";
  QTest::keyClick(window, Qt::Key_A);
  EXPECT_EQ(counter.keys, 1) << "keys reach the window once the dialog is gone";

  // The helper was told the title, the filter in the dialog's notation and
  // the folder that exists.
  std::ifstream in(args);
  std::vector<std::string> got;
  for (std::string line; std::getline(in, line);) got.push_back(line);
  // Comparing whole lists also fixes the order and rules out extra arguments. The folder is
  // compared in canonical form, since the temporary path may hold symbolic links.
  const std::vector<std::string> expected = {"--title",  "Pick a style",
                                             "--filter", "Style Files (*.style)",
                                             "--folder", std::filesystem::canonical(folder_).string()};
  EXPECT_EQ(got, expected);
}

TEST_F(FileDialogHelperRun, AHelperThatIsKilledFailsOrCannotStartFails) {
  using O = platform::TFileDialogOutcome;
  // $$ is the shell's own process id, so the script kills itself and ends by a signal instead of
  // an exit code.
  const O killed = platform::RunFileDialogHelper(Helper("kill -KILL $$"), request_);
  EXPECT_EQ(killed.Kind, O::Failed);
  EXPECT_NE(killed.Problem.find("crashed or was killed"), std::string::npos) << killed.Problem;

  const O cancelled = platform::RunFileDialogHelper(Helper("echo cancelled"), request_);
  EXPECT_EQ(cancelled.Kind, O::Cancelled) << cancelled.Problem;

  // Nothing was created at this path, so the start itself fails, which is reported apart from a
  // crash.
  const O missing = platform::RunFileDialogHelper((folder_ / "no-such-helper").string(), request_);
  EXPECT_EQ(missing.Kind, O::Failed);
  EXPECT_NE(missing.Problem.find("could not be started"), std::string::npos) << missing.Problem;
}

}  // namespace
}  // namespace fmx
