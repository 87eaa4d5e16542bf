// The style container: one text format for a form's style book and for the
// *.style files people write and load.
//
//   FMX_STYLE 2.5
//   buttonstyle 812
//   labelstyle 240
//                              <- one empty line ends the index
//   object : TRectangle ...    <- 812 bytes of buttonstyle
//   object : TLayout ...       <- 240 bytes of labelstyle
//
// Each index line is an entry's name and its size in bytes; the entries'
// bytes follow in index order and fill the rest of the file exactly. Each
// entry is a stored component tree (docs/LAYOUT_FORMAT.md) whose top object
// is the look. Reading is all-or-nothing: anything off raises EReadError
// "<resource>: <reason>" (for an entry: "<resource>: entry 'name', line L,
// column C: <reason>") and nothing is kept.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fmx/Component.h"
#include "fmx/reader/Parser.h"

namespace fmx {

class TControl;

struct TStyleEntry {
  std::string Name;
  std::string_view Text;  // the entry's bytes, inside its container's
  std::string Where;      // "resource[name]", for errors
  // The stored tree: parsed while reading a container whole, or when first
  // needed in one read with ReadShipped.
  const TStoredObject& Tree() const {
    if (!tree) tree = std::make_shared<const TStoredObject>(ParseLayout(Text, Where));
    return *tree;
  }
  mutable std::shared_ptr<const TStoredObject> tree;
};

class TStyleContainer {
 public:
  static constexpr std::string_view Signature = "FMX_STYLE 2.5";
  // Entry names are short; the other bounds are in TLoadLimits.
  static constexpr std::size_t MaxNameLength = 128;

  // Reads and validates a whole container: the signature, the index, the
  // sizes, every entry's syntax, classes and property values (each entry is
  // created once and thrown away). `resource` names the source in errors.
  static std::shared_ptr<const TStyleContainer> Read(std::string_view bytes,
                                                     const std::string& resource);
  // Reads a container that ships inside the program (a form's style book,
  // the built-in default): the signature, the index and the sizes are
  // checked, each entry is parsed when a control first looks it up. Most of
  // a book's entries serve no control of the program; the suite reads every
  // shipped container whole. The entries are read where they lie: `bytes`
  // must last as long as the container (a resource lasts as the program).
  static std::shared_ptr<const TStyleContainer> ReadShipped(std::string_view bytes,
                                                            const std::string& resource);
  // The container text for (name, entry text) pairs, in order.
  static std::string Write(const std::vector<std::pair<std::string, std::string>>& entries);

  TStyleContainer() = default;
  // Its entries are views of its bytes: a copy would view the original's.
  TStyleContainer(const TStyleContainer&) = delete;
  TStyleContainer& operator=(const TStyleContainer&) = delete;

  const std::vector<TStyleEntry>& Entries() const { return entries_; }
  // The entry of that name (names compare without regard to case), or null.
  const TStyleEntry* Find(std::string_view name) const;
  std::vector<std::string> Names() const;
  const std::string& Resource() const { return resource_; }

 private:
  // The signature, the index and the sizes; entries hold their text only,
  // as parts of `bytes`, or of a copy the container keeps.
  static std::shared_ptr<TStyleContainer> ReadIndex(std::string_view bytes,
                                                    const std::string& resource, bool keepCopy);

  std::string own_;  // the bytes of a container read from outside the program
  std::vector<TStyleEntry> entries_;
  std::map<std::string, size_t> byName_;  // lower-cased name -> index
  std::string resource_;
};

// Creates the look stored in `entry`, owned by `owner` (without one its top object owns the
// rest, so deleting the look deletes it whole); null when the top object is not a control.
TControl* CreateStyleObject(const TStyleEntry& entry, TComponent* owner,
                            const std::string& resource);

}  // namespace fmx
