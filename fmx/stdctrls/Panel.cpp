/*
 * Gives the panel its starting size and presents it to accessibility clients as a pane.
 */
#include "fmx/stdctrls/Panel.h"

#include "fmx/Accessibility.h"

namespace fmx {

TPanel::TPanel(TComponent* owner) : TStyledControl(owner) {
  SetSize(120, 100);
}

void TPanel::DescribeAccessible(TAccessibleInfo& info) const {
  TStyledControl::DescribeAccessible(info);
  info.Role = TAccessibleRole::Pane;
}

}  // namespace fmx
