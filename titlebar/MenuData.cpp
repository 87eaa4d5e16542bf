/*
 * Finds the title bar's menu parts by class and role tag, and follows the link between opener and
 * panel in both directions. The three tests at the top decide what counts as a label, panel or
 * item. The lookups pass the frame's components or a panel's children through them and sort by
 * position where order matters.
 */
#include "titlebar/MenuData.h"

#include <algorithm>

using namespace fmx;

std::string RoleTagOf(const std::string& text) {
  return LowerCase(Trim(text));
}

bool IsMainMenuLabel(const TFmxObject& object) {
  return dynamic_cast<const TLabel*>(&object) && HasRoleTag(object, c_主菜单项目);
}

bool IsMenuPanel(const TFmxObject& object) {
  return dynamic_cast<const TRectangle*>(&object) && HasRoleTag(object, c_子菜单项目背板);
}

bool IsMenuItem(const TFmxObject& object) {
  return dynamic_cast<const TRectangle*>(&object) && HasRoleTag(object, c_子菜单项目);
}

TRectangle* FirstPanelOpenedBy(const TComponent& frame, const TComponent& opener) {
  TRectangle* first = nullptr;
  // A tag of blanks only trims to nothing and would match an opener without a name, so the walk
  // must not start.
  if (TrimmedView(opener.Name()).empty()) return first;
  ForEachPanelOpenedBy(frame, opener, [&](TRectangle& panel) {
    first = &panel;
    return false;
  });
  return first;
}

TControl* OpenerOf(const TComponent& frame, const TComponent& panel) {
  // A blank tag would equal the name of an unnamed label or item.
  if (TrimmedView(panel.TagString).empty()) return nullptr;
  for (TComponent* component : frame.Components()) {
    auto* c = dynamic_cast<TControl*>(component);
    if (c && (IsMainMenuLabel(*c) || IsMenuItem(*c)) && SameRoleTag(c->Name(), panel.TagString))
      return c;
  }
  return nullptr;
}

std::vector<TRectangle*> ItemsOf(const TRectangle& panel) {
  std::vector<TRectangle*> items;
  for (TFmxObject* child : panel.Children())
    if (auto* item = dynamic_cast<TRectangle*>(child); item && item->Visible() && IsMenuItem(*item))
      items.push_back(item);
  // Stable, so items at the same height keep their child order.
  std::stable_sort(items.begin(), items.end(), [](TRectangle* a, TRectangle* b) {
    return a->Position().Y() < b->Position().Y();
  });
  return items;
}

std::vector<TLabel*> MainMenuLabels(const TComponent& frame) {
  std::vector<TLabel*> labels;
  for (TComponent* c : frame.Components())
    if (auto* label = dynamic_cast<TLabel*>(c);
        label && label->AbsoluteVisible() && IsMainMenuLabel(*label))
      labels.push_back(label);
  // Absolute positions compare correctly even for labels under different parents.
  std::stable_sort(labels.begin(), labels.end(), [](TLabel* a, TLabel* b) {
    return a->AbsoluteRect().Left < b->AbsoluteRect().Left;
  });
  return labels;
}
