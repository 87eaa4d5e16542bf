// TStyleManager: the application-wide style.
//
// The application style is the last style file loaded, or else
// the framework's built-in light default (":/fmx/default.style"). Changing it
// restyles every form. Loading is all-or-nothing: a file that fails any check
// raises EStyleError "Cannot load style from file <path>: <reason>" and
// leaves the application style and every form as they were.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "fmx/LoadLimits.h"
#include "fmx/styles/StyleContainer.h"

namespace fmx {

class TCustomForm;

class TStyleManager {
 public:
  // Larger style files are refused unread.
  static constexpr std::size_t MaxFileSize = TLoadLimits::StyleFileBytes;

  // Makes the style file at `path` the application style; raises
  // EStyleError and changes nothing when it cannot be loaded.
  static void SetStyleFromFile(const std::string& path);
  // A container already read (null: the built-in default); restyles every form.
  static void SetStyle(std::shared_ptr<const TStyleContainer> style);
  // Back to the built-in default (tests start from it).
  static void ResetToDefault() { SetStyle(nullptr); }

  // Never null.
  static std::shared_ptr<const TStyleContainer> ActiveStyle();
  static bool IsDefaultActive();
  static std::shared_ptr<const TStyleContainer> DefaultStyle();

  // Forms that have been styled take part in application-wide restyles.
  static void RegisterForm(TCustomForm* form);
  static void RestyleAllForms();
};

}  // namespace fmx
