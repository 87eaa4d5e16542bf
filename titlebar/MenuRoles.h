// What a control of the title bar is, by class and by role tag: the one set
// of tests the menu handlers, the keys, the accessibility description and
// the caption buttons share.
//
// A role tag is a text (a control's StyleName, a Name or a TagString)
// without leading and trailing blanks or control characters, in lower case;
// the tags themselves are lower case. Two texts name the same role when
// their tags are equal, which SameRoleTag tells without building either.
#pragma once

#include <string>
#include <string_view>

#include "fmx/FmxObject.h"
#include "fmx/StrUtils.h"

// The role tags of the menus' parts.
inline constexpr char c_主菜单项目[] = "mainmenuitemstyle";
inline constexpr char c_子菜单项目[] = "submenusitemtyle";
inline constexpr char c_子菜单项目分隔[] = "menuseparatorstyle";
inline constexpr char c_子菜单项目背板[] = "submenubackgroundstyle";

// The role tag read from any text (StyleName, Name or TagString).
std::string RoleTagOf(const std::string& text);

// An object's role tag.
inline std::string RoleTag(const fmx::TFmxObject& object) {
  return RoleTagOf(object.StyleName());
}

// RoleTagOf(a) == RoleTagOf(b), without building a text: the menu timer
// asks it ten times a second while the menus are open.
inline bool SameRoleTag(std::string_view a, std::string_view b) {
  return fmx::SameText(fmx::TrimmedView(a), fmx::TrimmedView(b));
}

// Whether an object's StyleName carries `tag`.
inline bool HasRoleTag(const fmx::TFmxObject& object, std::string_view tag) {
  return SameRoleTag(object.StyleName(), tag);
}

// A main menu label (a TLabel), a menu panel and a menu item (TRectangles).
bool IsMainMenuLabel(const fmx::TFmxObject& object);
bool IsMenuPanel(const fmx::TFmxObject& object);
bool IsMenuItem(const fmx::TFmxObject& object);
