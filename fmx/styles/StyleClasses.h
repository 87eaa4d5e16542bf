// The stored-layout registration of the style module: style books,
// animations, styled controls, and the form's StyleBook property.
#pragma once

namespace fmx {

// Registers the module's classes with the class registry, after the shape
// classes its looks are made of, and installs the module's styler of forms
// (fmx/styles/FormStyling.h) and its message box as the platform's
// (fmx/styles/MessageForm.h). Safe to call more than once.
void RegisterStyleClasses();

}  // namespace fmx
