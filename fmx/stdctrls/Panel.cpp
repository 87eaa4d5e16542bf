#include "fmx/stdctrls/Panel.h"

namespace fmx {

TPanel::TPanel(TComponent* owner) : TStyledControl(owner) {
  SetSize(120, 100);
}

}  // namespace fmx
