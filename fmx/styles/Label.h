// TLabel: a styled text ("labelstyle"); its look's "text" part shows it.
#pragma once

#include "fmx/styles/StyledControl.h"

namespace fmx {

class TLabel : public TTextControl {
  FMX_CLASS(TLabel, TTextControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  // Labels let the pointer through unless told otherwise, and wrap words.
  explicit TLabel(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;

  // With AutoSize the label takes the size of its text: with word wrap only
  // the height follows (the width is where the text wraps), otherwise both.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool a);

 protected:
  void TextChanged() override;
  void Resize() override;
  void Loaded() override;

 private:
  void AdjustSize();

  bool autoSize_ = false;
  bool adjusting_ = false;
};

}  // namespace fmx
