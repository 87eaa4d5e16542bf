// The main window: its layout, its demonstration handlers and style loading.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MainFormFixture.h"
#include "fmx/Platform.h"
#include "fmx/styles/StyleBook.h"
#include "fmx/styles/StyleManager.h"

using namespace fmx;

namespace {

class MainWindow : public MainFormTest {
 protected:
  void TearDown() override {
    MainFormTest::TearDown();
    TStyleManager::ResetToDefault();
    for (const std::string& f : files) std::remove(f.c_str());
  }
  std::string WriteFile(const std::string& name, std::string_view bytes) {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    files.push_back(path);
    return path;
  }
  std::vector<std::string> files;
};

TEST_F(MainWindow, StoredLayoutAndStart) {
  EXPECT_EQ(frmMain, nullptr);  // the application has not created it
  EXPECT_EQ(form->BorderStyle(), TFmxFormBorderStyle::None);
  EXPECT_EQ(form->Caption(), "Form1");
  EXPECT_EQ(form->ClientWidth(), 860);
  EXPECT_EQ(form->ClientHeight(), 385);
  EXPECT_EQ(form->WindowState(), TWindowState::wsNormal);
  EXPECT_EQ(form->StyleBook(), form->stylbk1);
  EXPECT_EQ(form->OnCreate, TNotifyEvent(form, &TfrmMain::FormCreate));
  EXPECT_EQ(form->btn1->OnClick, TNotifyEvent(form, &TfrmMain::btn1Click));
  EXPECT_EQ(form->btn3->OnClick, TNotifyEvent(form, &TfrmMain::btn3Click));
  EXPECT_EQ(form->btn4->OnClick, TNotifyEvent(form, &TfrmMain::btn4Click));
  EXPECT_EQ(form->btn5->OnClick, TNotifyEvent(form, &TfrmMain::btn5Click));
  EXPECT_FALSE(form->btn2->OnClick);
  EXPECT_EQ(bar->Owner(), form);
  EXPECT_EQ(bar->Parent(), form->lay1);
  EXPECT_EQ(form->lbl1->Parent(), form->rect1);
  EXPECT_EQ(form->img1->Parent(), form->lbl1);
  EXPECT_EQ(form->img1->Bitmap().Width(), 28);

  // Stacking, bottom to top: the sandbox, the frame, then btn4 and btn5.
  const auto& kids = form->lay1->Children();
  auto index = [&](TFmxObject* o) { return std::find(kids.begin(), kids.end(), o) - kids.begin(); };
  EXPECT_EQ(index(form->btn2), 0);
  EXPECT_LT(index(form->rect1), index(bar));
  EXPECT_LT(index(bar), index(form->btn4));
  EXPECT_LT(index(form->btn4), index(form->btn5));
  EXPECT_EQ(form->btn1->BoundsRect(), TRectF::FromSize(366, 222, 199, 43));
}

TEST_F(MainWindow, EveryButtonTakesItsPressFromTheStart) {
  // The frame is a strip from the first paint on, so btn1 below it is
  // reachable at once; btn4 and btn5 lie above the frame anyway.
  MoveTo(*form->btn1);
  EXPECT_EQ(form->GetHovered(), form->btn1);
  Click(*form->btn1);
  EXPECT_EQ(test::Dialogs().requests.size(), 1u);

  form->lbl1->Scale().Set(1, 1);
  Click(*form->btn5);
  EXPECT_EQ(form->lbl1->Scale().X(), 4);
  Click(*form->btn4);
  EXPECT_EQ(form->lbl1->Scale().X(), 0.5f);
}

TEST_F(MainWindow, StyleFileChosenCancelledOrBroken) {
  const auto good = platform::ReadResource("styles/dark.style");
  const struct {
    const char* what;
    std::string answer;
    bool loaded;
    bool error;
  } cases[] = {
      {"chosen", WriteFile("velmora-good.style", good), true, false},
      {"cancelled", "", false, false},
      {"broken", WriteFile("velmora-broken.style", "nope"), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TStyleManager::ResetToDefault();
    test::ResetEnvironment();
    form->SetStyleBook(form->stylbk1);
    const int owned = form->ComponentCount();
    bar->lblMaxBtn->SetText("2");
    test::Dialogs().answers.push_back(c.answer);

    Click(*form->btn1);

    ASSERT_EQ(test::Dialogs().requests.size(), 1u);
    EXPECT_EQ(test::Dialogs().requests[0].Filter, "Style Files|*.style");
    EXPECT_EQ(test::Dialogs().requests[0].InitialDir, "C:\\styles\\Fmx");
    // The Windows folder exists nowhere here: the dialog starts among the samples.
    EXPECT_TRUE(std::filesystem::exists(
        std::filesystem::path(test::Dialogs().requests[0].FallbackDir) / "blue.style"));
    EXPECT_EQ(form->StyleBook(), nullptr);     // detached whatever happened
    EXPECT_EQ(form->ComponentCount(), owned);  // the dialog is freed
    EXPECT_EQ(TStyleManager::IsDefaultActive(), !c.loaded);
    const std::vector<std::string> errors = test::TakeUnhandledErrors();
    ASSERT_EQ(errors.size(), c.error ? 1u : 0u);
    if (c.error) {
      EXPECT_NE(errors[0].find("Cannot load style from file " + c.answer), std::string::npos);
    }
    // The restyle re-ran the caption buttons' style handler.
    form->EnsureStyled();
    EXPECT_EQ(bar->lblMaxBtn->Text(), "1");
  }
}

TEST_F(MainWindow, LabelIndentAndScale) {
  form->btn4Click(form->btn4);
  form->btn4Click(form->btn4);
  EXPECT_EQ(form->lbl1->Text(), std::string(10, ' ') + "退出");
  EXPECT_EQ(form->lbl1->Scale().Point(), TPointF(0.5f, 0.5f));
  form->btn5Click(form->btn5);
  EXPECT_EQ(form->lbl1->Text(), std::string(10, ' ') + "退出");
  EXPECT_EQ(form->lbl1->Scale().Point(), TPointF(4, 4));
}

TEST_F(MainWindow, RepaintAndTheUnboundHandlers) {
  form->EnsureStyled();
  ASSERT_EQ(form->Child(0), form->BackgroundObject());
  // The whole window: the background object fills the client area. (The
  // button lies under slctn1, which takes the pointer there.)
  form->InvalidateRect({0, 0, 1, 1});
  form->btn3Click(form->btn3);
  EXPECT_TRUE(LastRepaintCoversTheWindow());

  form->frtlbr1lblFileOpenClick(nullptr);
  EXPECT_EQ(test::Dialogs().messages, std::vector<std::string>{" Open File "});
  form->fraTitleBarlblFileSaveClick(nullptr);
  form->FormCreate(nullptr);
  EXPECT_EQ(test::Dialogs().messages.size(), 1u);
}

}  // namespace
