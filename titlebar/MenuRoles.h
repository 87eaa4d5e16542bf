// What a control of the title bar is, by class and role tag: the one set of
// tests the menu handlers, the keys and the accessibility description share.
//
// A role tag is a control's StyleName without leading and trailing blanks or
// control characters, in lower case; the tags themselves are lower case.
#pragma once

#include <string>
#include <string_view>

#include "fmx/FmxObject.h"
#include "fmx/StrUtils.h"

// The role tag read from any text (StyleName, Name or TagString).
std::string RoleTagOf(const std::string& text);

// An object's role tag.
inline std::string RoleTag(const fmx::TFmxObject& object) {
  return RoleTagOf(object.StyleName());
}

// RoleTagOf(object.StyleName()) == tag, without building a text: the menu
// timer asks it ten times a second while the menus are open.
inline bool HasRoleTag(const fmx::TFmxObject& object, std::string_view tag) {
  return fmx::SameText(fmx::TrimmedView(object.StyleName()), fmx::TrimmedView(tag));
}

// A main menu label (a TLabel), a menu panel and a menu item (TRectangles).
bool IsMainMenuLabel(const fmx::TFmxObject& object);
bool IsMenuPanel(const fmx::TFmxObject& object);
bool IsMenuItem(const fmx::TFmxObject& object);
