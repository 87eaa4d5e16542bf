/*
 * Keeps a text label as large as its text when AutoSize is on. Changes of text or size, the end of
 * loading and switching AutoSize on all lead to AdjustSize, which measures the text with the
 * resulting settings and sets the size.
 */
#include "fmx/styles/Label.h"

#include "fmx/Accessibility.h"
#include "fmx/Canvas.h"
#include "fmx/Properties.h"

namespace fmx {

TLabel::TLabel(TComponent* owner) : TTextControl(owner) {
  SetHitTest(false);
  SetSize(120, 17);
  TextSettings().SetWordWrap(true);
}

void TLabel::SetAutoSize(bool a) {
  // Switching it off leaves the label at its present size, as AdjustSize then returns at once.
  if (a == autoSize_) return;
  autoSize_ = a;
  AdjustSize();
}

void TLabel::TextChanged() {
  AdjustSize();
}

void TLabel::Resize() {
  TTextControl::Resize();
  // A new width moves the word breaks.
  AdjustSize();
}

void TLabel::Loaded() {
  TTextControl::Loaded();
  AdjustSize();
}

void TLabel::AdjustSize() {
  // Settings arrive one by one while a layout is read; measure once at the end.
  if (!autoSize_ || adjusting_ || IsLoading()) return;
  // Setting the size below can call Resize, which calls AdjustSize again; the flag ends that
  // recursion.
  adjusting_ = true;
  const TTextSettings& settings = ResultingTextSettings();
  if (settings.WordWrap()) {
    SetHeight(MeasureText(Text(), settings, Width()).Height);
  } else {
    TSizeF size = MeasureText(Text(), settings);
    SetSize(size.Width, size.Height);
  }
  adjusting_ = false;
}

void TLabel::DescribeAccessible(TAccessibleInfo& info) const {
  TTextControl::DescribeAccessible(info);
  info.Role = TAccessibleRole::StaticText;
}

const TPropertyTable& TLabel::Properties() {
  static const TPropertyTable table =
      TPropertyTable::Of<TLabel>()
          .Bool("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize)
          .Bool(
              "WordWrap", [](const TLabel& l) { return l.TextSettings().WordWrap(); },
              [](TLabel& l, bool w) { l.TextSettings().SetWordWrap(w); });
  return table;
}

}  // namespace fmx
