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

#include <string>

#include "fmx/Control.h"
#include "fmx/TextSettings.h"

namespace fmx {

class TStyledControl : public TControl {
 public:
  explicit TStyledControl(TComponent* owner = nullptr);
  ~TStyledControl() override;

  const std::string& StyleLookup() const { return styleLookup_; }
  void SetStyleLookup(const std::string& name);
  // "buttonstyle" for TButton: the class name without its T, lower-cased,
  // plus "style".
  virtual std::string DefaultStyleLookupName() const;

  // Looks the style up and applies it now.
  void ApplyStyleLookup();
  // Marks the style stale; it is applied again before the next paint.
  void NeedStyleLookup();
  bool IsStyleApplied() const { return styleApplied_; }

  TFmxObject* StyleObject() const override { return styleObject_; }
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
  std::string styleLookup_;
  TControl* styleObject_ = nullptr;
  bool styleApplied_ = false;
};

// A styled control with a text: Text, TextSettings and which of them the
// style supplies (StyledSettings). The look's "text" part shows the text
// with the resulting settings.
class TTextControl : public TStyledControl {
 public:
  explicit TTextControl(TComponent* owner = nullptr);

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
