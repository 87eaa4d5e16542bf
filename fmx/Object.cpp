#include "fmx/Object.h"

#include <cxxabi.h>

#include <cstdlib>

namespace fmx {

TObject::TObject() : alive_(std::make_shared<TObject*>(this)) {}

TObject::~TObject() { *alive_ = nullptr; }

std::string TObject::ClassName() const {
  // Fallback for classes that do not name themselves: the C++ type name
  // without its namespace.
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(*this).name();
  std::free(demangled);
  auto pos = name.rfind("::");
  return pos == std::string::npos ? name : name.substr(pos + 2);
}

}  // namespace fmx
