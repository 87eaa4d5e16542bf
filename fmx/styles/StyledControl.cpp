#include "fmx/styles/StyledControl.h"

#include <algorithm>

#include "fmx/Accessibility.h"
#include "fmx/Effect.h"
#include "fmx/Form.h"
#include "fmx/LoadLimits.h"
#include "fmx/Properties.h"
#include "fmx/StrUtils.h"
#include "fmx/shapes/Text.h"
#include "fmx/styles/Animation.h"
#include "fmx/styles/FormStyling.h"
#include "fmx/styles/StyleBook.h"
#include "fmx/styles/StyleManager.h"

namespace fmx {
namespace {

// The state names a trigger text tests ("IsMouseOver=true;IsPressed=false").
std::vector<std::string> TriggerProperties(const std::string& trigger) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= trigger.size()) {
    size_t end = trigger.find(';', start);
    if (end == std::string::npos) end = trigger.size();
    std::string part = trigger.substr(start, end - start);
    size_t eq = part.find('=');
    if (eq != std::string::npos) {
      std::string name = part.substr(0, eq);
      name.erase(0, name.find_first_not_of(" \t"));
      name.erase(name.find_last_not_of(" \t") + 1);
      if (!name.empty()) names.push_back(name);
    }
    start = end + 1;
  }
  return names;
}

// Brings a fresh look to the control's current states: effects switch as
// their triggers say, animations whose trigger holds jump to their end.
void SyncTriggers(TFmxObject& node, TControl& instance) {
  for (TFmxObject* child : std::vector<TFmxObject*>(node.Children())) {
    if (auto* effect = dynamic_cast<TEffect*>(child)) {
      for (const std::string& p : TriggerProperties(effect->Trigger()))
        effect->ApplyTrigger(instance, p);
      for (const std::string& p : TriggerProperties(effect->TriggerInverse()))
        effect->ApplyTrigger(instance, p);
    } else if (auto* animation = dynamic_cast<TAnimation*>(child)) {
      animation->ApplyTriggerAtOnce(instance);
    }
    // Styled controls inside the look follow their own states.
    if (!dynamic_cast<TStyledControl*>(child)) SyncTriggers(*child, instance);
  }
}

}  // namespace

// ====================================================================== lookup

const TStyleEntry* FindStyleEntry(const TCustomForm* form, const std::string& name,
                                  std::shared_ptr<const TStyleContainer>& holder) {
  if (name.empty()) return nullptr;
  if (auto* book = form ? dynamic_cast<TStyleBook*>(form->StyleBook()) : nullptr) {
    if (const TStyleEntry* e = book->Find(name)) {
      holder = book->Style();
      return e;
    }
  }
  holder = TStyleManager::ActiveStyle();
  if (const TStyleEntry* e = holder->Find(name)) return e;
  // A loaded style may cover only some controls; the rest keep the default.
  if (!TStyleManager::IsDefaultActive()) {
    holder = TStyleManager::DefaultStyle();
    if (const TStyleEntry* e = holder->Find(name)) return e;
  }
  holder.reset();
  return nullptr;
}

// ====================================================================== TStyledControl

TStyledControl::TStyledControl(TComponent* owner) : TControl(owner) {
  // Forms style their controls through this module: a styled control made
  // in code, with no layout read before it, brings the styler along.
  InstallFormStyler();
}

TStyledControl::~TStyledControl() {
  if (TControl* look = styleObject_.Get()) {
    styleObject_.Reset();
    delete look;
  }
}

void TStyledControl::SetStyleLookup(const std::string& name) {
  if (name == styleLookup_) return;
  styleLookup_ = name;
  if (styleApplied_) NeedStyleLookup();
}

std::string TStyledControl::DefaultStyleLookupName() const {
  std::string name = ClassName();
  if (!name.empty() && name[0] == 'T') name.erase(0, 1);
  return LowerCase(name) + "style";
}

int TStyledControl::LookDepth() const {
  int depth = 0;
  const TFmxObject* child = this;
  for (const TFmxObject* p = Parent(); p; child = p, p = p->Parent())
    if (auto* c = dynamic_cast<const TControl*>(p); c && c->StyleObject() == child) ++depth;
  return depth;
}

void TStyledControl::ApplyStyleLookup() {
  if (applying_) return;
  applying_ = true;
  struct TReset {
    bool& flag;
    ~TReset() { flag = false; }
  } reset{applying_};

  TCustomForm* form = Form();
  if (form) TStyleManager::RegisterForm(form);
  std::shared_ptr<const TStyleContainer> holder;
  const TStyleEntry* entry = FindStyleEntry(form, styleLookup_, holder);
  if (!entry) entry = FindStyleEntry(form, DefaultStyleLookupName(), holder);

  FreeStyle();
  if (TControl* old = styleObject_.Get()) {
    styleObject_.Reset();
    delete old;
  }
  // A style file is refused when its looks nest deeper than the limit; a
  // style book combined with another style is held to it here.
  if (entry && LookDepth() < TLoadLimits::LookNesting) {
    TControl* look = nullptr;
    try {
      // Owned by nobody: the look's top object owns the rest, so deleting the
      // look takes all of it along (a look whose parts the control owned
      // would leave them behind at every restyle). The control deletes it.
      look = CreateStyleObject(*entry, nullptr, holder->Resource());
    } catch (const EFmxError&) {
      look = nullptr;  // the container was checked when read; a look that still fails is left out
    }
    if (look) {
      look->SetHitTest(false);
      look->SetLocked(true);
      look->SetAlign(TAlignLayout::Contents);
      styleObject_ = look;
      InsertObject(0, look);
      Realign();
    }
  }
  styleApplied_ = true;
  styledForm_ = form;
  ApplyStyle();
  if (TControl* look = styleObject_.Get()) SyncTriggers(*look, *this);
  DoApplyStyleLookup();
  Repaint();
}

