#include "fmx/styles/Animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "fmx/Control.h"
#include "fmx/Effect.h"
#include "fmx/platform/Platform.h"
#include "fmx/shapes/GlowEffect.h"
#include "fmx/shapes/InnerGlowEffect.h"
#include "fmx/shapes/Rectangle.h"
#include "fmx/shapes/ShadowEffect.h"
#include "fmx/shapes/Shape.h"
#include "fmx/shapes/Text.h"
#include "fmx/styles/StyledControl.h"

namespace fmx {
namespace {

// One platform timer for every running animation.
struct TTicker {
  std::vector<TWeak<TAnimation>> running;
  platform::ITimerService* service = nullptr;
  int timerId = 0;

  bool Contains(const TAnimation* a) const {
    return std::any_of(running.begin(), running.end(),
                       [a](const TWeak<TAnimation>& w) { return w.Get() == a; });
  }
  void StopTimer() {
    if (timerId && service) service->Stop(timerId);
    timerId = 0;
    service = nullptr;
  }
  void Add(TAnimation* a) {
    if (!Contains(a)) running.emplace_back(a);
    // Restarted on every start, so a timer service swapped or cleared in the
    // meantime cannot leave the animations without a clock.
    StopTimer();
    service = &platform::TimerService();
    timerId = service->Start(TAnimation::FrameIntervalMs, [] { TAnimation::TickAll(); });
  }
  void Remove(const TAnimation* a) {
    std::erase_if(running, [a](const TWeak<TAnimation>& w) { return !w || w.Get() == a; });
    if (running.empty()) StopTimer();
  }
};

TTicker& Ticker() {
  static TTicker ticker;
  return ticker;
}

float Ease(TInterpolationType type, float t) {
  switch (type) {
    case TInterpolationType::Linear:
      return t;
    case TInterpolationType::Quadratic:
      return t * t;
    case TInterpolationType::Cubic:
      return t * t * t;
    case TInterpolationType::Sinusoidal:
      return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
    case TInterpolationType::Exponential:
      return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case TInterpolationType::Back: {
      constexpr float s = 1.70158f;
      return t * t * ((s + 1) * t - s);
    }
  }
  return t;
}

}  // namespace

// ====================================================================== TAnimation

TAnimation::TAnimation(TComponent* owner) : TFmxObject(owner) {}

TAnimation::~TAnimation() {
  Ticker().Remove(this);
}

void TAnimation::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  if (IsLoading()) return;
  if (e)
    Start();
  else
    Stop();
}

void TAnimation::Loaded() {
  TFmxObject::Loaded();
  if (enabled_) Start();
}

float TAnimation::NormalizedTime() const {
  if (duration_ <= 0) return 1;
  return std::clamp(time_ / duration_, 0.0f, 1.0f);
}

float TAnimation::Eased(float t) const {
  switch (animationType_) {
    case TAnimationType::In:
      return Ease(interpolation_, t);
    case TAnimationType::Out:
      return 1 - Ease(interpolation_, 1 - t);
    case TAnimationType::InOut:
      return t < 0.5f ? Ease(interpolation_, 2 * t) / 2 : 1 - Ease(interpolation_, 2 - 2 * t) / 2;
  }
  return t;
}

void TAnimation::Start() {
  running_ = true;
  time_ = 0;
  delayLeft_ = delay_;
  backwards_ = false;
  Ticker().Add(this);
  FirstFrame();
  if (delayLeft_ <= 0) Advance(0);
}

void TAnimation::StartDirection(bool inverse) {
  if (running_ && inverse != inverse_ && !autoReverse_ && !loop_ && delayLeft_ <= 0) {
    // Turn around where the property stands now.
    inverse_ = inverse;
    time_ = std::max(0.0f, duration_ - time_);
    return;
  }
  if (running_) {
    running_ = false;
    Ticker().Remove(this);
  }
  inverse_ = inverse;
  Start();
}

void TAnimation::Stop() {
  if (!running_) return;
  // The end of the run: where the property would stand when it finished.
  bool forward = !inverse_;
  float end = autoReverse_ ? (forward ? 0.0f : 1.0f) : (forward ? 1.0f : 0.0f);
  ProcessAnimation(Eased(end));
  OnProcess(this);
  Finish();
}

void TAnimation::StopAtCurrent() {
  if (!running_) return;
  Finish();
}

void TAnimation::Finish() {
  running_ = false;
  Ticker().Remove(this);
  TNotifyEvent handler = OnFinish;
  handler(this);
}

