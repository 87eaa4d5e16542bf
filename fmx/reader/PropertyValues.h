// Stored-layout values for published properties (fmx/Properties.h): a
// value as written is read as the property's type; enumerations and sets
// are written by name, in any case.
#pragma once

#include "fmx/Bitmap.h"
#include "fmx/Properties.h"
#include "fmx/reader/Value.h"

namespace fmx {

// The value for `property`; an EReadError when `value` does not fit it.
TPropertyValue ReadPropertyValue(const TPropertyInfo& property, const TValue& value);

// A picture written as a resource path ('' for none), as raw bytes, or as a
// picture list whose first entry with a picture wins:
//   < item Width = 28 Height = 28 PNG = 'icons/28/bell.png' end >
TBitmap PictureOf(const TValue& value);

}  // namespace fmx
