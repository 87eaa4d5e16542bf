#include "app/uMain.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/DataFolders.h"
#include "fmx/StrUtils.h"
#include "fmx/reader/Registry.h"
#include "fmx/styles/StyleManager.h"

using namespace fmx;

TfrmMain* frmMain = nullptr;

TfrmMain::TfrmMain(TComponent* Owner) : TForm(Owner) {
#define VELMORA_MAINFORM_PUBLISH(type, name) PublishField(#name, name);
  VELMORA_MAINFORM_FIELDS(VELMORA_MAINFORM_PUBLISH)
#undef VELMORA_MAINFORM_PUBLISH

  PublishMethod("btn1Click", &TfrmMain::btn1Click);
  PublishMethod("frtlbr1lblFileOpenClick", &TfrmMain::frtlbr1lblFileOpenClick);
  PublishMethod("fraTitleBarlblFileSaveClick", &TfrmMain::fraTitleBarlblFileSaveClick);
  PublishMethod("FormCreate", &TfrmMain::FormCreate);
  PublishMethod("btn3Click", &TfrmMain::btn3Click);
  PublishMethod("btn4Click", &TfrmMain::btn4Click);
  PublishMethod("btn5Click", &TfrmMain::btn5Click);

  ReadLayout("layouts/uMain.fmx");
  // Task bars and window switchers draw the window's icon at 64 pixels or
  // less (the desktop entry's icons serve the larger views); a larger one
  // only costs start-up time, decoded and sent to the window system.
  SetIcon("icons/app/velmora-64.png");
}

void TfrmMain::btn1Click(TObject* /*Sender*/) {
  // From here on the form shows the application-wide style, whether or not
  // a file gets loaded.
  SetStyleBook(nullptr);
  KeepTitleBarApart();
  // Freed on every way out, a style file that cannot be read included.
  std::unique_ptr<TOpenDialog> dialog(new TOpenDialog(this));
  dialog->SetFilter("Style Files|*.style");
  dialog->SetInitialDir("C:\\styles\\Fmx");
  // That folder exists on no system here; the installed samples stand in.
  dialog->SetFallbackDir(velmora::SampleStylesFolder());
  if (dialog->Execute()) {
    TStyleManager::SetStyleFromFile(dialog->FileName());
    KeepTitleBarApart();
  }
}

void TfrmMain::DoShow() {
  KeepTitleBarApart();
}

void TfrmMain::KeepTitleBarApart() {
  // Looked up afresh: the frame may have been freed before the form.
  auto* frame = dynamic_cast<TfraTitleBar*>(FindComponent("fraTitleBar"));
  if (!frame) return;
  EnsureStyled();
  SetMinClientSize(static_cast<int>(std::ceil(frame->MinimumStripWidth())),
                   static_cast<int>(std::ceil(c_主题条默认高度)));
}

void TfrmMain::frtlbr1lblFileOpenClick(TObject* /*Sender*/) {
  ShowMessage(" Open File ");
}

void TfrmMain::fraTitleBarlblFileSaveClick(TObject* /*Sender*/) {}

void TfrmMain::FormCreate(TObject* /*Sender*/) {}

void TfrmMain::btn3Click(TObject* /*Sender*/) {
  if (ChildrenCount() == 0) return;
  if (auto* first = dynamic_cast<TControl*>(Child(0))) first->Repaint();
}

void TfrmMain::btn4Click(TObject* /*Sender*/) {
  lbl1->SetText(std::string(10, ' ') + Trim(lbl1->Text()));
  lbl1->Scale().SetX(0.5f);
  lbl1->Scale().SetY(0.5f);
}

void TfrmMain::btn5Click(TObject* /*Sender*/) {
  lbl1->Scale().SetX(4);
  lbl1->Scale().SetY(4);
}

void RegisterMainForm() {
  RegisterTitleBar();
  TClassRegistry& registry = TClassRegistry::Instance();
  if (!registry.Find(std::string(TfrmMain::DeclaredName))) registry.Register<TfrmMain>();
}
