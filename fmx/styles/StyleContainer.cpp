#include "fmx/styles/StyleContainer.h"

#include <algorithm>
#include <charconv>
#include <new>
#include <set>

#include "fmx/Control.h"
#include "fmx/LoadLimits.h"
#include "fmx/StrUtils.h"
#include "fmx/Types.h"
#include "fmx/reader/ReadError.h"
#include "fmx/reader/Reader.h"
#include "fmx/reader/Registry.h"
#include "fmx/styles/StyleClasses.h"
#include "fmx/styles/StyleManager.h"
#include "fmx/styles/StyledControl.h"

namespace fmx {
namespace {

[[noreturn]] void Fail(const std::string& resource, const std::string& reason) {
  throw EReadError(resource + ": " + reason);
}

bool SaneName(std::string_view name) {
  if (name.empty() || name.size() > TStyleContainer::MaxNameLength) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

// Splits off the next line (without its LF and an optional CR); false at the
// end of the text.
bool NextLine(std::string_view& rest, std::string_view& line) {
  size_t lf = rest.find('\n');
  if (lf == std::string_view::npos) return false;
  line = rest.substr(0, lf);
  rest.remove_prefix(lf + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

// Only plain components that belong in a look: no forms, frames, timers or
// dialogs, nothing created through a frame's own constructor.
void CheckTree(const TStoredObject& node, const std::string& resource, size_t& objects,
               size_t& lookObjects) {
  auto fail = [&](const std::string& message) {
    RaiseReadError(resource, node.Line, node.Column, message);
  };
  if (++lookObjects > TLoadLimits::ObjectsPerLook)
    fail("the look holds more objects than the limit of " +
         std::to_string(TLoadLimits::ObjectsPerLook));
  if (++objects > TLoadLimits::Objects)
    fail("the style holds more objects than the limit of " + std::to_string(TLoadLimits::Objects));
  if (node.Kind != TStoredObject::TKind::Object)
    fail("only 'object' blocks are allowed in a style");
  const TClassInfo* info = TClassRegistry::Instance().Find(node.ClassName);
  if (!info) fail("unknown class '" + node.ClassName + "'");
  if (!info->Create || !info->InheritsFrom("TFmxObject") || info->InheritsFrom("TCustomForm") ||
      info->InheritsFrom("TFrame"))
    fail("class '" + node.ClassName + "' cannot be part of a style");
  for (const TStoredObject& child : node.Children) CheckTree(child, resource, objects, lookObjects);
}

// Runs one step on an entry; its errors name the container once, then the
// entry and the place in it.
template <class F>
void OnEntry(const std::string& resource, const std::string& entry, F&& step) {
  try {
    step();
  } catch (const EReadErrorAt& e) {
    std::string where = "entry '" + entry + "'";
    if (e.Line() > 0)
      where += ", line " + std::to_string(e.Line()) + ", column " + std::to_string(e.Column());
    throw EReadError(resource + ": " + where + ": " + e.Reason());
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    throw EReadError(resource + ": entry '" + entry + "': " + e.what());
  }
}

// What applying a look makes: its own objects and those of the looks its
// styled controls take in turn (found as they would find them in a form
// without a style book: in the container, then in the built-in default),
// and how many looks deep that goes. A look that comes round to itself
// would nest without end; it is refused as too deep.
class TLookCost {
 public:
  explicit TLookCost(const TStyleContainer& style) : style_(style) {}

  // Remembers the looks that the styled controls of `look`, made from
  // `entry`, take; the container's own looks are made once for their checks
  // and told here, the built-in ones are made when first needed.
  void Note(const TStyleEntry& entry, TFmxObject& look) {
    std::vector<const TStyleEntry*>& nested = nested_[&entry];
    std::vector<TFmxObject*> pending{&look};
    while (!pending.empty()) {
      TFmxObject* o = pending.back();
      pending.pop_back();
      if (auto* styled = dynamic_cast<TStyledControl*>(o)) {
        const TStyleEntry* e = Find(styled->StyleLookup());
        if (!e) e = Find(styled->DefaultStyleLookupName());
        if (e) nested.push_back(e);
      }
      for (TFmxObject* child : o->Children()) pending.push_back(child);
    }
  }

  // Throws EReadError when the look of `entry` nests looks deeper than the
  // limit or makes more objects than a look may hold.
  void Check(const TStyleEntry& entry) {
    if (Of(entry).objects > TLoadLimits::ObjectsPerLook)
      throw EReadError("the look holds more objects than the limit of " +
                       std::to_string(TLoadLimits::ObjectsPerLook) +
                       " with the looks of the controls inside it");
  }

 private:
  struct TCost {
    std::size_t objects = 0;
    int levels = 0;
  };

  const TStyleEntry* Find(const std::string& name) {
    if (name.empty()) return nullptr;
    if (const TStyleEntry* e = style_.Find(name)) return e;
    if (!builtIn_) builtIn_ = TStyleManager::DefaultStyle();
    return builtIn_.get() == &style_ ? nullptr : builtIn_->Find(name);
  }

  static std::size_t Objects(const TStoredObject& node) {
    std::size_t n = 1;
    for (const TStoredObject& child : node.Children) n += Objects(child);
    return n;
  }

  TCost Of(const TStyleEntry& entry) {
    if (auto it = known_.find(&entry); it != known_.end()) return it->second;
    const bool loop = std::find(path_.begin(), path_.end(), &entry) != path_.end();
    path_.push_back(&entry);
    if (loop || static_cast<int>(path_.size()) > TLoadLimits::LookNesting) {
      std::string chain;
      for (const TStyleEntry* e : path_) chain += (chain.empty() ? "" : " > ") + e->Name;
      throw EReadError("looks nested deeper than the limit of " +
                       std::to_string(TLoadLimits::LookNesting) + " levels: " + chain);
    }
    if (!nested_.contains(&entry)) {
      TComponent scratch;
      if (TControl* look = CreateStyleObject(entry, &scratch, entry.Where)) Note(entry, *look);
      while (!scratch.Components().empty()) delete scratch.Components().back();
    }
    TCost cost{Objects(entry.Tree()), 1};
    for (const TStyleEntry* inner : std::vector<const TStyleEntry*>(nested_[&entry])) {
      const TCost c = Of(*inner);
      // Saturates: only whether the sum passes the limit matters.
      cost.objects = std::min(cost.objects + c.objects, TLoadLimits::ObjectsPerLook + 1);
      cost.levels = std::max(cost.levels, c.levels + 1);
    }
    path_.pop_back();
    known_[&entry] = cost;
    return cost;
  }

  const TStyleContainer& style_;
  std::shared_ptr<const TStyleContainer> builtIn_;
  std::map<const TStyleEntry*, std::vector<const TStyleEntry*>> nested_;
  std::map<const TStyleEntry*, TCost> known_;
  std::vector<const TStyleEntry*> path_;
};

}  // namespace

TControl* CreateStyleObject(const TStyleEntry& entry, TComponent* owner,
                            const std::string& resource) {
  TComponent* made = CreateFromStored(entry.Tree(), owner, nullptr, nullptr, resource);
  if (auto* control = dynamic_cast<TControl*>(made)) return control;
  delete made;
  return nullptr;
}

std::shared_ptr<TStyleContainer> TStyleContainer::ReadIndex(std::string_view bytes,
                                                            const std::string& resource,
                                                            bool keepCopy) {
  // Every look is read through here: the classes it is made of are
  // registered before the first one is checked or created.
  RegisterStyleClasses();
  auto result = std::make_shared<TStyleContainer>();
  result->resource_ = resource;
  std::string_view rest = bytes;
  std::string_view line;

  if (!NextLine(rest, line) || line != Signature)
    Fail(resource,
         "not a style container (the first line must be '" + std::string(Signature) + "')");

  std::vector<std::pair<std::string, size_t>> index;
  std::set<std::string> seen;
  size_t total = 0;
  int lineNo = 1;
  for (;;) {
    ++lineNo;
    if (!NextLine(rest, line))
      Fail(resource, "the index of entries is not closed by an empty line");
    if (line.empty()) break;
    std::string at = "index line " + std::to_string(lineNo);
    size_t space = line.find(' ');
    if (space == std::string_view::npos) Fail(resource, at + ": expected 'name size'");
    std::string_view name = line.substr(0, space);
    std::string_view size = line.substr(space + 1);
    if (!SaneName(name)) Fail(resource, at + ": bad entry name");
    size_t n = 0;
    auto [end, ec] = std::from_chars(size.data(), size.data() + size.size(), n);
    if (size.empty() || size.size() > 10 || ec != std::errc() || end != size.data() + size.size())
      Fail(resource, at + ": bad entry size");
    if (!seen.insert(LowerCase(name)).second)
      Fail(resource, at + ": entry '" + std::string(name) + "' appears twice");
    if (index.size() >= TLoadLimits::Entries)
      Fail(resource, "more entries than the limit of " + std::to_string(TLoadLimits::Entries));
    total += n;
    if (total > bytes.size()) Fail(resource, "the entry sizes exceed the file");
    index.emplace_back(std::string(name), n);
  }
  if (index.empty()) Fail(resource, "the style has no entries");
  if (total != rest.size())
    Fail(resource, "the entry sizes add up to " + std::to_string(total) + " bytes but " +
                       std::to_string(rest.size()) + " follow the index");
  if (keepCopy) rest = result->own_.assign(rest);
  result->entries_.reserve(index.size());

  for (const auto& [name, size] : index) {
    TStyleEntry entry;
    entry.Name = name;
    entry.Text = rest.substr(0, size);
    entry.Where = resource + "[" + name + "]";
    rest.remove_prefix(size);
    result->byName_[LowerCase(name)] = result->entries_.size();
    result->entries_.push_back(std::move(entry));
  }
  return result;
}

std::shared_ptr<const TStyleContainer> TStyleContainer::ReadShipped(std::string_view bytes,
                                                                    const std::string& resource) {
  return ReadIndex(bytes, resource, false);
}

std::shared_ptr<const TStyleContainer> TStyleContainer::Read(std::string_view bytes,
                                                             const std::string& resource) {
  TLoadTimeScope time;
  std::shared_ptr<TStyleContainer> result = ReadIndex(bytes, resource, true);
  size_t objects = 0;
  for (const TStyleEntry& entry : result->entries_)
    OnEntry(resource, entry.Name, [&] {
      size_t lookObjects = 0;
      CheckTree(entry.Tree(), entry.Where, objects, lookObjects);
    });

  // Property names and values are checked by building each look once.
  TComponent scratch;
  TLookCost cost(*result);
  for (const TStyleEntry& entry : result->entries_) {
    OnEntry(resource, entry.Name, [&] {
      CheckLoadTime();
      TComponent* made = CreateFromStored(entry.Tree(), &scratch, nullptr, nullptr, entry.Where);
      if (!dynamic_cast<TControl*>(made)) throw EReadError("the top object must be a control");
      cost.Note(entry, *static_cast<TControl*>(made));
    });
    while (!scratch.Components().empty()) delete scratch.Components().back();
  }
  // What the looks make once applied, the looks inside looks included.
  for (const TStyleEntry& entry : result->entries_)
    OnEntry(resource, entry.Name, [&] {
      CheckLoadTime();
      cost.Check(entry);
    });
  return result;
}

std::string TStyleContainer::Write(
    const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string out(Signature);
  out += '\n';
  for (const auto& [name, text] : entries) out += name + " " + std::to_string(text.size()) + "\n";
  out += '\n';
  for (const auto& entry : entries) out += entry.second;
  return out;
}

const TStyleEntry* TStyleContainer::Find(std::string_view name) const {
  auto it = byName_.find(LowerCase(name));
  return it == byName_.end() ? nullptr : &entries_[it->second];
}

std::vector<std::string> TStyleContainer::Names() const {
  std::vector<std::string> names;
  for (const TStyleEntry& e : entries_) names.push_back(e.Name);
  return names;
}

}  // namespace fmx
