// Errors of stored layouts carry their place: "resource:line:col: message".
#pragma once

#include <string>

#include "fmx/Types.h"

namespace fmx {

// An EReadError whose message already names resource, line and column, so
// that outer readers pass it on unchanged instead of adding their own place.
// The parts stay readable for readers that word the place their own way.
class EReadErrorAt : public EReadError {
 public:
  EReadErrorAt(const std::string& resource, int line, int column, const std::string& message)
      : EReadError(resource + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                   message),
        resource_(resource),
        line_(line),
        column_(column),
        reason_(message) {}

  const std::string& Resource() const { return resource_; }
  int Line() const { return line_; }
  int Column() const { return column_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string resource_;
  int line_;
  int column_;
  std::string reason_;
};

[[noreturn]] inline void RaiseReadError(const std::string& resource, int line, int column,
                                        const std::string& message) {
  throw EReadErrorAt(resource, line, column, message);
}

}  // namespace fmx
