/*
 * Provides an IFormWindow with no window behind it. The setters store their arguments in fields,
 * of which only the visible flag is read back, through IsVisible. Requests that would need a
 * window system, such as a system move, resize or menu, return false to say that nothing was
 * started.
 */
#include "fmx/platform/HeadlessWindow.h"

#include <string>

namespace fmx::platform {

namespace {

// Stands in for a window where there is no platform: remembers what it is
// told and reports nothing.
class THeadlessWindow final : public IFormWindow {
 public:
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  void SetBorderless(bool borderless) override { borderless_ = borderless; }
  void SetClientSize(int width, int height) override {
    width_ = width;
    height_ = height;
  }
  void SetPosition(int left, int top) override {
    left_ = left;
    top_ = top;
  }
  void SetWindowState(TWindowState state) override { state_ = state; }
  void SetCursor(TCursor cursor) override { cursor_ = cursor; }
  // The minimum is dropped, so SetClientSize stores a smaller size unchanged.
  void SetMinimumClientSize(int, int) override {}
  void SetIcon(const std::string& resourcePath) override { icon_ = resourcePath; }
  void Show() override { visible_ = true; }
  void Hide() override { visible_ = false; }
  bool IsVisible() const override { return visible_; }
  void Invalidate(const TRectF&) override {}
  float DevicePixelRatio() const override { return 1; }
  // Positions are reported as supported because SetPosition accepts them, though nothing moves;
  // Honours does the same for window states.
  bool CanSetPosition() const override { return true; }
  bool BeginSystemMove() override { return false; }
  bool BeginSystemResize(unsigned) override { return false; }
  bool Honours(TWindowState) const override { return true; }
  bool ShowSystemMenu(TPointF) override { return false; }
  void SetModal(IFormWindow*) override {}

 private:
  std::string caption_;
  std::string icon_;
  bool borderless_ = false;
  bool visible_ = false;
  int width_ = 0;
  int height_ = 0;
  int left_ = 0;
  int top_ = 0;
  TWindowState state_ = TWindowState::wsNormal;
  TCursor cursor_ = crDefault;
};

}  // namespace

std::unique_ptr<IFormWindow> CreateHeadlessWindow() {
  return std::make_unique<THeadlessWindow>();
}

}  // namespace fmx::platform
