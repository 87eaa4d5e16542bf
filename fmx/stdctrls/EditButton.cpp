/*
 * Hosts a small button inside an edit: it declines the focus itself and, on a press, gives it to a
 * focusable parent first.
 */
#include "fmx/stdctrls/EditButton.h"

#include "fmx/Accessibility.h"

namespace fmx {

TEditButton::TEditButton(TComponent* owner) : TStyledControl(owner) {
  SetCanFocus(false);
  SetCursor(crArrow);
  SetSize(28, 18);
}

void TEditButton::DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) {
  // A press on the button still puts the focus in its edit.
  if (TControl* edit = ParentControl(); edit && edit->CanFocus() && !edit->IsFocused())
    edit->SetFocus();
  TStyledControl::DoMouseDown(button, shift, x, y);
}

void TEditButton::DescribeAccessible(TAccessibleInfo& info) const {
  TStyledControl::DescribeAccessible(info);
  info.Role = TAccessibleRole::Button;
  // Only the TSearchEditButton class gets a spoken name here; for others it is left empty.
  info.Name = ClassName() == "TSearchEditButton" ? "Search" : "";
  info.Add(TAccessibleAction::Press);
}

}  // namespace fmx
