// TStyledControl: a control whose look is a style object cloned from a
// stored component tree found by name.
//
// Lookup order for the name (StyleLookup, or the default "<class>style" such
// as "buttonstyle" for TButton): the form's StyleBook, then the application
// style (TStyleManager: the last style file loaded, or the built-in default).
// The clone becomes the control's first child (its look), parts are bound by
// their StyleName ("text", "background"), then OnApplyStyleLookup fires.
// A style is applied at the latest before the control's first paint and
// again after every restyle of its form.
#pragma once

#include <memory>
#include <string>

#include "fmx/Control.h"
#include "fmx/TextSettings.h"
#include "fmx/styles/StyleContainer.h"

namespace fmx {

class TCustomForm;

// The entry a control of `form` gets for `name`: the form's style book first,
// then the application style, then the built-in default. `holder` keeps the
// container alive while the entry is used. Null when no style has the name.
const TStyleEntry* FindStyleEntry(const TCustomForm* form, const std::string& name,
                                  std::shared_ptr<const TStyleContainer>& holder);

class TStyledControl : public TControl {
  FMX_CLASS(TStyledControl, TControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TStyledControl(TComponent* owner = nullptr);
  ~TStyledControl() override;

  const std::string& StyleLookup() const { return styleLookup_; }
  void SetStyleLookup(const std::string& name);
  // "buttonstyle" for TButton: the class name without its T, lower-cased,
  // plus "style".
  virtual std::string DefaultStyleLookupName() const;

  // Looks the style up and applies it now. The look becomes the first child,
  // aligned Contents, without HitTest (the form's hit test skips it anyway).
  // StyleLookup names not found fall back to the default name.
  void ApplyStyleLookup();
  // Marks the style stale; it is applied again before the next paint.
  void NeedStyleLookup();
  bool IsStyleApplied() const { return styleApplied_; }

  TFmxObject* StyleObject() const override { return styleObject_.Get(); }
  // The part of the look whose StyleName is `name`, searched depth-first.
  TFmxObject* FindStyleResource(const std::string& name) const;
  template <class T>
  T* FindStylePart(const std::string& name) const {
    return dynamic_cast<T*>(FindStyleResource(name));
  }

  TNotifyEvent OnApplyStyleLookup;

 protected:
  // Binds the parts of a freshly cloned look (subclasses find their parts).
  virtual void ApplyStyle() {}
  // Drops references to parts before the look is destroyed.
  virtual void FreeStyle() {}
  // Raised after ApplyStyle; calls OnApplyStyleLookup.
  virtual void DoApplyStyleLookup();
  void PaintChildren(TCanvas& canvas) override;
  void ParentChanged() override;

 private:
  // How many looks this control lies inside.
  int LookDepth() const;

  std::string styleLookup_;
  TWeak<TControl> styleObject_;  // weak: whoever deletes the look leaves no dangling part
  bool styleApplied_ = false;
  bool applying_ = false;
  TWeak<TCustomForm> styledForm_;
};

// A styled control with a text: Text, TextSettings and which of them the
// style supplies (StyledSettings). The look's "text" part shows the text
// with the resulting settings.
class TTextControl : public TStyledControl {
  FMX_CLASS(TTextControl, TStyledControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TTextControl(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;

  const std::string& Text() const { return text_; }
  virtual void SetText(const std::string& t);
  TTextSettings& TextSettings() { return textSettings_; }
  const TTextSettings& TextSettings() const { return textSettings_; }
  TStyledSettings StyledSettings() const { return styledSettings_; }
  void SetStyledSettings(TStyledSettings s);
  // The settings in effect: the style's for every StyledSettings member, the
  // control's own for the rest.
  const TTextSettings& ResultingTextSettings() const { return resulting_; }

 protected:
  void ApplyStyle() override;
  void FreeStyle() override;
  // Recomputes the resulting settings and pushes them to the text part.
  virtual void UpdateTextSettings();
  // Last say over the resulting settings (a button's colour by state).
  virtual void AdjustTextSettings(TTextSettings& /*resulting*/) {}
  // The text or its resulting settings changed (auto-sizing controls measure).
  virtual void TextChanged() {}
  class TText* TextObject() const {
    return textPart_;
  }

 private:
  std::string text_;
  TTextSettings textSettings_;
  TTextSettings styleTextSettings_;  // what the look's text part came with
  bool haveStyleText_ = false;
  TStyledSettings styledSettings_;
  TTextSettings resulting_;
  class TText* textPart_ = nullptr;
};

}  // namespace fmx
