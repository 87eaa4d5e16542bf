// TButton: a push button ("buttonstyle"). It takes the focus, is pressed
// while the left button is held on it, and clicks on a release over it or on
// Space or Enter while focused.
#pragma once

#include "fmx/styles/StyledControl.h"

namespace fmx {

// Text colours by the button's state; Null leaves TextSettings.FontColor.
// They apply when the font colour is the control's own (not in
// StyledSettings). Pressed wins over Hot, Hot over Focused.
struct TFontColorForState {
  TAlphaColor Normal = TAlphaColors::Null;
  TAlphaColor Hot = TAlphaColors::Null;
  TAlphaColor Pressed = TAlphaColors::Null;
  TAlphaColor Focused = TAlphaColors::Null;
  bool operator==(const TFontColorForState&) const = default;
};

class TButton : public TTextControl {
  FMX_CLASS(TButton, TTextControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TButton(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;

  const TFontColorForState& FontColorForState() const { return fontColorForState_; }
  void SetFontColorForState(const TFontColorForState& c);
  // The colour the text shows now.
  TAlphaColor CurrentFontColor() const { return ResultingTextSettings().FontColor(); }

  void DoMouseEnter() override;
  void DoMouseLeave() override;
  void DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
  void DoMouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
  void DoKeyDown(int& key, char32_t& keyChar, TShiftState shift) override;
  void DoEnter() override;
  void DoExit() override;
  void CaptureLost() override;

 protected:
  void AdjustTextSettings(TTextSettings& resulting) override;

 private:
  TFontColorForState fontColorForState_;
};

}  // namespace fmx
