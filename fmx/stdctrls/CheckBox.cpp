#include "fmx/stdctrls/CheckBox.h"

namespace fmx {

TCheckBox::TCheckBox(TComponent* owner) : TCheckableControl(owner) {}

}  // namespace fmx
