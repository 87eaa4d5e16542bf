// A control that writes each pointer event it receives into a shared log,
// as "<name>.<event>", for the suites that check the form's dispatch order
// (tests/fmx/DispatchTests.cpp, tests/fmx/FrameDispatchTests.cpp). It flags
// an enter without a leave (or a leave without an enter) as it happens, and
// a release delivered while a capture still holds.
#pragma once

#include <string>
#include <vector>

#include "fmx/Form.h"

namespace test {

using TPointerLog = std::vector<std::string>;

class TPointerProbe : public fmx::TControl {
 public:
  TPointerProbe(fmx::TComponent* owner, TPointerLog& log, const std::string& name)
      : fmx::TControl(owner), log_(log) {
    SetName(name);
    OnMouseDown = fmx::TMouseEvent(this, &TPointerProbe::Down);
    OnMouseUp = fmx::TMouseEvent(this, &TPointerProbe::Up);
    OnMouseMove = fmx::TMouseMoveEvent(this, &TPointerProbe::Move);
    OnMouseEnter = fmx::TNotifyEvent(this, &TPointerProbe::Enter);
    OnMouseLeave = fmx::TNotifyEvent(this, &TPointerProbe::Leave);
    OnClick = fmx::TNotifyEvent(this, &TPointerProbe::Click);
    OnDblClick = fmx::TNotifyEvent(this, &TPointerProbe::DblClick);
  }
  void Down(fmx::TObject*, fmx::TMouseButton, fmx::TShiftState, float, float) { Add("down"); }
  void Up(fmx::TObject*, fmx::TMouseButton, fmx::TShiftState, float, float) {
    Add(Form()->Captured() ? "up(captured)" : "up");
  }
  void Move(fmx::TObject*, fmx::TShiftState, float, float) { Add("move"); }
  void Enter(fmx::TObject*) {
    if (inside_) Add("ENTER-TWICE");
    inside_ = true;
    Add("enter");
  }
  void Leave(fmx::TObject*) {
    if (!inside_) Add("LEAVE-WITHOUT-ENTER");
    inside_ = false;
    Add("leave");
  }
  void Click(fmx::TObject*) { Add("click"); }
  void OtherClick(fmx::TObject*) { Add("other-click"); }
  void DblClick(fmx::TObject*) { Add("dblclick"); }
  // As a press observer: "<name>.observed <target>", or, for a log that
  // need not say what was pressed, "<name>.observed".
  void Observe(fmx::TObject* sender) {
    auto* target = dynamic_cast<fmx::TComponent*>(sender);
    log_.push_back(Name() + ".observed " + (target ? target->Name() : "nothing"));
  }
  void ObserveAnyPress(fmx::TObject*) { Add("observed"); }
  // A press that swaps the click's slot for OtherClick.
  void SwapClick(fmx::TObject*, fmx::TMouseButton, fmx::TShiftState, float, float) {
    Add("down");
    OnClick = fmx::TNotifyEvent(this, &TPointerProbe::OtherClick);
  }

 private:
  void Add(const char* what) { log_.push_back(Name() + "." + what); }
  TPointerLog& log_;
  bool inside_ = false;
};

}  // namespace test
