// Qt's input in the framework's terms: keys, the characters they type,
// mouse buttons and the shift state.
#pragma once

#include <QKeyEvent>
#include <optional>

#include "fmx/Types.h"

namespace fmx::platform {

// The framework's virtual key code for a Qt key (0 when it has none).
int VirtualKey(int qtKey);

// The character a key types; 0 for none and for control characters.
char32_t KeyChar(const QKeyEvent& e);

// The framework's shift state of Qt's modifiers and the buttons held.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);

// The framework's button for a Qt one; none for buttons it does not know.
std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button);

}  // namespace fmx::platform
