/*
 * Runs timed changes of published properties on the platform timer. Starting an animation puts it
 * in one shared list, and a timer tick moves the listed ones on by a fixed step: elapsed time
 * becomes a position from 0 to 1, easing bends it, and the value class mixes the start and stop
 * values and writes the result to the parent by property name. Enabled, triggers and direct calls
 * all lead to Start, and a run leaves the list when it finishes, is stopped or is destroyed.
 */
#include "fmx/styles/Animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "fmx/Control.h"
#include "fmx/Effect.h"
#include "fmx/Platform.h"
#include "fmx/Properties.h"
#include "fmx/reader/Registry.h"

namespace fmx {
namespace {

// One platform timer for every running animation.
struct TTicker {
  // Weak references, so being listed does not keep an animation alive; an entry that has died
  // stays until the next Remove sweeps it out.
  std::vector<TWeak<TAnimation>> running;
  platform::ITimerService* service = nullptr;
  int timerId = 0;

  bool Contains(const TAnimation* a) const {
    return std::any_of(running.begin(), running.end(),
                       [a](const TWeak<TAnimation>& w) { return w.Get() == a; });
  }
  void StopTimer() {
    // Stopped on the service that started it, which is why that is remembered: TimerService() may
    // return another one by now, and the id belongs to the old one.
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
  // Dropping dead entries along with `a` lets the list become empty, so the timer does not go on
  // ticking for animations that are gone.
  void Remove(const TAnimation* a) {
    std::erase_if(running, [a](const TWeak<TAnimation>& w) { return !w || w.Get() == a; });
    if (running.empty()) StopTimer();
  }
};

TTicker& Ticker() {
  static TTicker ticker;
  return ticker;
}

// Back first moves away from the target: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about
// -0.088, so callers must accept results outside 0..1.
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
      // The formula alone gives 2^-10, about 0.001, at t = 0; the test makes the curve begin
      // exactly at 0.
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

// While loading only the flag is kept, since the other properties may still be unread; Loaded
// starts the run then. Switching off goes through Stop, so the property jumps to the end of the
// run.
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
  // No duration counts as complete, which also avoids a division by zero.
  if (duration_ <= 0) return 1;
  return std::clamp(time_ / duration_, 0.0f, 1.0f);
}

// Out is the In curve mirrored, and InOut joins a half-size copy of each at t = 0.5. With
// Quadratic, t = 0.25 gives 0.0625 for In, 1 - 0.75 * 0.75 = 0.4375 for Out and 0.5 * 0.5 / 2 =
// 0.125 for InOut.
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
  // Comes before the first Advance, which would already overwrite the property. With a delay, the
  // start value is therefore read when the delay begins, not when it ends.
  FirstFrame();
  // Shows the first position at once instead of a frame later; a run without duration or
  // AutoReverse finishes right here.
  if (delayLeft_ <= 0) Advance(0);
}

void TAnimation::StartDirection(bool inverse) {
  // Only a plain single pass past its delay can turn around; with AutoReverse, Loop or delay left,
  // or when asked for the direction it already has, the run begins again.
  if (running_ && inverse != inverse_ && !autoReverse_ && !loop_ && delayLeft_ <= 0) {
    // Turn around where the property stands now.
    inverse_ = inverse;
    // Mirroring the clock keeps the position: 0.05 s into a forward run of 0.2 s is 0.25; the
    // clock becomes 0.15, and the inverse run shows 1 - 0.75 = 0.25.
    time_ = std::max(0.0f, duration_ - time_);
    return;
  }
  if (running_) {
    // The run is dropped without Finish, so OnFinish is not raised for a run that is merely
    // replaced.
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
  // AutoReverse ends where it began, so its end is the opposite of a single pass: 0 when forward,
  // 1 when inverse.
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
  // Called through a copy, so the function stays alive even if the handler replaces OnFinish or
  // frees the animation. The run is already off the list, so the handler may start it again.
  TNotifyEvent handler = OnFinish;
  handler(this);
}

void TAnimation::Advance(float seconds) {
  if (!running_) return;
  if (delayLeft_ > 0) {
    delayLeft_ -= seconds;
    if (delayLeft_ > 0) return;
    // Time beyond the delay counts towards the run: with 0.010 s left, a 0.016 s frame puts the
    // clock at 0.006 s.
    seconds = -delayLeft_;
    delayLeft_ = 0;
  }
  time_ += seconds;
  bool done = false;
  if (time_ >= duration_) {
    if (autoReverse_ && !backwards_) {
      backwards_ = true;
      // The overshoot carries into the way back, so 0.208 s of a 0.2 s pass becomes 0.008 s; the
      // cap matters when a frame is longer than the whole pass.
      time_ = duration_ > 0 ? std::min(time_ - duration_, duration_) : 0;
    } else if (loop_ && duration_ > 0) {
      backwards_ = false;
      // The remainder keeps the rhythm of the loop even when one step spans several short passes.
      time_ = std::fmod(time_ - duration_, duration_);
    } else {
      time_ = duration_;
      done = true;
    }
  }
  // Inverse and the way back cancel each other out: an inverse run on its way back moves forward
  // again.
  bool forward = inverse_ == backwards_;
  float t = NormalizedTime();
  if (done && autoReverse_) t = 1;  // the way back is complete
  // The position is flipped before easing, not after, so the way back passes through the same
  // values as the way there. StartDirection relies on this to turn without a jump.
  ProcessAnimation(Eased(forward ? t : 1 - t));
  OnProcess(this);
  if (done) Finish();
}

void TAnimation::TickAll() {
  // Works on a copy because handlers may start or stop animations during the loop. One removed
  // meanwhile fails the Contains test, and one added waits for the next tick.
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
  // The inverse trigger is tested first, so it wins when both match.
  if (!triggerInverse_.empty() && TriggerNames(triggerInverse_, property) &&
      TriggerMatches(triggerInverse_, instance)) {
    StartDirection(true);
    return;
  }
  if (!trigger_.empty() && TriggerNames(trigger_, property) && TriggerMatches(trigger_, instance))
    StartDirection(false);
}

void TAnimation::ApplyTriggerAtOnce(TControl& instance) {
  if (!triggerInverse_.empty() && TriggerMatches(triggerInverse_, instance)) {
    // Already on its way back (the control brought its triggers in line
    // while styling): it is there at once, not after a fade from the far end.
    if (running_ && inverse_) Stop();
    return;
  }
  if (trigger_.empty() || !TriggerMatches(trigger_, instance)) return;
  if (running_) {
    running_ = false;
    Ticker().Remove(this);
  }
  inverse_ = false;
  // Start reads the current value if asked to, and Stop then writes the end value and raises
  // OnFinish, whatever the delay.
  Start();
  Stop();
}

// ====================================================================== colours

TAlphaColor InterpolateColor(TAlphaColor a, TAlphaColor b, float t) {
  // Back can give a t below 0; unclamped, a negative channel would wrap to a huge unsigned number
  // and end up as 255.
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

// The published property `name` of `target` when it is of `type`.
std::optional<TPropertyRef> Animated(const TFmxObject& target, const std::string& name,
                                     TPropertyType type) {
  // Looking the class up by name on every frame would cost more than the
  // frame's work; a class's table never changes.
  static std::unordered_map<std::type_index, const TPropertyTable*> tables;
  // A class without registry information is remembered as null, so the failed search is not
  // repeated either.
  auto [it, fresh] = tables.try_emplace(std::type_index(typeid(target)), nullptr);
  if (fresh)
    if (const TClassInfo* info = TClassRegistry::Instance().InfoOf(target))
      it->second = info->Properties;
  if (!it->second) return std::nullopt;
  std::optional<TPropertyRef> property = it->second->Resolve(const_cast<TFmxObject&>(target), name);
  if (!property || property->Info->Type != type) return std::nullopt;
  return property;
}

template <class V>
std::optional<V> AnimatedValue(const TFmxObject& target, const std::string& name) {
  if (auto property = Animated(target, name, PropertyTypeOf<V>()))
    return std::get<V>(property->Get());
  return std::nullopt;
}

template <class V>
bool SetAnimatedValue(TFmxObject& target, const std::string& name, V value) {
  auto property = Animated(target, name, PropertyTypeOf<V>());
  // The alternative is named explicitly, so the value's type alone decides what is stored, without
  // conversions.
  if (property) property->Set(TPropertyValue(std::in_place_type<V>, value));
  return property.has_value();
}

}  // namespace

std::optional<float> GetFloatProperty(const TFmxObject& target, const std::string& name) {
  return AnimatedValue<float>(target, name);
}

bool SetFloatProperty(TFmxObject& target, const std::string& name, float value) {
  return SetAnimatedValue(target, name, value);
}

std::optional<TAlphaColor> GetColorProperty(const TFmxObject& target, const std::string& name) {
  return AnimatedValue<TAlphaColor>(target, name);
}

bool SetColorProperty(TFmxObject& target, const std::string& name, TAlphaColor value) {
  return SetAnimatedValue(target, name, value);
}

// ====================================================================== TValueAnimation

template <class V>
void TValueAnimation<V>::FirstFrame() {
  if (!startFromCurrent_ || !Parent()) return;
  // When the property is not found or has another type, the stored StartValue stays in use.
  if (auto v = AnimatedValue<V>(*Parent(), PropertyName())) startValue_ = *v;
}

template <class V>
void TValueAnimation<V>::ProcessAnimation(float t) {
  if (TFmxObject* target = Parent())
    SetAnimatedValue(*target, PropertyName(),
                     TAnimatedValue<V>::Interpolate(startValue_, stopValue_, t));
}

const TPropertyTable& TAnimation::Properties() {
  using A = TAnimation;
  using I = TInterpolationType;
  using K = TAnimationType;
  static const TPropertyTable table =
      TPropertyTable::Of<A>()
          .Float("Duration", &A::Duration, &A::SetDuration)
          .Float("Delay", &A::Delay, &A::SetDelay)
          .Bool("AutoReverse", &A::AutoReverse, &A::SetAutoReverse)
          .Bool("Loop", &A::Loop, &A::SetLoop)
          .Bool("Inverse", &A::Inverse, &A::SetInverse)
          .Bool("Enabled", &A::Enabled, &A::SetEnabled)
          .String("Trigger", &A::Trigger, &A::SetTrigger)
          .String("TriggerInverse", &A::TriggerInverse, &A::SetTriggerInverse)
          .String("PropertyName", &A::PropertyName, &A::SetPropertyName)
          .Enum("Interpolation",
                TValueNames::Of<I>("interpolation", {{"Linear", I::Linear},
                                                     {"Quadratic", I::Quadratic},
                                                     {"Cubic", I::Cubic},
                                                     {"Sinusoidal", I::Sinusoidal},
                                                     {"Exponential", I::Exponential},
                                                     {"Back", I::Back}}),
                &A::Interpolation, &A::SetInterpolation)
          .Enum("AnimationType",
                TValueNames::Of<K>("animation type",
                                   {{"In", K::In}, {"Out", K::Out}, {"InOut", K::InOut}}),
                &A::AnimationType, &A::SetAnimationType);
  return table;
}

template <class V>
const TPropertyTable& TValueAnimation<V>::Properties() {
  using A = TValueAnimation;
  static const TPropertyTable table =
      TPropertyTable::Of<A>()
          .template Value<V>("StartValue", &A::StartValue, &A::SetStartValue)
          .template Value<V>("StopValue", &A::StopValue, &A::SetStopValue)
          .Bool("StartFromCurrent", &A::StartFromCurrent, &A::SetStartFromCurrent);
  return table;
}

// The member templates are defined only in this source, and the header declares these instances
// extern. Another value type needs a TAnimatedValue specialisation and a line in both places.
template class TValueAnimation<float>;
template class TValueAnimation<TAlphaColor>;

}  // namespace fmx
