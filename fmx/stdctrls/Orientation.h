// Which way a range control (track bar, scroll bar, progress bar) runs.
#pragma once

namespace fmx {

enum class TOrientation { Horizontal, Vertical };

}  // namespace fmx
