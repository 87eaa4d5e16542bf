/*
 * Swaps a form's style container whole when a resource or a text is read, and answers name lookups
 * from the current one.
 */
#include "fmx/styles/StyleBook.h"

#include "fmx/Properties.h"
#include "fmx/Platform.h"

namespace fmx {
namespace {

std::shared_ptr<const TStyleContainer> EmptyStyle() {
  static const auto empty = std::make_shared<const TStyleContainer>();
  return empty;
}

}  // namespace

TStyleBook::TStyleBook(TComponent* owner) : TComponent(owner), style_(EmptyStyle()) {}

void TStyleBook::SetResource(const std::string& resourcePath) {
  // Reading comes first because it can throw; the old style and path then both stay.
  SetStyle(TStyleContainer::ReadShipped(platform::ReadResource(resourcePath), resourcePath));
  resource_ = resourcePath;
}

void TStyleBook::LoadFromText(std::string_view text, const std::string& name) {
  SetStyle(TStyleContainer::Read(text, name));
  // The style no longer comes from a resource, so the old path must go.
  resource_.clear();
}

void TStyleBook::SetStyle(std::shared_ptr<const TStyleContainer> style) {
  // Null becomes the shared empty container, so Find can dereference without a check.
  style_ = style ? std::move(style) : EmptyStyle();
}

const TStyleEntry* TStyleBook::Find(std::string_view name) const {
  return style_->Find(name);
}

const TPropertyTable& TStyleBook::Properties() {
  static const TPropertyTable table =
      TPropertyTable::Of<TStyleBook>()
          .String("Resource", &TStyleBook::Resource, &TStyleBook::SetResource);
  return table;
}

}  // namespace fmx
