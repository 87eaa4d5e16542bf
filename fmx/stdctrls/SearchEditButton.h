// TSearchEditButton: an edit button showing a magnifying glass.
#pragma once

#include "fmx/stdctrls/EditButton.h"

namespace fmx {

class TSearchEditButton : public TEditButton {
  FMX_CLASS(TSearchEditButton, TEditButton)
 public:
  explicit TSearchEditButton(TComponent* owner = nullptr) : TEditButton(owner) {}
};

}  // namespace fmx
