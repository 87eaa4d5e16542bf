/*
 * Converts a parsed TValue into the typed variant that a published property takes.
 * ReadPropertyValue picks the conversion from the property's declared type and hands enumerations,
 * sets and pictures to helpers. Errors raised here carry no position; the layout reader catches
 * them and adds resource, line and column.
 */
#include "fmx/reader/PropertyValues.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fmx/reader/ReadError.h"

namespace fmx {
namespace {

void LoadPicture(TBitmap& b, const TValue& v) {
  if (v.kind == TValue::Kind::Binary) {
    // Empty bytes, like an empty path below, leave the bitmap empty instead of failing.
    if (!v.text.empty())
      b.LoadFromBytes(std::vector<std::uint8_t>(v.text.begin(), v.text.end()), "stored picture");
    return;
  }
  const std::string& path = v.AsString();
  if (!path.empty()) b.LoadFromResource(path);
}

int EnumValue(const TValueNames& names, const TValue& v) {
  // A number is taken as it stands, without a check against the listed names.
  if (names.Numbers && v.kind == TValue::Kind::Integer) return v.AsInt();
  if (std::optional<int> value = names.Find(v.AsIdent())) return *value;
  throw EReadError("unknown " + names.What + " '" + v.text + "'");
}

// The bits of a set value such as [Top, Bottom]; an unknown member is an error.
int SetValue(const TValueNames& names, const TValue& v) {
  if (v.kind != TValue::Kind::Set) throw EReadError("expected a set of " + names.What);
  unsigned bits = 0;
  for (const std::string& member : v.set) {
    std::optional<int> bit = names.Find(member);
    if (!bit) throw EReadError("unknown " + names.What + " '" + member + "'");
    // Bits 1 and 4 give 5; a repeated member changes nothing, and an empty set gives 0.
    bits |= static_cast<unsigned>(*bit);
  }
  return static_cast<int>(bits);
}

}  // namespace

TPropertyValue ReadPropertyValue(const TPropertyInfo& property, const TValue& value) {
  using T = TPropertyType;
  // Integer, Enum and Set share the int alternative, so each case names its variant type
  // explicitly.
  switch (property.Type) {
    case T::Bool:
      return TPropertyValue(std::in_place_type<bool>, value.AsBool());
    case T::Integer:
      return TPropertyValue(std::in_place_type<int>, value.AsInt());
    case T::Int64:
      return TPropertyValue(std::in_place_type<long long>,
                            value.kind == TValue::Kind::Integer ? value.integer : value.AsInt());
    case T::Float:
      return TPropertyValue(std::in_place_type<float>, value.AsFloat());
    case T::Color:
      return TPropertyValue(std::in_place_type<TAlphaColor>, value.AsColor());
    case T::String:
      return TPropertyValue(std::in_place_type<std::string>, value.AsString());
    case T::Enum:
      return TPropertyValue(std::in_place_type<int>, EnumValue(*property.Names, value));
    case T::Set:
      return TPropertyValue(std::in_place_type<int>, SetValue(*property.Names, value));
    case T::Picture:
      return TPropertyValue(std::in_place_type<TBitmap>, PictureOf(value));
    case T::Object:
      break;
  }
  throw EReadError("'" + property.Name + "' is set through its own properties");
}

TBitmap PictureOf(const TValue& v) {
  TBitmap b;
  if (v.kind != TValue::Kind::Collection) {
    LoadPicture(b, v);
    return b;
  }
  for (const auto& item : v.items) {
    for (const auto& [name, value] : item) {
      // The sizes are accepted but not used; the bitmap comes from the picture entries alone.
      if (name == "Width" || name == "Height" || name == "Scale") continue;
      if (name != "PNG" && name != "Bitmap" && name != "Picture")
        throw EReadError("unknown property '" + name + "' of a picture list item");
      // An entry with an empty path leaves b empty, so the next one gets its turn. Names after the
      // winning picture are still checked.
      if (b.IsEmpty()) LoadPicture(b, value);
    }
  }
  return b;
}

}  // namespace fmx
