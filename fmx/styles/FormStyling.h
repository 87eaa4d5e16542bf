// The styles module's styler of forms (fmx/FormStyler.h).
#pragma once

namespace fmx {

// Makes this module style the core's forms: their styled controls' looks and
// their background objects.
void InstallFormStyler();

}  // namespace fmx
