// The framework's accessibility model (fmx/Accessibility.h) in the terms of
// Qt's accessibility layer: roles, states, action names, and the places of
// characters in a text.
#pragma once

#include <QAccessible>
#include <QString>

#include "fmx/Accessibility.h"

namespace fmx::platform {

QAccessible::Role QtRole(TAccessibleRole role);
QAccessible::State QtState(const TAccessibleState& state);
QString QtActionName(TAccessibleAction action);

// Character positions (code points) to Qt's UTF-16 offsets and back.
int Utf16Offset(const QString& text, int characters);
int CharacterOffset(const QString& text, int utf16);

}  // namespace fmx::platform
