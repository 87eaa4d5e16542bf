// The real main window: creation from its layouts, full repaints, repaints
// through a live resize, pointer sweeps through the menus and the menu
// timer's tick.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/uMain.h"
#include "fmx/Application.h"

using namespace fmx;

namespace {

TfrmMain* NewMainForm() {
  RegisterMainForm();
  auto* form = new TfrmMain(&Application());
  form->EnsureStyled();
  return form;
}

TPointF Centre(const TControl& c) {
  return c.LocalToAbsolute({c.Width() / 2, c.Height() / 2});
}

void BM_CreateMainForm(benchmark::State& state) {
  RegisterMainForm();
  for (auto _ : state) {
    auto* form = new TfrmMain(&Application());
    form->EnsureStyled();
    benchmark::DoNotOptimize(form);
    delete form;
  }
}
BENCHMARK(BM_CreateMainForm)->Unit(benchmark::kMillisecond);

// Painting the whole client area, as after a maximize or a menu closing.
void BM_FullRepaint(benchmark::State& state) {
  TfrmMain* form = NewMainForm();
  form->SetClientSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    TBitmap picture = form->MakeScreenshot();
    benchmark::DoNotOptimize(picture);
  }
  state.counters["pixels"] = static_cast<double>(state.range(0) * state.range(1));
  delete form;
}
BENCHMARK(BM_FullRepaint)->Args({860, 385})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// A live resize by the window's corner: the window system reports a new
// size step after step from 860 x 385 to 1280 x 800 (every `range(0)`
// pixels of width, the height in proportion), and each step is laid out
// and painted whole, as the window's backing store is after a resize.
void BM_ResizeRepaint(benchmark::State& state) {
  TfrmMain* form = NewMainForm();
  const int step = static_cast<int>(state.range(0));
  const int steps = (1280 - 860) / step;
  for (auto _ : state) {
    for (int i = 0; i <= steps; ++i) {
      const int w = 860 + i * step;
      form->HostResized(w, 385 + (800 - 385) * (w - 860) / (1280 - 860));
      TBitmap picture = form->MakeScreenshot();
      benchmark::DoNotOptimize(picture);
    }
    form->HostResized(860, 385);
  }
  // One item is one step: laid out and painted.
  state.SetItemsProcessed(state.iterations() * (steps + 1));
  delete form;
}
BENCHMARK(BM_ResizeRepaint)->Arg(10)->Arg(42)->Unit(benchmark::kMillisecond);

// Opening 文件, sweeping across the three labels and back, then down the
// cascade 打开 -> 打开-剪切 -> 剪切-关于, and closing with a press; each
// sweep ends with one paint of the window, as the platform would coalesce
// the repaint requests.
void BM_MenuPointerSweep(benchmark::State& state) {
  TfrmMain* form = NewMainForm();
  TfraTitleBar* bar = form->fraTitleBar;
  long long events = 0;
  for (auto _ : state) {
    auto move = [&](TPointF p) {
      form->MouseMove({}, p.X, p.Y);
      ++events;
    };
    const TPointF file = Centre(*bar->lblFile);
    form->MouseDown(TMouseButton::mbLeft, {}, file.X, file.Y);
    form->MouseUp(TMouseButton::mbLeft, {}, file.X, file.Y);
    events += 2;
    const TPointF help = Centre(*bar->lblHelp);
    for (float x = file.X; x <= help.X; x += 4) move({x, file.Y});
    for (float x = help.X; x >= file.X; x -= 4) move({x, file.Y});
    for (TControl* c : std::vector<TControl*>{bar->rect_ITEM_FileOpen, bar->rect_ITEM_OpenCut,
                                              bar->rect_ITEM_CutAbout}) {
      const TPointF p = Centre(*c);
      move({p.X, p.Y - 4});
      move(p);
      move({p.X, p.Y + 4});
    }
    move(file);
    form->MouseDown(TMouseButton::mbLeft, {}, file.X, file.Y);
    form->MouseUp(TMouseButton::mbLeft, {}, file.X, file.Y);
    events += 2;
    TBitmap picture = form->MakeScreenshot();
    benchmark::DoNotOptimize(picture);
  }
  state.counters["events/s"] =
      benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
  delete form;
}
BENCHMARK(BM_MenuPointerSweep)->Unit(benchmark::kMillisecond);

// One tick of the menu timer with the pointer resting where it captures
// nothing: on a main menu label (0) or on an item that opens a panel (1).
void BM_MenuTimerTick(benchmark::State& state) {
  TfrmMain* form = NewMainForm();
  TfraTitleBar* bar = form->fraTitleBar;
  const TPointF file = Centre(*bar->lblFile);
  form->MouseMove({}, file.X, file.Y);
  form->MouseDown(TMouseButton::mbLeft, {}, file.X, file.Y);
  form->MouseUp(TMouseButton::mbLeft, {}, file.X, file.Y);
  const TPointF rest = state.range(0) == 0 ? file : Centre(*bar->rect_ITEM_FileOpen);
  form->MouseMove({}, rest.X, rest.Y);
  for (auto _ : state) bar->tmrMenu->Tick();
  delete form;
}
BENCHMARK(BM_MenuTimerTick)->Arg(0)->Arg(1);

}  // namespace
