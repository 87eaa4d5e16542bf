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

// The window's published fields, each as (type, field): the members below
// are declared and the fields the stored layout fills are published from
// this one list.
#define VELMORA_MAINFORM_FIELDS(X)      \
  X(fmx::TStyleBook, stylbk1)           \
  X(fmx::TButton, btn1)                 \
  X(fmx::TCheckBox, chk1)               \
  X(fmx::TRadioButton, RadioButton1)    \
  X(fmx::TPanel, pnl1)                  \
  X(fmx::TSwitch, swtch1)               \
  X(fmx::TExpander, Expander1)          \
  X(fmx::TCheckBox, chk2)               \
  X(fmx::TRadioButton, RadioButton2)    \
  X(fmx::TScrollBar, ScrollBar1)        \
  X(fmx::TProgressBar, pb1)             \
  X(fmx::TPanel, pnl2)                  \
  X(fmx::TCalloutPanel, CalloutPanel1)  \
  X(fmx::TTrackBar, trckbr1)            \
  X(fmx::TSwitch, swtch2)               \
  X(fmx::TOpenDialog, od1)              \
  X(fmx::TListBox, lb1)                 \
  X(fmx::TSelection, slctn1)            \
  X(fmx::TLayout, lay1)                 \
  X(fmx::TButton, btn2)                 \
  X(fmx::TButton, btn3)                 \
  X(fmx::TRectangle, rect1)             \
  X(TfraTitleBar, fraTitleBar)          \
  X(fmx::TLabel, lbl1)                  \
  X(fmx::TImage, img1)                  \
  X(fmx::TButton, btn4)                 \
  X(fmx::TButton, btn5)

class TfrmMain : public fmx::TForm {
  FMX_CLASS(TfrmMain, TForm)
 public:
  explicit TfrmMain(fmx::TComponent* Owner);

#define VELMORA_MAINFORM_DECLARE(type, name) type* name = nullptr;
  VELMORA_MAINFORM_FIELDS(VELMORA_MAINFORM_DECLARE)
#undef VELMORA_MAINFORM_DECLARE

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