void TAnimation::Advance(float seconds) {
  if (!running_) return;
  if (delayLeft_ > 0) {
    delayLeft_ -= seconds;
    if (delayLeft_ > 0) return;
    seconds = -delayLeft_;
    delayLeft_ = 0;
  }
  time_ += seconds;
  bool done = false;
  if (time_ >= duration_) {
    if (autoReverse_ && !backwards_) {
      backwards_ = true;
      time_ = duration_ > 0 ? std::min(time_ - duration_, duration_) : 0;
    } else if (loop_ && duration_ > 0) {
      backwards_ = false;
      time_ = std::fmod(time_ - duration_, duration_);
    } else {
      time_ = duration_;
      done = true;
    }
  }
  bool forward = inverse_ == backwards_;
  float t = NormalizedTime();
  if (done && autoReverse_) t = 1;  // the way back is complete
  ProcessAnimation(Eased(forward ? t : 1 - t));
  OnProcess(this);
  if (done) Finish();
}

void TAnimation::TickAll() {
  std::vector<TWeak<TAnimation>> running = Ticker().running;
  for (const auto& w : running)
    if (TAnimation* a = w.Get(); a && Ticker().Contains(a)) a->Advance(FrameIntervalMs / 1000.0f);
}

int TAnimation::RunningCount() {
  auto& list = Ticker().running;
  return static_cast<int>(
      std::count_if(list.begin(), list.end(), [](const auto& w) { return bool(w); }));
}

void TAnimation::ApplyTrigger(TControl& instance, const std::string& property) {
  if (!triggerInverse_.empty() && TriggerNames(triggerInverse_, property) &&
      TriggerMatches(triggerInverse_, instance)) {
    StartDirection(true);
    return;
  }
  if (!trigger_.empty() && TriggerNames(trigger_, property) && TriggerMatches(trigger_, instance))
    StartDirection(false);
}

void TAnimation::ApplyTriggerAtOnce(TControl& instance) {
  if (trigger_.empty() || !TriggerMatches(trigger_, instance)) return;
  if (running_) {
    running_ = false;
    Ticker().Remove(this);
  }
  inverse_ = false;
  Start();
  Stop();
}

// ====================================================================== TFloatAnimation

TFloatAnimation::TFloatAnimation(TComponent* owner) : TAnimation(owner) {}

void TFloatAnimation::FirstFrame() {
  if (!startFromCurrent_ || !Parent()) return;
  if (auto v = GetFloatProperty(*Parent(), PropertyName())) startValue_ = *v;
}

void TFloatAnimation::ProcessAnimation(float t) {
  if (TFmxObject* target = Parent())
    SetFloatProperty(*target, PropertyName(), startValue_ + (stopValue_ - startValue_) * t);
}

// ====================================================================== TColorAnimation

TColorAnimation::TColorAnimation(TComponent* owner) : TAnimation(owner) {}

void TColorAnimation::FirstFrame() {
  if (!startFromCurrent_ || !Parent()) return;
  if (auto v = GetColorProperty(*Parent(), PropertyName())) startValue_ = *v;
}

void TColorAnimation::ProcessAnimation(float t) {
  if (TFmxObject* target = Parent())
    SetColorProperty(*target, PropertyName(), InterpolateColor(startValue_, stopValue_, t));
}

TAlphaColor InterpolateColor(TAlphaColor a, TAlphaColor b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  TAlphaColor out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    float ca = float((a >> shift) & 0xFF);
    float cb = float((b >> shift) & 0xFF);
    auto c = static_cast<TAlphaColor>(std::lround(ca + (cb - ca) * t));
    out |= (std::min<TAlphaColor>(c, 255)) << shift;
  }
  return out;
}

// ====================================================================== property access

