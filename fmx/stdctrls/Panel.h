// TPanel: a plain container with the look of a raised area.
#pragma once

#include "fmx/styles/StyledControl.h"

namespace fmx {

class TPanel : public TStyledControl {
  FMX_CLASS(TPanel, TStyledControl)
 public:
  explicit TPanel(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;
};

}  // namespace fmx
