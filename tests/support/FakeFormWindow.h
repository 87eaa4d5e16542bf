// A form window that records what the form asks of it, for window systems
// the suites cannot start (one where clients cannot place their windows).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fmx/Platform.h"

namespace test {

struct TFakeWindowLog {
  bool canSetPosition = true;
  int positionsSet = 0;
  int systemMoves = 0;
  // The edges of each resize handed to the window system, and each window
  // menu asked for (the fake has none to show unless hasSystemMenu).
  std::vector<unsigned> systemResizes;
  std::vector<fmx::TPointF> systemMenus;
  bool hasSystemMenu = false;
  // Whether the window system takes a resize handed to it.
  bool takesResize = true;
  fmx::TCursor cursor = fmx::crDefault;
  // The states the window system would not put the window in.
  std::vector<fmx::TWindowState> refused;
  fmx::TWindowState state = fmx::TWindowState::wsNormal;
};

class TFakeFormWindow : public fmx::platform::IFormWindow {
 public:
  explicit TFakeFormWindow(std::shared_ptr<TFakeWindowLog> log) : log_(std::move(log)) {}

  void SetCaption(const std::string&) override {}
  void SetBorderless(bool) override {}
  void SetClientSize(int, int) override {}
  void SetMinimumClientSize(int, int) override {}
  void SetPosition(int, int) override { ++log_->positionsSet; }
  void SetWindowState(fmx::TWindowState state) override { log_->state = state; }
  void SetCursor(fmx::TCursor cursor) override { log_->cursor = cursor; }
  void SetIcon(const std::string&) override {}
  void Show() override { visible_ = true; }
  void Hide() override { visible_ = false; }
  bool IsVisible() const override { return visible_; }
  void Invalidate(const fmx::TRectF&) override {}
  float DevicePixelRatio() const override { return 1; }
  bool CanSetPosition() const override { return log_->canSetPosition; }
  bool BeginSystemMove() override {
    ++log_->systemMoves;
    return true;
  }
  bool BeginSystemResize(unsigned edges) override {
    log_->systemResizes.push_back(edges);
    return log_->takesResize;
  }
  bool Honours(fmx::TWindowState state) const override {
    for (fmx::TWindowState refused : log_->refused)
      if (refused == state) return false;
    return true;
  }
  bool ShowSystemMenu(fmx::TPointF at) override {
    log_->systemMenus.push_back(at);
    return log_->hasSystemMenu;
  }
  void SetModal(fmx::platform::IFormWindow*) override {}

 private:
  std::shared_ptr<TFakeWindowLog> log_;
  bool visible_ = false;
};

// Forms created while it lives get fake windows that share one log.
class TFakeWindowScope {
 public:
  explicit TFakeWindowScope(bool canSetPosition) : log_(std::make_shared<TFakeWindowLog>()) {
    log_->canSetPosition = canSetPosition;
    auto log = log_;
    fmx::platform::SetFormWindowFactory(
        [log](fmx::platform::IFormWindowHost&) { return std::make_unique<TFakeFormWindow>(log); });
  }
  ~TFakeWindowScope() { fmx::platform::SetFormWindowFactory({}); }
  TFakeWindowScope(const TFakeWindowScope&) = delete;
  TFakeWindowScope& operator=(const TFakeWindowScope&) = delete;

  TFakeWindowLog& Log() { return *log_; }

 private:
  std::shared_ptr<TFakeWindowLog> log_;
};

}  // namespace test
