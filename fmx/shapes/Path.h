// TPath: a figure given as path data ("M 0 0 L 10 0 L 5 8 Z").
#pragma once

#include <string>

#include "fmx/Canvas.h"
#include "fmx/shapes/Shape.h"

namespace fmx {

// How the path's own coordinates map onto the control: Stretch scales the
// path's bounds onto the shape rectangle, Fit does so keeping the aspect
// ratio (centred), Original draws the path as written.
enum class TPathWrapMode { Original, Fit, Stretch };

class TPath : public TShape {
  FMX_CLASS(TPath, TShape)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TPath(TComponent* owner = nullptr);

  // The path as text; setting it parses it (raises EFmxError on bad data and
  // then keeps the previous path).
  const std::string& Data() const { return text_; }
  void SetData(const std::string& text);
  const TPathData& PathData() const { return data_; }
  void SetPathData(const TPathData& data);

  TPathWrapMode WrapMode() const { return wrapMode_; }
  void SetWrapMode(TPathWrapMode m);

  // The path in local coordinates, as it is drawn at the current size.
  TPathData DrawnPath() const;

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  std::string text_;
  TPathData data_;
  TPathWrapMode wrapMode_ = TPathWrapMode::Stretch;
};

}  // namespace fmx
