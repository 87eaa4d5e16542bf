// How forms get their looks.
//
// The framework's core knows forms but not styles, which are built on top of
// it; the styles module installs its styler here when it is first used, and a
// form styles itself through this interface. Without a styler a form has no
// looks and no background object.
#pragma once

namespace fmx {

class TControl;
class TCustomForm;

class IFormStyler {
 public:
  virtual ~IFormStyler() = default;
  // Gives the styled controls of the form's tree (outside looks, which their
  // own controls rebuild) their looks: the controls still without one, or,
  // when `restyle`, every one afresh.
  virtual void StyleControls(TCustomForm& form, bool restyle) = 0;
  // The form's background object made from its style ("backgroundstyle"),
  // owned by the caller; null when the style has none or it cannot be made.
  virtual TControl* CreateBackground(TCustomForm& form) = 0;
};

void SetFormStyler(IFormStyler* styler);
// The installed styler, or null.
IFormStyler* FormStyler();

}  // namespace fmx
