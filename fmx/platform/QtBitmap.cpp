// TBitmap over QImage. Copies share their pixels until one of them writes.
#include "fmx/platform/QtBitmap.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <atomic>

#include "fmx/LoadLimits.h"
#include "fmx/Platform.h"
#include "fmx/platform/QtServices.h"

namespace fmx {

namespace {

const QImage& NullImage() {
  static const QImage image;
  return image;
}

void CheckBytes(const QByteArray& bytes, const std::string& what) {
  if (bytes.size() > static_cast<qsizetype>(TLoadLimits::BinaryBytes))
    throw EFmxError("Cannot load picture " + what + ": larger than the limit of " +
                    DescribeBytes(TLoadLimits::BinaryBytes));
}

bool WithinLimits(QSize size) {
  return size.width() <= TLoadLimits::PictureSide && size.height() <= TLoadLimits::PictureSide &&
         static_cast<long long>(size.width()) * size.height() <= TLoadLimits::PicturePixels;
}

// Refuses a picture larger than the limits before its pixels are allocated:
// a few bytes of a compressed file can claim millions of them.
QSize Checked(QSize size, const std::string& what) {
  if (size.isValid() && !WithinLimits(size))
    throw EFmxError("Cannot load picture " + what + ": " + std::to_string(size.width()) + " x " +
                    std::to_string(size.height()) + " pixels, larger than the limit of " +
                    std::to_string(TLoadLimits::PictureSide) + " x " +
                    std::to_string(TLoadLimits::PictureSide) + " and " +
                    std::to_string(TLoadLimits::PicturePixels) + " pixels");
  return size;
}

// The size the picture's header announces.
QSize CheckedSize(QImageReader& reader, const std::string& what) {
  return Checked(reader.size(), what);
}

// The size in a PNG file's header (signature, then the IHDR chunk with width
// and height), read straight from the bytes: the layouts' pictures are PNG
// files, and asking Qt's reader costs about as much as decoding a small
// picture. Invalid when the bytes do not begin like a PNG file.
QSize PngHeaderSize(const QByteArray& bytes) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
  if (bytes.size() < 24 || !bytes.startsWith(QByteArrayView(kSignature, 16))) return {};
  const auto word = [&bytes](int at) {
    quint32 v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<quint8>(bytes[at + i]);
    return v;
  };
  const quint32 width = word(16);
  const quint32 height = word(20);
  // PNG allows at most 2^31 - 1 either way.
  if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return {};
  return QSize(static_cast<int>(width), static_cast<int>(height));
}

// Decodes a picture; null when the bytes are not one.
QImage Decode(const QByteArray& bytes, const std::string& what) {
  CheckBytes(bytes, what);
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  // A PNG file, known by its header, goes straight to Qt's own PNG reader:
  // finding the format would first load every image format plugin (and the
  // libraries behind them) to ask each whether it reads these bytes.
  const bool png = PngHeaderSize(bytes).isValid();
  QImageReader reader(&buffer, png ? QByteArrayLiteral("png") : QByteArray());
  reader.setAutoDetectImageFormat(!png);
  CheckedSize(reader, what);
  QImage image;
  if (!reader.read(&image) || image.isNull()) return {};
  if (!WithinLimits(image.size()))
    throw EFmxError("Cannot load picture " + what + ": larger than the limit of " +
                    std::to_string(TLoadLimits::PicturePixels) + " pixels");
  // In place where the formats allow it: a picture at the size limit is
  // 64 MiB, and a converted copy beside it would double that.
  image.convertTo(platform::kBitmapFormat);
  return image;
}

// A picture whose header has been read and checked, decoded when first
// drawn; null when the bytes are not a picture.
std::shared_ptr<platform::TImageData> DecodeLater(QByteArray bytes, const std::string& what) {
  CheckBytes(bytes, what);
  if (const QSize png = Checked(PngHeaderSize(bytes), what); png.isValid())
    return std::make_shared<platform::TImageData>(std::move(bytes), png);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize size = CheckedSize(reader, what);
  if (!reader.canRead() || !size.isValid() || size.isEmpty()) return nullptr;
  buffer.close();
  return std::make_shared<platform::TImageData>(std::move(bytes), size);
}

// Every look made from a style holds the style's pictures: the same bytes
// share the pixels decoded for them while any bitmap still holds them (a
// picture at the size limit is 64 MiB, once per control otherwise). Pixels
// about to be changed leave the list first.
struct TSharedPicture {
  QByteArray bytes;
  std::weak_ptr<platform::TImageData> data;
};
std::vector<TSharedPicture>& SharedPictures() {
  static std::vector<TSharedPicture> shared;
  return shared;
}

QByteArray Bytes(const std::vector<std::uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

// A resource's bytes where they lie: it lasts as long as the program.
QByteArray ResourceBytes(const std::string& path) {
  const std::string_view bytes = platform::ReadResource(path);
  return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// "icons/28/bell.png" -> "icons/28/bell@2x.png".
std::string DenseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "@2x";
  return path.substr(0, dot) + "@2x" + path.substr(dot);
}

// A resource picture's double-density variant, when there is one of exactly
// twice `size`; null otherwise, or when it is not a picture within the limits.
std::shared_ptr<const platform::TImageData> DenseVariant(const std::string& resourcePath,
                                                         QSize size) {
  const std::string name = DenseName(resourcePath);
  if (!platform::ResourceExists(name)) return nullptr;
  try {
    std::shared_ptr<platform::TImageData> dense =
        DecodeLater(ResourceBytes(name), "from resource " + name);
    if (dense && dense->Size() == size * 2) return dense;
  } catch (const EFmxError&) {
  }
  return nullptr;
}

// The header was read and checked; a body that then fails gives a clear
// picture of the announced size rather than a picture that changes size.
QImage DecodeAnnounced(const QByteArray& encoded, QSize size) {
  QImage image;
  try {
    image = fmx::Decode(encoded, "");
  } catch (const EFmxError&) {
  }
  if (image.isNull() || image.size() != size) {
    image = QImage(size, platform::kBitmapFormat);
    image.fill(Qt::transparent);
  }
  return image;
}

}  // namespace

platform::TImageData::TImageData(QByteArray encoded, QSize size)
    : encoded_(std::move(encoded)), size_(size) {
  static std::atomic<qint64> serials{0};
  serial_ = ++serials;
}

void platform::TImageData::Decode() const {
  if (Decoded()) return;
  image_ = DecodeAnnounced(encoded_, size_);
  encoded_.clear();
}

QImage platform::TImageData::ScaledTo(QSize size) const {
  const QImage& pixels = Decoded() ? image_ : DecodeAnnounced(encoded_, size_);
  return pixels.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

const platform::TImageData* platform::TImageData::DenseData() const {
  if (!denseSource_.empty()) {
    dense_ = DenseVariant(denseSource_, Size());
    denseSource_.clear();
  }
  return dense_.get();
}

const QImage& TBitmapAccess::Image(const TBitmap& bitmap) {
  return bitmap.data_ ? bitmap.data_->Image() : NullImage();
}

QImage& TBitmapAccess::MutableImage(TBitmap& bitmap) {
  // Changed pixels no longer come from where the picture was loaded.
  bitmap.source_.clear();
  if (!bitmap.data_)
    bitmap.data_ = std::make_shared<platform::TImageData>();
  else if (bitmap.data_.use_count() > 1)
    bitmap.data_ = std::make_shared<platform::TImageData>(*bitmap.data_);
  std::erase_if(SharedPictures(),
                [&](const TSharedPicture& s) { return s.data.lock() == bitmap.data_; });
  // The dense variant would no longer show the same picture.
  bitmap.data_->DropDense();
  return bitmap.data_->Image();
}

void TBitmapAccess::SetImage(TBitmap& bitmap, QImage image) {
  if (image.isNull()) {
    bitmap.data_.reset();
    return;
  }
  if (image.format() != platform::kBitmapFormat)
    image = image.convertToFormat(platform::kBitmapFormat);
  bitmap.data_ = std::make_shared<platform::TImageData>(std::move(image));
}

namespace platform::qt {

namespace {

std::shared_ptr<TImageData>& DataOf(TBitmap& bitmap) {
  return TBitmapAccess::Data(bitmap);
}

class TQtPictures final : public IPictures {
 public:
  void Create(TBitmap& bitmap, int width, int height) override {
    QImage image(width, height, kBitmapFormat);
    if (image.isNull())
      throw EFmxError("Cannot create a picture of " + std::to_string(width) + " x " +
                      std::to_string(height) + " pixels");
    image.fill(Qt::transparent);
    DataOf(bitmap) = std::make_shared<TImageData>(std::move(image));
  }

  void LoadFromFile(TBitmap& bitmap, const std::string& path) override {
    QString name = QString::fromStdString(path);
    QFileInfo info(name);
    if (!info.exists())
      throw EFmxError("Cannot load picture from file " + path + ": it does not exist");
    QFile file(name);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
      throw EFmxError("Cannot load picture from file " + path + ": it cannot be read");
    if (info.size() > static_cast<qint64>(TLoadLimits::BinaryBytes))
      throw EFmxError("Cannot load picture from file " + path + ": larger than the limit of " +
                      DescribeBytes(TLoadLimits::BinaryBytes));
    QImage image = fmx::Decode(file.readAll(), "from file " + path);
    if (image.isNull())
      throw EFmxError("Cannot load picture from file " + path +
                      ": not a picture in a known format");
    TBitmapAccess::SetImage(bitmap, std::move(image));
    TBitmapAccess::Source(bitmap).clear();
  }

  void LoadFromResource(TBitmap& bitmap, const std::string& resourcePath) override {
    // Only the header is read now; the pixels when the picture is first drawn.
    std::shared_ptr<TImageData> data =
        DecodeLater(ResourceBytes(resourcePath), "from resource " + resourcePath);
    if (!data)
      throw EFmxError("Cannot load picture from resource " + resourcePath +
                      ": not a picture in a known format");
    data->SetDenseSource(resourcePath);
    DataOf(bitmap) = std::move(data);
    TBitmapAccess::Source(bitmap) = resourcePath;
  }

  void LoadFromBytes(TBitmap& bitmap, const std::vector<std::uint8_t>& bytes,
                     const std::string& what) override {
    std::vector<TSharedPicture>& shared = SharedPictures();
    std::erase_if(shared, [](const TSharedPicture& s) { return s.data.expired(); });
    QByteArray encoded = Bytes(bytes);
    for (const TSharedPicture& s : shared)
      if (s.bytes == encoded) {
        DataOf(bitmap) = s.data.lock();
        TBitmapAccess::Source(bitmap).clear();
        return;
      }
    QImage image = fmx::Decode(encoded, what);
    if (image.isNull())
      throw EFmxError("Cannot load picture " + what + ": not a picture in a known format");
    TBitmapAccess::SetImage(bitmap, std::move(image));
    TBitmapAccess::Source(bitmap).clear();
    shared.push_back({std::move(encoded), DataOf(bitmap)});
  }

  void SaveToFile(const TBitmap& bitmap, const std::string& path) override {
    const QImage& image = TBitmapAccess::Image(bitmap);
    if (image.isNull()) throw EFmxError("Cannot save an empty picture to " + path);
    if (!image.save(QString::fromStdString(path), "PNG"))
      throw EFmxError("Cannot save picture to file " + path);
  }

  int Width(const TBitmap& bitmap) override { return bitmap.Data()->Size().width(); }
  int Height(const TBitmap& bitmap) override { return bitmap.Data()->Size().height(); }

  TAlphaColor Pixel(const TBitmap& bitmap, int x, int y) override {
    const QImage& image = TBitmapAccess::Image(bitmap);
    if (image.isNull() || x < 0 || y < 0 || x >= image.width() || y >= image.height()) return 0;
    auto line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    return qUnpremultiply(line[x]);
  }

  void Fill(TBitmap& bitmap, TAlphaColor color) override {
    TBitmapAccess::MutableImage(bitmap).fill(QColor::fromRgba(color));
  }
};

}  // namespace

IPictures& Pictures() {
  static TQtPictures pictures;
  return pictures;
}

}  // namespace platform::qt

}  // namespace fmx
