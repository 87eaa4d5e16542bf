/*
 * Looks up a main menu label's access letter by the component's name in one fixed table, and adds
 * it to the label's text or strips it as a suffix. The functions build on AccessKeyOf, whose 0 for
 * an unlisted name becomes an empty suffix.
 */
#include "titlebar/AccessLetters.h"

namespace {

constexpr TAccessKey kAccessKeys[] = {{"lblFile", 'F'}, {"lblEdit", 'E'}, {"lblHelp", 'H'}};

}  // namespace

std::span<const TAccessKey> AccessKeys() {
  return kAccessKeys;
}

int AccessKeyOf(const fmx::TComponent& label) {
  for (const TAccessKey& a : kAccessKeys)
    if (label.Name() == a.Label) return a.Key;
  return 0;
}

std::string AccessLetterSuffix(const fmx::TComponent& label) {
  const int key = AccessKeyOf(label);
  return key ? std::string("(") + static_cast<char>(key) + ")" : std::string();
}

std::string MenuLabelName(const fmx::TLabel& label) {
  const std::string suffix = AccessLetterSuffix(label);
  const std::string& text = label.Text();
  // With the suffix "(F)", "文件(F)" gives "文件"; text that does not end in the suffix comes back
  // whole.
  return !suffix.empty() && text.ends_with(suffix) ? text.substr(0, text.size() - suffix.size())
                                                   : text;
}

void ShowAccessLetter(fmx::TLabel& label, bool shown) {
  const std::string suffix = AccessLetterSuffix(label);
  if (suffix.empty()) return;
  const std::string& text = label.Text();
  const bool has = text.ends_with(suffix);
  if (shown && !has) label.SetText(text + suffix);
  if (!shown && has) label.SetText(text.substr(0, text.size() - suffix.size()));
}
