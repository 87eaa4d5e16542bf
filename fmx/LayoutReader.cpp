/*
 * Keeps the process's single layout reader behind a setter and a getter.
 */
#include "fmx/LayoutReader.h"

#include "fmx/Types.h"

namespace fmx {
namespace {

ILayoutReader*& Installed() {
  static ILayoutReader* reader = nullptr;
  return reader;
}

}  // namespace

// The reader is not owned and must outlive its use; null makes LayoutReader throw again.
void SetLayoutReader(ILayoutReader* reader) {
  Installed() = reader;
}

ILayoutReader& LayoutReader() {
  if (!Installed())
    throw EFmxError("no layout reader: register the framework's classes before reading layouts");
  return *Installed();
}

}  // namespace fmx
