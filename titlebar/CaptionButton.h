// The three caption buttons as facts: each one's role tag, the glyph it
// shows (Webdings), its name for screen readers, its glow and what it is to
// the window system. Everything that tells the buttons apart reads this one
// table; the window's menu shows the same glyphs beside its commands.
#pragma once

#include <optional>

#include "fmx/FmxObject.h"
#include "fmx/Types.h"
#include "fmx/WindowChrome.h"

inline constexpr char c_最小化按钮[] = "minstyle";
inline constexpr char c_最大化按钮[] = "maxstyle";
inline constexpr char c_关闭按钮[] = "closestyle";

enum class TCaptionButton { Minimize, Maximize, Close };

// The glyphs, in Webdings.
inline constexpr char kMinimizeGlyph[] = "0";
inline constexpr char kMaximizeGlyph[] = "1";
inline constexpr char kRestoreGlyph[] = "2";
inline constexpr char kCloseGlyph[] = "r";
// The maximize button's name while its press restores the window.
inline constexpr char kRestoreName[] = "Restore";
// The marker of a menu item that opens a further menu.
inline constexpr char kSubmenuGlyph[] = "4";

struct TCaptionButtonFacts {
  TCaptionButton Button;
  const char* RoleTag;
  const char* Glyph;  // the glyph it shows in a window of normal size
  const char* Name;   // likewise
  fmx::TAlphaColor Glow;
  fmx::TChromePart Part;
};

const TCaptionButtonFacts& FactsOf(TCaptionButton button);
// Which caption button a control is: a TLabel carrying one of the three
// role tags; none for anything else.
std::optional<TCaptionButton> CaptionButtonOf(const fmx::TFmxObject& object);