namespace {

// The float properties, as getter and setter over one object.
template <class F>
bool WithFloat(TFmxObject& target, const std::string& name, F fn) {
  if (auto* c = dynamic_cast<TControl*>(&target)) {
    if (name == "Opacity")
      return fn([c] { return c->Opacity(); }, [c](float v) { c->SetOpacity(v); });
    if (name == "Width" || name == "Size.Width")
      return fn([c] { return c->Width(); }, [c](float v) { c->SetWidth(v); });
    if (name == "Height" || name == "Size.Height")
      return fn([c] { return c->Height(); }, [c](float v) { c->SetHeight(v); });
    if (name == "Position.X")
      return fn([c] { return c->Position().X(); }, [c](float v) { c->Position().SetX(v); });
    if (name == "Position.Y")
      return fn([c] { return c->Position().Y(); }, [c](float v) { c->Position().SetY(v); });
    if (name == "Scale.X")
      return fn([c] { return c->Scale().X(); }, [c](float v) { c->Scale().SetX(v); });
    if (name == "Scale.Y")
      return fn([c] { return c->Scale().Y(); }, [c](float v) { c->Scale().SetY(v); });
    if (name == "Margins.Left")
      return fn([c] { return c->Margins().Left(); }, [c](float v) { c->Margins().SetLeft(v); });
    if (name == "Margins.Top")
      return fn([c] { return c->Margins().Top(); }, [c](float v) { c->Margins().SetTop(v); });
    if (name == "Margins.Right")
      return fn([c] { return c->Margins().Right(); }, [c](float v) { c->Margins().SetRight(v); });
    if (name == "Margins.Bottom")
      return fn([c] { return c->Margins().Bottom(); }, [c](float v) { c->Margins().SetBottom(v); });
  }
  if (auto* s = dynamic_cast<TShape*>(&target); s && name == "Stroke.Thickness")
    return fn([s] { return s->Stroke().Thickness(); },
              [s](float v) { s->Stroke().SetThickness(v); });
  if (auto* r = dynamic_cast<TRectangle*>(&target)) {
    if (name == "XRadius")
      return fn([r] { return r->XRadius(); }, [r](float v) { r->SetXRadius(v); });
    if (name == "YRadius")
      return fn([r] { return r->YRadius(); }, [r](float v) { r->SetYRadius(v); });
  }
  if (auto* t = dynamic_cast<TText*>(&target); t && name == "TextSettings.Font.Size")
    return fn([t] { return t->TextSettings().Font().Size; },
              [t](float v) { t->TextSettings().SetSize(v); });
  if (auto* g = dynamic_cast<TGlowEffect*>(&target)) {
    if (name == "Opacity")
      return fn([g] { return g->Opacity(); }, [g](float v) { g->SetOpacity(v); });
    if (name == "Softness")
      return fn([g] { return g->Softness(); }, [g](float v) { g->SetSoftness(v); });
  }
  if (auto* g = dynamic_cast<TInnerGlowEffect*>(&target)) {
    if (name == "Opacity")
      return fn([g] { return g->Opacity(); }, [g](float v) { g->SetOpacity(v); });
    if (name == "Softness")
      return fn([g] { return g->Softness(); }, [g](float v) { g->SetSoftness(v); });
  }
  if (auto* g = dynamic_cast<TShadowEffect*>(&target)) {
    if (name == "Opacity")
      return fn([g] { return g->Opacity(); }, [g](float v) { g->SetOpacity(v); });
    if (name == "Softness")
      return fn([g] { return g->Softness(); }, [g](float v) { g->SetSoftness(v); });
    if (name == "Distance")
      return fn([g] { return g->Distance(); }, [g](float v) { g->SetDistance(v); });
  }
  return false;
}

template <class F>
bool WithColor(TFmxObject& target, const std::string& name, F fn) {
  if (auto* s = dynamic_cast<TShape*>(&target)) {
    if (name == "Fill.Color")
      return fn([s] { return s->Fill().Color(); }, [s](TAlphaColor v) { s->Fill().SetColor(v); });
    if (name == "Stroke.Color")
      return fn([s] { return s->Stroke().Color(); },
                [s](TAlphaColor v) { s->Stroke().SetColor(v); });
  }
  if (auto* t = dynamic_cast<TText*>(&target);
      t && (name == "TextSettings.FontColor" || name == "Color"))
    return fn([t] { return t->TextSettings().FontColor(); },
              [t](TAlphaColor v) { t->TextSettings().SetFontColor(v); });
  if (auto* t = dynamic_cast<TTextControl*>(&target); t && name == "TextSettings.FontColor")
    return fn([t] { return t->TextSettings().FontColor(); },
              [t](TAlphaColor v) { t->TextSettings().SetFontColor(v); });
  if (auto* g = dynamic_cast<TGlowEffect*>(&target); g && name == "GlowColor")
    return fn([g] { return g->GlowColor(); }, [g](TAlphaColor v) { g->SetGlowColor(v); });
  if (auto* g = dynamic_cast<TInnerGlowEffect*>(&target); g && name == "GlowColor")
    return fn([g] { return g->GlowColor(); }, [g](TAlphaColor v) { g->SetGlowColor(v); });
  if (auto* g = dynamic_cast<TShadowEffect*>(&target); g && name == "ShadowColor")
    return fn([g] { return g->ShadowColor(); }, [g](TAlphaColor v) { g->SetShadowColor(v); });
  return false;
}

}  // namespace

std::optional<float> GetFloatProperty(const TFmxObject& target, const std::string& name) {
  std::optional<float> out;
  WithFloat(const_cast<TFmxObject&>(target), name, [&](auto get, auto) {
    out = get();
    return true;
  });
  return out;
}

bool SetFloatProperty(TFmxObject& target, const std::string& name, float value) {
  return WithFloat(target, name, [&](auto, auto set) {
    set(value);
    return true;
  });
}

std::optional<TAlphaColor> GetColorProperty(const TFmxObject& target, const std::string& name) {
  std::optional<TAlphaColor> out;
  WithColor(const_cast<TFmxObject&>(target), name, [&](auto get, auto) {
    out = get();
    return true;
  });
  return out;
}

bool SetColorProperty(TFmxObject& target, const std::string& name, TAlphaColor value) {
  return WithColor(target, name, [&](auto, auto set) {
    set(value);
    return true;
  });
}

}  // namespace fmx
