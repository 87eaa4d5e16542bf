// The access letters of the main menus: Alt+letter opens a menu, and while
// the menu bar has the keys each label shows its letter after its text
// ("文件(F)"). The letter is no part of the label's name.
#pragma once

#include <span>
#include <string>

#include "fmx/Component.h"
#include "fmx/styles/Label.h"

// A main menu label (by its name) and its letter's key code.
struct TAccessKey {
  const char* Label;
  int Key;
};

// Every main menu's letter.
std::span<const TAccessKey> AccessKeys();
// The access letter of a main menu label (its key code), or 0.
int AccessKeyOf(const fmx::TComponent& label);
// What a main menu label shows after its text while the access letters show
// ("(F)"), or nothing for a label without one.
std::string AccessLetterSuffix(const fmx::TComponent& label);
// A main menu label's text without its access letter: its name.
std::string MenuLabelName(const fmx::TLabel& label);
// Shows or takes away a label's access letter; a label without one, or
// already so, is left alone.
void ShowAccessLetter(fmx::TLabel& label, bool shown);
