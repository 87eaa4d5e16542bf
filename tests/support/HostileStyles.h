// Style files that stay inside the loader's bounds, or just cross one, and
// still ask the most of what comes after loading: applying the looks,
// laying out text, blurring, drawing pictures, converting extreme numbers.
// The benchmark, the soak and the tests share the table.
#pragma once

#include <string>
#include <vector>

namespace test {

struct THostileStyle {
  std::string Name;  // one word, for reports and file names
  std::string Text;  // the whole style file
  // The start of the reason given when the file is refused; empty when it
  // loads.
  std::string Refusal;
};

// The table; `large` adds the files that take megabytes (the 1 MiB text,
// the picture at the size limit).
std::vector<THostileStyle> HostileStyles(bool large = true);

// A style file of one entry, "buttonstyle", whose look is `look` (a stored
// component tree).
std::string ButtonStyleFile(const std::string& look);

}  // namespace test
