// Errors of stored layouts carry their place: "resource:line:col: message".
#pragma once

#include <string>

#include "fmx/Types.h"

namespace fmx {

// An EReadError whose message already names resource, line and column, so
// that outer readers pass it on unchanged instead of adding their own place.
class EReadErrorAt : public EReadError {
 public:
  EReadErrorAt(const std::string& resource, int line, int column, const std::string& message)
      : EReadError(resource + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                   message) {}
};

[[noreturn]] inline void RaiseReadError(const std::string& resource, int line, int column,
                                        const std::string& message) {
  throw EReadErrorAt(resource, line, column, message);
}

}  // namespace fmx
