// TLine: a straight line across the control, or along one of its edges.
#pragma once

#include "fmx/shapes/Shape.h"

namespace fmx {

// Diagonal runs from the top-left to the bottom-right corner; the others run
// along the named edge.
enum class TLineType { Diagonal, Top, Left, Bottom, Right };

class TLine : public TShape {
  FMX_CLASS(TLine, TShape)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TLine(TComponent* owner = nullptr);

  TLineType LineType() const { return lineType_; }
  void SetLineType(TLineType t);

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  TLineType lineType_ = TLineType::Diagonal;
};

}  // namespace fmx
