// Stored-layout names of the style classes (style books, animations, styled
// controls), what a layout sets on them beyond their published properties,
// and the form's style book.
#include <functional>
#include <string>

#include "fmx/Form.h"
#include "fmx/reader/Reader.h"
#include "fmx/reader/Registry.h"
#include "fmx/reader/Value.h"
#include "fmx/shapes/ShapeClasses.h"
#include "fmx/styles/Animation.h"
#include "fmx/styles/Button.h"
#include "fmx/styles/FormStyling.h"
#include "fmx/styles/Label.h"
#include "fmx/styles/MessageForm.h"
#include "fmx/styles/StyleBook.h"
#include "fmx/styles/StyleClasses.h"
#include "fmx/styles/StyledControl.h"

namespace fmx {
namespace {

void RegisterStyles(TClassRegistry& r) {
  r.Register<TStyleBook>().Ignore("UseStyleManager");

  r.RegisterAbstract<TAnimation>();
  r.Register<TFloatAnimation>();
  r.Register<TColorAnimation>();

  r.RegisterAbstract<TStyledControl>();
  r.RegisterAbstract<TTextControl>();
  r.Register<TLabel>();
  r.Register<TButton>().Ignore("ModalResult");

  // A form's style book is a component of its own layout, bound once the
  // whole layout has been read.
  using F = TCustomForm;
  r.Register<F>()
      .Prop<F>("StyleBook", std::function<void(F&, const TValue&, TReaderContext&)>(
                                [](F& o, const TValue& v, TReaderContext& ctx) {
                                  TWeak<F> form(&o);
                                  ctx.Reference<TStyleBook>(v, [form](TStyleBook* book) {
                                    if (F* live = form.Get()) live->SetStyleBook(book);
                                  });
                                }));
}

}  // namespace

void RegisterStyleClasses() {
  static const bool registered = [] {
    RegisterShapeClasses();
    RegisterStyles(TClassRegistry::Instance());
    // Forms are styled, and messages shown in a form of this module's
    // controls, by this module.
    InstallFormStyler();
    platform::SetMessagePresenter(&TMessageForm::Present);
    return true;
  }();
  (void)registered;
}

}  // namespace fmx
