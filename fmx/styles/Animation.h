// Animations: change a property of the parent object over time.
//
// An animation drives the property named by PropertyName ("Opacity",
// "Fill.Color") of its parent from StartValue to StopValue in Duration
// seconds, after Delay. Inverse runs it backwards; AutoReverse goes there
// and back; Loop repeats until stopped. Trigger ("IsMouseOver=true") starts
// it forwards when the control's states match, TriggerInverse backwards;
// a run in the other direction that is still going turns around where it is.
//
// Every running animation is advanced by one shared ticker on the platform
// timer service at about 60 frames a second; a frame advances the clock by
// its nominal interval, so a manual timer in tests drives it exactly.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fmx/FmxObject.h"

namespace fmx {

enum class TInterpolationType { Linear, Quadratic, Cubic, Sinusoidal, Exponential, Back };
enum class TAnimationType { In, Out, InOut };

class TAnimation : public TFmxObject {
  FMX_CLASS(TAnimation, TFmxObject)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  static constexpr int FrameIntervalMs = 16;

  explicit TAnimation(TComponent* owner = nullptr);
  ~TAnimation() override;

  float Duration() const { return duration_; }  // seconds
  void SetDuration(float d) { duration_ = d < 0 ? 0 : d; }
  float Delay() const { return delay_; }
  void SetDelay(float d) { delay_ = d < 0 ? 0 : d; }
  bool AutoReverse() const { return autoReverse_; }
  void SetAutoReverse(bool a) { autoReverse_ = a; }
  bool Loop() const { return loop_; }
  void SetLoop(bool l) { loop_ = l; }
  bool Inverse() const { return inverse_; }
  void SetInverse(bool i) { inverse_ = i; }
  TInterpolationType Interpolation() const { return interpolation_; }
  void SetInterpolation(TInterpolationType i) { interpolation_ = i; }
  TAnimationType AnimationType() const { return animationType_; }
  void SetAnimationType(TAnimationType t) { animationType_ = t; }
  const std::string& Trigger() const { return trigger_; }
  void SetTrigger(const std::string& t) { trigger_ = t; }
  const std::string& TriggerInverse() const { return triggerInverse_; }
  void SetTriggerInverse(const std::string& t) { triggerInverse_ = t; }
  const std::string& PropertyName() const { return propertyName_; }
  void SetPropertyName(const std::string& p) { propertyName_ = p; }
  // Enabled animations start by themselves once loaded (or at once).
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool Running() const { return running_; }
  // 0..1 along the run, before interpolation.
  float NormalizedTime() const;

  void Start();
  // Jumps to the end of the run and stops.
  void Stop();
  // Stops where it is.
  void StopAtCurrent();

  TNotifyEvent OnProcess;
  TNotifyEvent OnFinish;

  void ApplyTrigger(TControl& instance, const std::string& property) override;
  // A fresh look takes the state its control is in without animating: an
  // animation whose Trigger matches jumps to its end, one already running
  // back because its TriggerInverse matches is finished at once.
  void ApplyTriggerAtOnce(TControl& instance);

  // Advances every running animation by one frame (the ticker calls it; tests
  // may too).
  static void TickAll();
  static int RunningCount();

 protected:
  // Sets the property for the eased position t (0 = start, 1 = stop).
  virtual void ProcessAnimation(float t) = 0;
  // Reads the current value as the start (StartFromCurrent).
  virtual void FirstFrame() {}
  void Loaded() override;

 private:
  void Advance(float seconds);
  void Finish();
  float Eased(float t) const;
  // Runs in `inverse` direction from where the property is now, if it is
  // already running the other way.
  void StartDirection(bool inverse);

  float duration_ = 0.2f;
  float delay_ = 0;
  bool autoReverse_ = false;
  bool loop_ = false;
  bool inverse_ = false;
  TInterpolationType interpolation_ = TInterpolationType::Linear;
  TAnimationType animationType_ = TAnimationType::In;
  std::string trigger_;
  std::string triggerInverse_;
  std::string propertyName_;
  bool enabled_ = false;
  bool running_ = false;
  float time_ = 0;  // seconds into the current pass, delay excluded
  float delayLeft_ = 0;
  bool backwards_ = false;  // the current pass of an AutoReverse
};

// Mixes two colours channel by channel; t = 0 gives `a`, 1 gives `b`.
TAlphaColor InterpolateColor(TAlphaColor a, TAlphaColor b, float t);

// What an animation needs of the type of value it drives: the name its class
// is stored under, the value it holds before it is given one, and how two
// values mix (t = 0 gives `a`, 1 gives `b`).
template <class V>
struct TAnimatedValue;

template <>
struct TAnimatedValue<float> {
  static constexpr std::string_view ClassName = "TFloatAnimation";
  static constexpr float Initial = 0;
  static float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
};

template <>
struct TAnimatedValue<TAlphaColor> {
  static constexpr std::string_view ClassName = "TColorAnimation";
  static constexpr TAlphaColor Initial = TAlphaColors::Black;
  static TAlphaColor Interpolate(TAlphaColor a, TAlphaColor b, float t) {
    return InterpolateColor(a, b, t);
  }
};

// Drives a property of type V from StartValue to StopValue; StartFromCurrent
// takes the property's value when a run starts as the start instead.
template <class V>
class TValueAnimation : public TAnimation {
  FMX_CLASS_NAMED(TValueAnimation, TAnimation, TAnimatedValue<V>::ClassName)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TValueAnimation(TComponent* owner = nullptr) : TAnimation(owner) {}

  V StartValue() const { return startValue_; }
  void SetStartValue(V v) { startValue_ = v; }
  V StopValue() const { return stopValue_; }
  void SetStopValue(V v) { stopValue_ = v; }
  bool StartFromCurrent() const { return startFromCurrent_; }
  void SetStartFromCurrent(bool s) { startFromCurrent_ = s; }

 protected:
  void ProcessAnimation(float t) override;
  void FirstFrame() override;

 private:
  V startValue_ = TAnimatedValue<V>::Initial;
  V stopValue_ = TAnimatedValue<V>::Initial;
  bool startFromCurrent_ = false;
};

using TFloatAnimation = TValueAnimation<float>;
using TColorAnimation = TValueAnimation<TAlphaColor>;
extern template class TValueAnimation<float>;
extern template class TValueAnimation<TAlphaColor>;

// Property access by dotted name for animations: the target's published
// float and colour properties (fmx/Properties.h). Getters give none and
// setters return false for an unknown name or one of another type.
std::optional<float> GetFloatProperty(const TFmxObject& target, const std::string& name);
bool SetFloatProperty(TFmxObject& target, const std::string& name, float value);
std::optional<TAlphaColor> GetColorProperty(const TFmxObject& target, const std::string& name);
bool SetColorProperty(TFmxObject& target, const std::string& name, TAlphaColor value);

}  // namespace fmx
