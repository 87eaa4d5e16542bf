// TBitmap: a picture in memory. The pixels live in the platform, which
// TBitmap reaches through the installed platform (fmx/Platform.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fmx/Types.h"

namespace fmx {

namespace platform {
class TImageData;  // platform-side pixel storage
}

class TBitmap {
 public:
  TBitmap();
  TBitmap(int width, int height);
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);
  ~TBitmap();

  int Width() const;
  int Height() const;
  bool IsEmpty() const;
  void Clear();  // becomes empty

  // Loads an encoded picture (PNG and the like); raises EFmxError on failure.
  void LoadFromFile(const std::string& path);
  void LoadFromResource(const std::string& resourcePath);
  void LoadFromBytes(const std::vector<std::uint8_t>& bytes, const std::string& what);
  void SaveToFile(const std::string& path) const;

  TAlphaColor Pixel(int x, int y) const;  // unpremultiplied ARGB; 0 outside
  void Fill(TAlphaColor color);

  // Where the picture came from (a resource path), kept so that a stored
  // layout can be copied; empty for pictures made in code.
  const std::string& Source() const { return source_; }

  const platform::TImageData* Data() const { return data_.get(); }
  platform::TImageData* Data() { return data_.get(); }

 private:
  std::shared_ptr<platform::TImageData> data_;
  std::string source_;
  friend class TBitmapAccess;
};

}  // namespace fmx
