// Style files handed to the main window that ask the most a style can ask:
// refused with one line, or loaded, applied and painted within bounds; and
// restyles that keep nothing of the looks they replace.
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "MainFormFixture.h"
#include "fmx/LoadLimits.h"
#include "fmx/Platform.h"
#include "fmx/styles/StyleManager.h"
#include "fmx/styles/StyledControl.h"
#include "support/HostileStyles.h"

using namespace fmx;

namespace {

class HostileStyle : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    form->SetStyleBook(nullptr);
    form->EnsureStyled();
  }
  void TearDown() override {
    MainFormTest::TearDown();
    TStyleManager::ResetToDefault();
    for (const std::string& f : files) std::remove(f.c_str());
  }
  std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << text;
    files.push_back(path);
    return path;
  }
  std::vector<std::string> files;
};

// Everything the window holds: the components owned down from the form,
// and the objects of its visual tree (looks included).
struct THeld {
  long long Owned = 0;
  long long Shown = 0;
  bool operator==(const THeld&) const = default;
};

void CountOwned(const TComponent& c, long long& n) {
  for (const TComponent* child : c.Components()) {
    ++n;
    CountOwned(*child, n);
  }
}

void CountShown(const TFmxObject& o, long long& n) {
  for (const TFmxObject* child : o.Children()) {
    ++n;
    CountShown(*child, n);
  }
}

THeld Held(const TCustomForm& form) {
  THeld held;
  CountOwned(form, held.Owned);
  CountShown(form, held.Shown);
  return held;
}

std::ostream& operator<<(std::ostream& out, const THeld& h) {
  return out << h.Owned << " owned, " << h.Shown << " in the visual tree";
}

TEST_F(HostileStyle, EachIsRefusedOnOneLineOrAppliedWithinTheBounds) {
  long long styled = 0;
  std::vector<TFmxObject*> pending{form};
  while (!pending.empty()) {
    TFmxObject* o = pending.back();
    pending.pop_back();
    styled += dynamic_cast<TStyledControl*>(o) != nullptr;
    for (TFmxObject* child : o->Children()) pending.push_back(child);
  }
  const THeld plain = Held(*form);

  for (const test::THostileStyle& style : test::HostileStyles()) {
    SCOPED_TRACE(style.Name);
    const std::string file = WriteFile("velmora-hostile-" + style.Name + ".style", style.Text);
    try {
      TStyleManager::SetStyleFromFile(file);
      EXPECT_EQ(style.Refusal, "") << "loaded";
    } catch (const EStyleError& e) {
      const std::string what = e.what();
      EXPECT_EQ(what.find('\n'), std::string::npos);
      const std::string start = "Cannot load style from file " + file + ": ";
      EXPECT_FALSE(style.Refusal.empty()) << what;
      EXPECT_EQ(what.substr(0, start.size() + style.Refusal.size()), start + style.Refusal);
      EXPECT_TRUE(TStyleManager::IsDefaultActive());
      continue;
    }
    // Painted (which styles the controls inside looks), hovered, pressed,
    // painted again.
    (void)form->MakeScreenshot();
    const TPointF at = form->btn1->LocalToAbsolute({10, 10});
    form->MouseMove({}, at.X, at.Y);
    form->MouseDown(TMouseButton::mbLeft, {}, at.X, at.Y);
    form->MouseUp(TMouseButton::mbLeft, {}, at.X + 500, at.Y);
    test::Timers().Advance(500);
    (void)form->MakeScreenshot();
    form->MouseLeave();
    // No control's look, with the looks inside it, holds more than a look may.
    const THeld held = Held(*form);
    EXPECT_LE(held.Shown - plain.Shown,
              styled * static_cast<long long>(TLoadLimits::ObjectsPerLook));
    TStyleManager::ResetToDefault();
  }
  (void)form->MakeScreenshot();
  EXPECT_EQ(Held(*form), plain);
}

// Looks inside looks are styled in turn, as deep as the style's check
// allowed.
TEST_F(HostileStyle, ControlsInsideALookTakeTheirOwnLooks) {
  for (const test::THostileStyle& style : test::HostileStyles(false))
    if (style.Name == "nested")
      TStyleManager::SetStyleFromFile(WriteFile("nested.style", style.Text));
  ASSERT_FALSE(TStyleManager::IsDefaultActive());
  (void)form->MakeScreenshot();
  auto* look = dynamic_cast<TControl*>(form->btn1->StyleObject());
  ASSERT_NE(look, nullptr);
  int labels = 0;
  for (TFmxObject* child : look->Children())
    if (auto* label = dynamic_cast<TStyledControl*>(child)) {
      ++labels;
      EXPECT_NE(label->StyleObject(), nullptr);
    }
  EXPECT_EQ(labels, 3);
}

// A restyle replaces every look whole: after the first load of a style, the
// window holds exactly as much however often the style is loaded again or
// the default comes back.
TEST_F(HostileStyle, RestylesKeepNothingOfTheLooksTheyReplace) {
  const std::string file =
      WriteFile("velmora-warm.style", std::string(platform::ReadResource("styles/warm.style")));
  // Applied once, then 20 more times: the window holds what it held after the first.
  auto heldAfterRepeating = [&](const std::function<void()>& restyle) {
    restyle();
    (void)form->MakeScreenshot();
    const THeld first = Held(*form);
    for (int i = 0; i < 20; ++i) {
      restyle();
      (void)form->MakeScreenshot();
    }
    return std::make_pair(first, Held(*form));
  };
  const auto [loaded, reloaded] =
      heldAfterRepeating([&] { TStyleManager::SetStyleFromFile(file); });
  EXPECT_EQ(reloaded, loaded);
  const auto [plain, replain] = heldAfterRepeating([] { TStyleManager::SetStyle(nullptr); });
  EXPECT_EQ(replain, plain);
}

// Whatever the file's name holds, the error is one line and shows it.
TEST_F(HostileStyle, FileNamesWithControlCharactersAreShownEscaped) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows file names cannot hold control characters";
#endif
  const std::string dir = testing::TempDir();
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {"two\nlines.style", "two\\nlines.style"},
      {"tab\tand\rreturn.style", "tab\\tand\\rreturn.style"},
      {std::string("bell\a\x1b[31m.style"), "bell\\x07\\x1B[31m.style"},
      {"next\xC2\x85line\xE2\x80\xA8sep.style", "next\\u0085line\\u2028sep.style"},
      {"样式.style", "样式.style"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    try {
      TStyleManager::SetStyleFromFile(dir + c.name);
      ADD_FAILURE() << "no error";
    } catch (const EStyleError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Cannot load style from file " + dir + c.shown + ": it does not exist");
    }
  }
  // A file that exists and is broken: the reader's own errors name it the same way.
  const std::string broken = WriteFile("broken\nname.style", "FMX_STYLE 2.5\nlabelstyle 3\n\nobj");
  try {
    TStyleManager::SetStyleFromFile(broken);
    ADD_FAILURE() << "no error";
  } catch (const EStyleError& e) {
    const std::string what = e.what();
    EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    EXPECT_EQ(
        what.rfind("Cannot load style from file " + dir + "broken\\nname.style: entry 'labelstyle'",
                   0),
        0u)
        << what;
  }
}

}  // namespace
