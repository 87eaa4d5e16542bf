/*
 * Draws a text in the control's rectangle and, with AutoSize, fits the control to it. Changes to
 * the text and to its settings meet in TextChanged, which adjusts the size before asking for a
 * repaint. During loading the adjustment is held back until Loaded runs it once.
 */
#include "fmx/shapes/Text.h"

#include "fmx/Accessibility.h"
#include "fmx/Canvas.h"
#include "fmx/Properties.h"

namespace fmx {

TText::TText(TComponent* owner) : TControl(owner) {
  SetHitTest(false);
  SetSize(100, 20);
  // The settings are handed out by reference, so this callback is how edits made in place reach
  // the control.
  settings_.OnChanged = [this] { TextChanged(); };
}

void TText::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  TextChanged();
}

void TText::SetAutoSize(bool a) {
  if (a == autoSize_) return;
  autoSize_ = a;
  // Turning AutoSize off leaves the last measured size in place, because AdjustSize then returns
  // at once.
  AdjustSize();
}

void TText::TextChanged() {
  AdjustSize();
  Repaint();
}

void TText::AdjustSize() {
  // Settings arrive one by one while a layout is read; measure once at the end.
  if (!autoSize_ || IsLoading()) return;
  if (settings_.WordWrap()) {
    // The current width is the wrapping limit and stays unchanged; without wrapping the text is
    // measured without a limit and sets both dimensions.
    SetHeight(MeasureText(text_, settings_, Width()).Height);
  } else {
    TSizeF size = MeasureText(text_, settings_);
    SetSize(size.Width, size.Height);
  }
}

void TText::Loaded() {
  TControl::Loaded();
  AdjustSize();
}

void TText::Paint(TCanvas& canvas) {
  if (text_.empty()) return;
  canvas.FillText(LocalRect(), text_, settings_, AbsoluteOpacity());
}

void TText::DescribeAccessible(TAccessibleInfo& info) const {
  TControl::DescribeAccessible(info);
  info.Role = TAccessibleRole::StaticText;
  info.Name = text_;
}

const TPropertyTable& TText::Properties() {
  static const TPropertyTable table =
      TPropertyTable::Of<TText>()
          .String("Text", &TText::Text, &TText::SetText)
          .Bool("AutoSize", &TText::AutoSize, &TText::SetAutoSize)
          .Object("TextSettings", [](TText& t) -> TTextSettings& { return t.TextSettings(); })
          // The colour of the text, as animations name it.
          .Color(
              "Color", [](const TText& t) { return t.TextSettings().FontColor(); },
              [](TText& t, TAlphaColor c) { t.TextSettings().SetFontColor(c); });
  return table;
}

}  // namespace fmx
