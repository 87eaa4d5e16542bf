// Compiled alone by the tests "class_declaration_*" (tests/CMakeLists.txt):
// each case holds one way a class's declaration can disagree with the C++
// class, and the build of that case must stop with the check's message.
#include "fmx/ClassDeclaration.h"

namespace {

class TRoot {
  FMX_CLASS(TRoot, void)
};
class TMiddle : public TRoot {
  FMX_CLASS(TMiddle, TRoot)
};
// Not published: the nearest declared class above TLeaf stays TMiddle.
class TPlain : public TMiddle {};

#if defined(CASE_AGREES)
class TLeaf : public TPlain {
  FMX_CLASS(TLeaf, TMiddle)
};
static_assert(fmx::DeclaredBaseName<TLeaf>() == "TMiddle");
#elif defined(CASE_SKIPS_A_BASE)
class TLeaf : public TMiddle {
  FMX_CLASS(TLeaf, TRoot)
};
#elif defined(CASE_NOT_A_BASE)
class TOther {
  FMX_CLASS(TOther, void)
};
class TLeaf : public TMiddle {
  FMX_CLASS(TLeaf, TOther)
};
#elif defined(CASE_ROOT_WITH_A_BASE)
class TLeaf : public TMiddle {
  FMX_CLASS(TLeaf, void)
};
#elif defined(CASE_UNDECLARED)
class TLeaf : public TMiddle {};
#endif

static_assert(fmx::CheckedClass<TLeaf>());

}  // namespace

int main() { return 0; }
