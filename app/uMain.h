// TfrmMain: the program's only window. Borderless; the title bar frame
// stands in for the system frame, and below it lies a sandbox of standard
// controls with four demonstration buttons.
#pragma once

#include "fmx/Dialogs.h"
#include "fmx/Form.h"
#include "fmx/shapes/Image.h"
#include "fmx/shapes/Layout.h"
#include "fmx/shapes/Rectangle.h"
#include "fmx/stdctrls/CalloutPanel.h"
#include "fmx/stdctrls/CheckBox.h"
#include "fmx/stdctrls/Expander.h"
#include "fmx/stdctrls/ListBox.h"
#include "fmx/stdctrls/Panel.h"
#include "fmx/stdctrls/ProgressBar.h"
#include "fmx/stdctrls/RadioButton.h"
#include "fmx/stdctrls/ScrollBar.h"
#include "fmx/stdctrls/Selection.h"
#include "fmx/stdctrls/Switch.h"
#include "fmx/stdctrls/TrackBar.h"
#include "fmx/styles/Button.h"
#include "fmx/styles/Label.h"
#include "fmx/styles/StyleBook.h"
#include "titlebar/uTitleBar.h"

class TfrmMain : public fmx::TForm {
 public:
  explicit TfrmMain(fmx::TComponent* Owner);

  fmx::TStyleBook* stylbk1 = nullptr;
  fmx::TButton* btn1 = nullptr;
  fmx::TCheckBox* chk1 = nullptr;
  fmx::TRadioButton* RadioButton1 = nullptr;
  fmx::TPanel* pnl1 = nullptr;
  fmx::TSwitch* swtch1 = nullptr;
  fmx::TExpander* Expander1 = nullptr;
  fmx::TCheckBox* chk2 = nullptr;
  fmx::TRadioButton* RadioButton2 = nullptr;
  fmx::TScrollBar* ScrollBar1 = nullptr;
  fmx::TProgressBar* pb1 = nullptr;
  fmx::TPanel* pnl2 = nullptr;
  fmx::TCalloutPanel* CalloutPanel1 = nullptr;
  fmx::TTrackBar* trckbr1 = nullptr;
  fmx::TSwitch* swtch2 = nullptr;
  fmx::TOpenDialog* od1 = nullptr;
  fmx::TListBox* lb1 = nullptr;
  fmx::TSelection* slctn1 = nullptr;
  fmx::TLayout* lay1 = nullptr;
  fmx::TButton* btn2 = nullptr;
  fmx::TButton* btn3 = nullptr;
  fmx::TRectangle* rect1 = nullptr;
  TfraTitleBar* fraTitleBar = nullptr;
  fmx::TLabel* lbl1 = nullptr;
  fmx::TImage* img1 = nullptr;
  fmx::TButton* btn4 = nullptr;
  fmx::TButton* btn5 = nullptr;

  void btn1Click(fmx::TObject* Sender);
  void frtlbr1lblFileOpenClick(fmx::TObject* Sender);
  void fraTitleBarlblFileSaveClick(fmx::TObject* Sender);
  void FormCreate(fmx::TObject* Sender);
  void btn3Click(fmx::TObject* Sender);
  void btn4Click(fmx::TObject* Sender);
  void btn5Click(fmx::TObject* Sender);

 protected:
  void DoShow() override;

 private:
  // Keeps the window wide enough for the title bar's parts to stay apart
  // with the look now applied.
  void KeepTitleBarApart();
};

// The main form, from the moment the application creates it.
extern TfrmMain* frmMain;

// Makes TfrmMain and the title bar known to stored layouts (idempotent); the
// program calls it before the application creates its forms.
void RegisterMainForm();
