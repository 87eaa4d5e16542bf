// The menus as data: the main menu labels, the panel each label or item
// opens, and the items of a panel. A panel names its opener in its
// TagString (both read as role tags); everything here is looked up afresh
// from the frame's components, so a restyle or a hostile layout is seen as
// it stands. Nothing here reads what is drawn.
#pragma once

#include <vector>

#include "fmx/Component.h"
#include "fmx/shapes/Rectangle.h"
#include "fmx/styles/Label.h"
#include "titlebar/MenuRoles.h"

// Calls visit(panel) for each panel that `opener` opens: each rectangle among
// the frame's components, in stored order, whose TagString names the opener.
// The components are walked by index; stop() is asked before each component
// and ends the walk when true; so does a visit that returns false. Returns
// whether the walk went through to the end.
template <class Visit, class Stop>
bool ForEachPanelOpenedBy(const fmx::TComponent& frame, const fmx::TComponent& opener, Visit visit,
                          Stop stop) {
  const std::string_view name = fmx::TrimmedView(opener.Name());
  const int count = frame.ComponentCount();
  for (int i = 0; i < count; ++i) {
    if (stop()) return false;
    // The list may have shrunk during a visit.
    if (i >= frame.ComponentCount()) continue;
    fmx::TComponent* component = frame.Components()[static_cast<size_t>(i)];
    // The tag first, and most components have none: a few byte compares,
    // where the class test is a cast.
    const std::string_view tag = component->TagString;
    if (tag.empty() || !fmx::SameText(fmx::TrimmedView(tag), name)) continue;
    auto* panel = dynamic_cast<fmx::TRectangle*>(component);
    if (!panel) continue;
    if (!visit(*panel)) return false;
  }
  return true;
}

template <class Visit>
bool ForEachPanelOpenedBy(const fmx::TComponent& frame, const fmx::TComponent& opener,
                          Visit visit) {
  return ForEachPanelOpenedBy(frame, opener, visit, [] { return false; });
}

// The first panel `opener` opens, or none; an opener without a name opens
// none.
fmx::TRectangle* FirstPanelOpenedBy(const fmx::TComponent& frame, const fmx::TComponent& opener);
// Whether a label or an item opens a further menu.
inline bool OpensMenu(const fmx::TComponent& frame, const fmx::TComponent& opener) {
  return FirstPanelOpenedBy(frame, opener) != nullptr;
}
// The main menu label or item that opens `panel`, or none.
fmx::TControl* OpenerOf(const fmx::TComponent& frame, const fmx::TComponent& panel);
// A panel's items from top to bottom; separators and other parts are not
// items and are passed over.
std::vector<fmx::TRectangle*> ItemsOf(const fmx::TRectangle& panel);
// The main menu labels that show, from left to right.
std::vector<fmx::TLabel*> MainMenuLabels(const fmx::TComponent& frame);
