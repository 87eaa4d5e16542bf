// TStyleBook: a form's own set of looks, read from a style container.
//
// In a stored layout the container is named by the path of an embedded
// resource: `Resource = 'styles/dark.style'`. A form whose StyleBook refers
// to a book looks every style up here first.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "fmx/Component.h"
#include "fmx/styles/StyleContainer.h"

namespace fmx {

class TStyleBook : public TComponent {
  FMX_CLASS(TStyleBook, TComponent)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TStyleBook(TComponent* owner = nullptr);

  const std::string& Resource() const { return resource_; }
  // Reads the container from an embedded resource; raises EReadError.
  void SetResource(const std::string& resourcePath);
  // Reads the container from its text; raises EReadError. `name` names it in
  // errors.
  void LoadFromText(std::string_view text, const std::string& name = "style book");

  // Never null: an empty book finds nothing.
  const std::shared_ptr<const TStyleContainer>& Style() const { return style_; }
  void SetStyle(std::shared_ptr<const TStyleContainer> style);
  const TStyleEntry* Find(std::string_view name) const;

 private:
  void Changed();

  std::string resource_;
  std::shared_ptr<const TStyleContainer> style_;
};

}  // namespace fmx
