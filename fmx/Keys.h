// Virtual key codes that KeyDown and KeyUp carry in `key`.
//
// The codes are the classic desktop virtual keys, so that handlers compare
// `key` with these constants and never with a platform's own codes, which
// the platform maps onto them. A
// typed character arrives in `keyChar`, with `key` 0 when the key has no
// code of its own.
#pragma once

namespace fmx {

inline constexpr int vkBack = 0x08;
inline constexpr int vkTab = 0x09;
inline constexpr int vkReturn = 0x0D;
inline constexpr int vkShift = 0x10;
inline constexpr int vkControl = 0x11;
inline constexpr int vkMenu = 0x12;  // Alt
inline constexpr int vkEscape = 0x1B;
inline constexpr int vkSpace = 0x20;
inline constexpr int vkPrior = 0x21;  // Page Up
inline constexpr int vkNext = 0x22;   // Page Down
inline constexpr int vkEnd = 0x23;
inline constexpr int vkHome = 0x24;
inline constexpr int vkLeft = 0x25;
inline constexpr int vkUp = 0x26;
inline constexpr int vkRight = 0x27;
inline constexpr int vkDown = 0x28;
inline constexpr int vkInsert = 0x2D;
inline constexpr int vkDelete = 0x2E;
// Letters and digits are their upper-case ASCII codes.
inline constexpr int vkA = 'A';
inline constexpr int vkC = 'C';
inline constexpr int vkV = 'V';
inline constexpr int vkX = 'X';
inline constexpr int vkZ = 'Z';
inline constexpr int vkF1 = 0x70;
inline constexpr int vkF4 = 0x73;
inline constexpr int vkF10 = 0x79;

}  // namespace fmx
