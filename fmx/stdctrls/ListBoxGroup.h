// Group markers of a list box: a header line above a group of items and a
// footer line below it. Neither can be selected. Their looks are the list
// box's DefaultItemStyles.GroupHeaderStyle / GroupFooterStyle when set, else
// "listboxplainheader" / "listboxfooter".
#pragma once

#include <string>

#include "fmx/stdctrls/ListBoxItem.h"

namespace fmx {

class TListBoxGroupHeader : public TListBoxItem {
  FMX_CLASS(TListBoxGroupHeader, TListBoxItem)
 public:
  explicit TListBoxGroupHeader(TComponent* owner = nullptr) : TListBoxItem(owner) {}
  bool Selectable() const override { return false; }
  std::string DefaultStyleLookupName() const override;
};

class TListBoxGroupFooter : public TListBoxItem {
  FMX_CLASS(TListBoxGroupFooter, TListBoxItem)
 public:
  explicit TListBoxGroupFooter(TComponent* owner = nullptr) : TListBoxItem(owner) {}
  bool Selectable() const override { return false; }
  std::string DefaultStyleLookupName() const override;
};

}  // namespace fmx
