// TBitmap's side of a picture: the platform keeps and reads the pixels.
#include "fmx/Bitmap.h"

#include "fmx/Platform.h"

namespace fmx {

namespace {

platform::IPictures& Pictures() {
  return platform::InstalledPlatform().Pictures();
}

}  // namespace

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height) {
  // A zero or negative size leaves the bitmap empty, without asking the platform for storage.
  if (width > 0 && height > 0) Pictures().Create(*this, width, height);
}

// Copies the shared pointer, so both bitmaps refer to the same platform data after copying.
TBitmap::TBitmap(const TBitmap& other) = default;
TBitmap& TBitmap::operator=(const TBitmap& other) = default;
TBitmap::~TBitmap() = default;

int TBitmap::Width() const {
  // Without data the size is 0, which is also what makes IsEmpty true for a new or cleared bitmap.
  return data_ ? Pictures().Width(*this) : 0;
}

int TBitmap::Height() const {
  return data_ ? Pictures().Height(*this) : 0;
}

bool TBitmap::IsEmpty() const {
  return Width() <= 0 || Height() <= 0;
}

void TBitmap::Clear() {
  // Lets go of this bitmap's share only; copies keep the pixels. The source goes too, as it
  // described the dropped picture.
  data_.reset();
  source_.clear();
}

void TBitmap::LoadFromFile(const std::string& path) {
  Pictures().LoadFromFile(*this, path);
}

void TBitmap::LoadFromResource(const std::string& resourcePath) {
  Pictures().LoadFromResource(*this, resourcePath);
}

void TBitmap::LoadFromBytes(const std::vector<std::uint8_t>& bytes, const std::string& what) {
  Pictures().LoadFromBytes(*this, bytes, what);
}

void TBitmap::SaveToFile(const std::string& path) const {
  Pictures().SaveToFile(*this, path);
}

TAlphaColor TBitmap::Pixel(int x, int y) const {
  return data_ ? Pictures().Pixel(*this, x, y) : 0;
}

void TBitmap::Fill(TAlphaColor color) {
  if (!IsEmpty()) Pictures().Fill(*this, color);
}

}  // namespace fmx
