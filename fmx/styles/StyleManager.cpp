#include "fmx/styles/StyleManager.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <vector>

#include "fmx/Application.h"
#include "fmx/Form.h"
#include "fmx/Object.h"
#include "fmx/Platform.h"

namespace fmx {
namespace {

struct TState {
  std::shared_ptr<const TStyleContainer> active;  // null: the default
  std::shared_ptr<const TStyleContainer> builtIn;
  std::vector<TWeak<TCustomForm>> forms;
};

TState& State() {
  static TState state;
  return state;
}

std::string_view AsView(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Reads a container for the application style, turning any failure into the
// one error line people see: the file named once, then the reason.
// A file name as a one-line message shows it: control characters (C0, DEL,
// C1) and the Unicode line and paragraph separators written as escapes
// (\n, \t, \r, \xHH, \u0085, \u2028), everything else as it is.
std::string EscapeControlCharacters(std::string_view text) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      out += digits[c >> 4];
      out += digits[c & 15];
    } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {  // U+0080 to U+009F
      out += "\\u00";
      out += digits[next >> 4];
      out += digits[next & 15];
      ++i;
    } else if (c == 0xE2 && next == 0x80 && i + 2 < text.size() &&
               (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) {  // U+2028, U+2029
      out += text[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
      i += 2;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The file is named as the system writes paths, with its control
// characters escaped, so that the message stays on one line whatever the
// name holds.
std::shared_ptr<const TStyleContainer> ReadStyle(const std::string& path) {
  const std::string shown = EscapeControlCharacters(platform::DisplayPath(path));
  std::string reason;
  try {
    auto bytes = platform::ReadUserFile(path, TStyleManager::MaxFileSize);
    return TStyleContainer::Read(AsView(bytes), shown);
  } catch (const platform::EFileError& e) {
    reason = e.Reason();
  } catch (const std::bad_alloc&) {
    reason = "not enough memory";
  } catch (const std::exception& e) {
    reason = e.what();
    // The reader names the file itself.
    if (reason.starts_with(shown + ": ")) reason.erase(0, shown.size() + 2);
  }
  throw EStyleError("Cannot load style from file " + shown + ": " +
                    EscapeControlCharacters(reason));
}

}  // namespace

std::shared_ptr<const TStyleContainer> TStyleManager::DefaultStyle() {
  TState& s = State();
  if (!s.builtIn) {
    const std::string path = ":/fmx/default.style";
    try {
      s.builtIn = TStyleContainer::ReadShipped(platform::ReadResource(path), path);
    } catch (const EFmxError& e) {
      throw EStyleError(std::string("Cannot load the built-in style: ") + e.what());
    }
  }
  return s.builtIn;
}

std::shared_ptr<const TStyleContainer> TStyleManager::ActiveStyle() {
  TState& s = State();
  return s.active ? s.active : DefaultStyle();
}

bool TStyleManager::IsDefaultActive() {
  return !State().active;
}

void TStyleManager::SetStyleFromFile(const std::string& path) {
  SetStyle(ReadStyle(path));
}

void TStyleManager::SetStyle(std::shared_ptr<const TStyleContainer> style) {
  State().active = std::move(style);
  RestyleAllForms();
}

void TStyleManager::RegisterForm(TCustomForm* form) {
  auto& forms = State().forms;
  std::erase_if(forms, [](const TWeak<TCustomForm>& f) { return !f; });
  for (const auto& f : forms)
    if (f.Get() == form) return;
  forms.emplace_back(form);
}

void TStyleManager::RestyleAllForms() {
  std::vector<TWeak<TCustomForm>> forms = State().forms;
  for (TComponent* c : Application().Components())
    if (auto* form = dynamic_cast<TCustomForm*>(c)) forms.emplace_back(form);
  std::vector<TCustomForm*> done;
  for (const auto& f : forms) {
    TCustomForm* form = f.Get();
    if (!form || std::find(done.begin(), done.end(), form) != done.end()) continue;
    done.push_back(form);
    form->Restyle();
  }
}

}  // namespace fmx
