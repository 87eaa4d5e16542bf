// TText: a text drawn with its own text settings.
#pragma once

#include <string>

#include "fmx/Control.h"
#include "fmx/TextSettings.h"

namespace fmx {

class TText : public TControl {
  FMX_CLASS(TText, TControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  // Text passes the pointer through (HitTest false) unless told otherwise.
  explicit TText(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  TTextSettings& TextSettings() { return settings_; }
  const TTextSettings& TextSettings() const { return settings_; }

  // With AutoSize the control takes the size of its text: with word wrap only
  // the height follows (the width is where the text wraps), otherwise both.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool a);

 protected:
  void Paint(TCanvas& canvas) override;
  void Loaded() override;

 private:
  void TextChanged();
  void AdjustSize();

  std::string text_;
  TTextSettings settings_;
  bool autoSize_ = false;
};

}  // namespace fmx
