/*
 * Builds style files as text and pairs each with the start of the refusal expected for it, or with
 * an empty string. Small helpers return object text with fixed indentation, Look wraps it in a
 * root object, and TStyleContainer::Write packs the looks under their entry names. Nothing is
 * loaded or applied here; callers do that with the table they get. The large entries take their
 * sizes from TLoadLimits, so they follow those limits when they change.
 */
#include "HostileStyles.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fmx/Bitmap.h"
#include "fmx/LoadLimits.h"
#include "fmx/styles/StyleContainer.h"

namespace test {
namespace {

// A look of class `cls` with `inner` (stored lines, indented by two) inside.
std::string Look(const std::string& cls, const std::string& name, const std::string& inner) {
  // An empty `name` leaves the StyleName line out. `inner` must end in a newline, because the
  // closing "end" is appended directly to it.
  std::string look = "object : " + cls + "\n";
  if (!name.empty()) look += "  StyleName = '" + name + "'\n";
  look += "  object : TText\n    StyleName = 'text'\n    Align = Client\n  end\n";
  return look + inner + "end\n";
}

std::string Repeat(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

std::string Child(const std::string& cls, const std::string& props = "") {
  // `props` must carry its own four-space indent and final newline, as nothing is added between it
  // and "end".
  return "  object : " + cls + "\n" + props + "  end\n";
}

std::string Glow(const std::string& softness) {
  // Softness stays text, so a value such as 3.4E38 is written to the file exactly as given.
  return Child("TGlowEffect", "    Softness = " + softness + "\n");
}

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  // The unsigned type matters: as a negative char, 0xE9 would shift to a negative index. Here it
  // gives 14 and 9, so "E9".
  for (unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// A PNG of `width` x `height` pixels in one colour (it compresses to a few
// kilobytes).
std::string Png(int width, int height) {
  fmx::TBitmap bitmap(width, height);
  bitmap.Fill(0xFF3366CC);
  // The process id keeps test programs running at the same time from overwriting each other's
  // picture.
  const auto file = std::filesystem::temp_directory_path() /
                    ("velmora-hostile-" + std::to_string(::getpid()) + ".png");
  bitmap.SaveToFile(file.string());
  std::ifstream in(file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  in.close();
  std::filesystem::remove(file);
  return bytes;
}

// A text of `size` bytes in words, so that wrapping has places to break.
std::string Words(std::size_t size) {
  std::string text;
  text.reserve(size);
  while (text.size() + 8 <= size) text += "lorem ip";
  // Makes the length exactly `size`: for 22, two whole chunks give 16 bytes and six 'x' fill the
  // rest.
  text.resize(size, 'x');
  // The chunks already have their space at index 5, so this changes only a filler of six or seven
  // bytes; for 22 it breaks the filler at 21.
  for (std::size_t i = 5; i < text.size(); i += 8) text[i] = ' ';
  return text;
}

}  // namespace

std::string ButtonStyleFile(const std::string& look) {
  return fmx::TStyleContainer::Write({{"buttonstyle", look}});
}

std::vector<THostileStyle> HostileStyles(bool large) {
  using fmx::TStyleContainer;
  std::vector<THostileStyle> styles;
  // Leaving out `refusal` marks the file as one that loads.
  auto button = [&](const std::string& name, const std::string& inner,
                    const std::string& refusal = "") {
    styles.push_back({name, ButtonStyleFile(Look("TLayout", "buttonstyle", inner)), refusal});
  };

  // A button's look holding buttons: each would take the same look again.
  button("expanding", Repeat(Child("TButton"), 4), "entry 'buttonstyle': looks nested deeper");
  // Looks that hold each other's controls, each one level further down.
  styles.push_back(
      {"chain",
       TStyleContainer::Write({{"buttonstyle", Look("TLayout", "", Child("TCheckBox"))},
                               {"checkboxstyle", Look("TLayout", "", Child("TRadioButton"))},
                               {"radiobuttonstyle", Look("TLayout", "", Child("TSwitch"))},
                               {"switchstyle", Look("TLayout", "", Child("TPanel"))},
                               {"panelstyle", Look("TLayout", "", Child("TExpander"))}}),
       "entry 'buttonstyle': looks nested deeper"});
  // Few objects in each look, a thousand times as many once applied.
  styles.push_back({"wide",
                    TStyleContainer::Write(
                        {{"buttonstyle", Look("TLayout", "", Repeat(Child("TLabel"), 40))},
                         {"labelstyle", Look("TLayout", "", Repeat(Child("TRectangle"), 900))}}),
                    "entry 'buttonstyle': the look holds more objects than the limit"});
  // Looks inside looks within the bounds: loaded and applied.
  styles.push_back(
      {"nested",
       TStyleContainer::Write({{"buttonstyle", Look("TLayout", "", Repeat(Child("TLabel"), 3))},
                               {"labelstyle", Look("TLayout", "", Child("TRectangle"))}}),
       ""});

  // 3.4E38 lies just under the largest single-precision value, about 3.4028E38, so it is still
  // finite.
  for (const char* softness : {"50", "100", "400", "3.4E38"})
    button(std::string("glow-") + softness, Glow(softness));
  button("effects-extreme",
         Glow("1E30") + Child("TInnerGlowEffect", "    Softness = 1E6\n") +
             Child("TShadowEffect",
                   "    Softness = 1E6\n    Distance = 1E38\n    Direction = 1E38\n"));
  button("shadow-far", Child("TShadowEffect", "    Distance = -3.4E38\n    Softness = 0\n"));
  // 2147483648 is 2^31, one more than a signed 32-bit integer can hold.
  button("font-size",
         Child("TText",
               "    Text = 'W'\n    Align = Client\n    TextSettings.Font.Size = 2147483648\n") +
             Child("TText",
                   "    Text = 'W'\n    Align = Client\n    TextSettings.Font.Size = 3.4E38\n"
                   "    AutoSize = True\n"));
  // Each margin is finite, but left plus right is 4.4E38, which overflows to infinity in single
  // precision.
  button("margins",
         Child("TRectangle",
               "    Align = Client\n    Margins.Left = 1E38\n    Margins.Top = -1E38\n"
               "    Margins.Right = 3.4E38\n    Margins.Bottom = 1E38\n    Padding.Left = 1E38\n") +
             Child("TRectangle",
                   "    Position.X = 1E38\n    Position.Y = -1E38\n"
                   "    Size.Width = 3.4E38\n    Size.Height = 3.4E38\n"
                   "    XRadius = 1E38\n    Stroke.Thickness = 1E38\n") +
             Child("TEllipse", "    Align = Client\n    Scale.X = 1E30\n    Scale.Y = 1E30\n"));
  // A thickness of 1E-30 is tiny yet above zero, so a test for zero does not catch it.
  button("dashes", Child("TRectangle",
                         "    Align = Client\n    Stroke.Thickness = 1E-30\n"
                         "    Stroke.Dash = Dot\n"));

  if (large) {
    // The words hold no quotes, so the text can stand between quotes unescaped.
    const std::string text = Words(fmx::TLoadLimits::TextBytes);
    button("text-1MiB", Child("TText", "    Align = Client\n    Text = '" + text + "'\n"));
    button("text-1MiB-wrapped", Child("TText",
                                      "    Align = Client\n    TextSettings.WordWrap = True\n"
                                      "    TextSettings.Trimming = Character\n    Text = '" +
                                          text + "'\n"));
    const int side = fmx::TLoadLimits::PictureSide;
    // Rounding down keeps side times other within PicturePixels: 1050 pixels with a side of 100
    // would give 10 rows, 1000 pixels.
    const auto other = static_cast<int>(fmx::TLoadLimits::PicturePixels / side);
    button("picture", Child("TImage", "    Align = Client\n    WrapMode = Stretch\n    Bitmap = {" +
                                          Hex(Png(side, other)) + "}\n"));
    // The root is the TImage itself, not a Look, so no text object is added. With a one-pixel
    // picture, the number of tiles grows with the area covered.
    styles.push_back({"tiles",
                      TStyleContainer::Write(
                          {{"backgroundstyle", "object : TImage\n  WrapMode = Tile\n  Bitmap = {" +
                                                   Hex(Png(1, 1)) + "}\nend\n"}}),
                      ""});
  }
  return styles;
}

}  // namespace test
