// The parsed form of a stored layout: a tree of blocks with their property
// values, each remembering where it was written for error messages.
#pragma once

#include <string>
#include <vector>

#include "fmx/reader/Value.h"

namespace fmx {

struct TStoredProperty {
  std::string Name;  // possibly dotted: "Margins.Left"
  TValue Value;
  int Line = 0;
  int Column = 0;
};

struct TStoredObject {
  // object: a new component; inline: a frame built by its own constructor;
  // inherited: an existing component of the enclosing frame.
  enum class TKind { Object, Inline, Inherited };
  TKind Kind = TKind::Object;
  std::string Name;  // may be empty
  std::string ClassName;
  int Line = 0;
  int Column = 0;
  std::vector<TStoredProperty> Properties;
  std::vector<TStoredObject> Children;
};

}  // namespace fmx