void TStyledControl::NeedStyleLookup() {
  styleApplied_ = false;
  Repaint();
}

TFmxObject* TStyledControl::FindStyleResource(const std::string& name) const {
  TControl* look = styleObject_.Get();
  if (!look || name.empty()) return nullptr;
  // Parts are named by StyleName; a plain Name is accepted for hand-written looks.
  std::vector<TFmxObject*> pending{look};
  TFmxObject* byName = nullptr;
  while (!pending.empty()) {
    TFmxObject* o = pending.back();
    pending.pop_back();
    if (o->StyleName() == name) return o;
    if (!byName && o->Name() == name) byName = o;
    const auto& kids = o->Children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) pending.push_back(*it);
  }
  return byName;
}

void TStyledControl::DoApplyStyleLookup() {
  TNotifyEvent handler = OnApplyStyleLookup;
  handler(this);
}

void TStyledControl::PaintChildren(TCanvas& canvas) {
  if (!styleApplied_) ApplyStyleLookup();
  TControl::PaintChildren(canvas);
}

void TStyledControl::ParentChanged() {
  TControl::ParentChanged();
  // Another form may have another style book.
  if (styleApplied_ && Form() != styledForm_.Get()) NeedStyleLookup();
}

// ====================================================================== TTextControl

TTextControl::TTextControl(TComponent* owner) : TStyledControl(owner) {
  textSettings_.OnChanged = [this] { UpdateTextSettings(); };
}

void TTextControl::SetText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  if (textPart_) textPart_->SetText(text_);
  TextChanged();
  Repaint();
  NotifyAccessible(*this, TAccessibleEvent::NameChanged);
}

void TTextControl::SetStyledSettings(TStyledSettings s) {
  if (s == styledSettings_) return;
  styledSettings_ = s;
  UpdateTextSettings();
}

void TTextControl::ApplyStyle() {
  TStyledControl::ApplyStyle();
  textPart_ = FindStylePart<TText>("text");
  haveStyleText_ = textPart_ != nullptr;
  if (textPart_) {
    styleTextSettings_.Assign(textPart_->TextSettings());
    textPart_->SetText(text_);
  }
  UpdateTextSettings();
}

void TTextControl::FreeStyle() {
  textPart_ = nullptr;
  haveStyleText_ = false;
  TStyledControl::FreeStyle();
}

void TTextControl::UpdateTextSettings() {
  const TTextSettings& own = textSettings_;
  const TTextSettings& style = haveStyleText_ ? styleTextSettings_ : own;
  auto pick = [&](TStyledSettings::Bit bit) -> const TTextSettings& {
    return styledSettings_.Has(bit) ? style : own;
  };
  // Each text setting names the styled setting it belongs to.
  for (const TPropertyInfo& p : TTextSettings::Properties().Own()) {
    if (p.Alias) continue;
    p.Set(&resulting_, p.Get(&pick(static_cast<TStyledSettings::Bit>(p.Group))));
  }
  AdjustTextSettings(resulting_);
  if (textPart_) textPart_->TextSettings().Assign(resulting_);
  TextChanged();
  Repaint();
}

// ---------------------------------------------------------------- accessibility

void TTextControl::DescribeAccessible(TAccessibleInfo& info) const {
  TStyledControl::DescribeAccessible(info);
  info.Name = text_;
}

const TPropertyTable& TStyledControl::Properties() {
  static const TPropertyTable table = TPropertyTable::Of<TStyledControl>().String(
      "StyleLookup", &TStyledControl::StyleLookup, &TStyledControl::SetStyleLookup);
  return table;
}

const TPropertyTable& TTextControl::Properties() {
  using T = TTextControl;
  using S = TStyledSettings;
  static const TPropertyTable table =
      TPropertyTable::Of<T>()
          .String("Text", &T::Text, &T::SetText)
          .Object("TextSettings", [](T& t) -> TTextSettings& { return t.TextSettings(); })
          .Set(
              "StyledSettings",
              TValueNames::Of<unsigned>("styled setting", {{"Family", S::Family},
                                                           {"Size", S::Size},
                                                           {"Style", S::Style},
                                                           {"FontColor", S::FontColor},
                                                           {"Other", S::Other}}),
              [](const T& t) { return t.StyledSettings().Bits; },
              [](T& t, unsigned bits) { t.SetStyledSettings(S::Of(bits)); });
  return table;
}

}  // namespace fmx
