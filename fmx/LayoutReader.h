// How forms and frames read their stored layouts.
//
// The framework's core knows forms but not the reader of stored layouts,
// which is built on top of it; the reader installs itself here when its class
// registry is first used, and a form that reads its layout goes through this
// interface.
#pragma once

#include <string>

namespace fmx {

class TComponent;

class ILayoutReader {
 public:
  virtual ~ILayoutReader() = default;
  // Reads the layout stored in the program's resource `resourcePath` into
  // `root` (all or nothing; errors are EReadError).
  virtual void ReadResource(TComponent& root, const std::string& resourcePath) = 0;
};

void SetLayoutReader(ILayoutReader* reader);
// The installed reader; an EFmxError when no module has installed one.
ILayoutReader& LayoutReader();

}  // namespace fmx
