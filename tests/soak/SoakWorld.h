// The real main window from its real layouts, the inputs the soak can give
// it, and the invariants checked after each one.
#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "SoakEvent.h"
#include "app/uMain.h"
#include "fmx/Object.h"
#include "fmx/styles/StyleContainer.h"

class TTitleBarProbe;

namespace soak {

// What stays the same across runs: the sample styles, read once, and the
// files the fake open dialog answers with, the hostile ones among them
// (tests/support/HostileStyles.h) with the start of the error each one that
// is refused gives.
struct TStyles {
  std::vector<std::shared_ptr<const fmx::TStyleContainer>> Samples;
  std::vector<std::string> SampleFiles;
  std::string BrokenFile;
  std::vector<std::string> HostileFiles;
  std::vector<std::string> HostileRefusals;  // "" for the files that load
};
TStyles LoadStyles(const std::string& folder);

class TWorld {
 public:
  explicit TWorld(const TStyles& styles);
  ~TWorld();
  TWorld(const TWorld&) = delete;
  TWorld& operator=(const TWorld&) = delete;

  // Draws the next input (one or a few events that belong together) from
  // what the window shows now.
  std::vector<TEvent> Next(std::mt19937_64& random);
  void Apply(const TEvent& e);
  // The first invariant that does not hold, or "" when all do.
  std::string Check();

  bool Ended() const;  // the window was closed
  long long Checks() const { return checks_; }

  // How often the checks met the states worth reaching, to tell a soak
  // that explores from one that idles.
  struct TCoverage {
    long long MenuOpen = 0;
    long long Captured = 0;
    long long CapturedItem = 0;
    long long Maximized = 0;
    long long Minimized = 0;
    long long StyleErrors = 0;
    long long Killed = 0;
    void Add(const TCoverage& o) {
      MenuOpen += o.MenuOpen;
      Captured += o.Captured;
      CapturedItem += o.CapturedItem;
      Maximized += o.Maximized;
      Minimized += o.Minimized;
      StyleErrors += o.StyleErrors;
      Killed += o.Killed;
    }
  };
  const TCoverage& Coverage() const { return coverage_; }

 private:
  struct TSlots {
    fmx::TWeak<fmx::TControl> Control;
    fmx::TNotifyEvent Click;
    fmx::TNotifyEvent Leave;
  };

  fmx::TPointF PickPoint(std::mt19937_64& random);
  fmx::TControl* Sandbox(int index) const;
  bool Shown(const fmx::TControl& c) const;
  void EchoWindowState();

  const TStyles& styles_;
  TfrmMain* form_ = nullptr;
  TfraTitleBar* bar_ = nullptr;
  std::unique_ptr<TTitleBarProbe> probe_;
  fmx::TPointF pointer_{0, 0};
  bool outside_ = true;  // the pointer is not over the window
  int heldButtons_ = 0;
  fmx::TWindowState lastState_ = fmx::TWindowState::wsNormal;
  fmx::TWindowState beforeMinimize_ = fmx::TWindowState::wsNormal;
  int normalWidth_ = 0;
  int normalHeight_ = 0;
  std::map<const fmx::TControl*, TSlots> original_;
  long long checks_ = 0;
  TCoverage coverage_;
};

}  // namespace soak
