#include "SoakWorld.h"

#include <algorithm>
#include <fstream>

#include "app/MainFormFixture.h"
#include "fmx/Application.h"
#include "fmx/Keys.h"
#include "fmx/Platform.h"
#include "fmx/styles/StyleManager.h"
#include "support/HostileStyles.h"
#include "support/TestEnvironment.h"

namespace soak {

using fmx::TControl;
using fmx::TPointF;

namespace {

// Sandbox controls no handler of the program refers to: destroying one is
// what any control's death looks like to the title bar.
const char* const kSandbox[] = {
    "chk1", "chk2", "RadioButton1",  "RadioButton2", "swtch1", "swtch2", "ScrollBar1", "pb1",
    "pnl1", "pnl2", "CalloutPanel1", "trckbr1",      "lb1",    "slctn1", "Expander1",  "btn2"};
constexpr int kSandboxCount = static_cast<int>(std::size(kSandbox));

// The screen the window manager maximizes to (the suites' offscreen screen).
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;

const int kKeys[] = {fmx::vkTab,   fmx::vkReturn, fmx::vkSpace,  fmx::vkEscape, fmx::vkLeft,
                     fmx::vkUp,    fmx::vkRight,  fmx::vkDown,   fmx::vkHome,   fmx::vkEnd,
                     fmx::vkPrior, fmx::vkNext,   fmx::vkMenu,   fmx::vkF1,     fmx::vkA,
                     fmx::vkC,     fmx::vkX,      fmx::vkDelete, fmx::vkBack,   fmx::vkF10};
// The keys of the menus, drawn more often: the bar, its letters, the
// arrows, choosing, leaving.
const int kMenuKeys[] = {fmx::vkF10,  fmx::vkMenu,   fmx::vkLeft,  fmx::vkRight,  fmx::vkUp,
                         fmx::vkDown, fmx::vkReturn, fmx::vkSpace, fmx::vkEscape, fmx::vkTab};

std::string NameOf(const fmx::TFmxObject* o) {
  if (!o) return "none";
  return (o->Name().empty() ? std::string("(unnamed)") : o->Name()) + ": " + o->ClassName();
}

void Collect(fmx::TFmxObject& o, std::vector<TControl*>& out) {
  if (auto* c = dynamic_cast<TControl*>(&o)) out.push_back(c);
  for (fmx::TFmxObject* child : o.Children()) Collect(*child, out);
}

fmx::TShiftState ButtonsHeld(int held) {
  fmx::TShiftState s;
  if (held & 1) s.Bits |= fmx::TShiftState::ssLeft;
  if (held & 2) s.Bits |= fmx::TShiftState::ssRight;
  if (held & 4) s.Bits |= fmx::TShiftState::ssMiddle;
  return s;
}

bool Chance(std::mt19937_64& random, double p) {
  return std::uniform_real_distribution<double>(0, 1)(random) < p;
}
int Between(std::mt19937_64& random, int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(random);
}
float Within(std::mt19937_64& random, float lo, float hi) {
  return hi <= lo ? lo : std::uniform_real_distribution<float>(lo, hi)(random);
}

// A point inside a control, now and then right on its edge.
TPointF Inside(std::mt19937_64& random, const TControl& c) {
  fmx::TRectF r = c.AbsoluteRect();
  if (Chance(random, 0.1)) {
    float x = Chance(random, 0.5) ? r.Left : r.Right - 0.5f;
    return {x, Within(random, r.Top, r.Bottom)};
  }
  return {Within(random, r.Left, r.Right), Within(random, r.Top, r.Bottom)};
}

}  // namespace

TStyles LoadStyles(const std::string& folder) {
  TStyles styles;
  for (const char* name : {"dark", "blue", "warm"}) {
    const std::string resource = std::string("styles/") + name + ".style";
    const std::string text(fmx::platform::ReadResource(resource));
    styles.Samples.push_back(fmx::TStyleContainer::Read(text, resource));
    styles.SampleFiles.push_back(folder + "/" + name + ".style");
    std::ofstream(styles.SampleFiles.back(), std::ios::binary) << text;
  }
  // A style cut short: the kind of file people pick by mistake.
  const std::string_view bytes = fmx::platform::ReadResource("styles/warm.style");
  styles.BrokenFile = folder + "/broken.style";
  std::ofstream(styles.BrokenFile, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  // Files that ask the most of applying and painting a style.
  for (const test::THostileStyle& hostile : test::HostileStyles()) {
    styles.HostileFiles.push_back(folder + "/hostile-" + hostile.Name + ".style");
    styles.HostileRefusals.push_back(hostile.Refusal);
    std::ofstream(styles.HostileFiles.back(), std::ios::binary) << hostile.Text;
  }
  return styles;
}

TWorld::TWorld(const TStyles& styles) : styles_(styles) {
  test::ResetEnvironment();
  fmx::TStyleManager::ResetToDefault();
  RegisterMainForm();
  form_ = new TfrmMain(&fmx::Application());
  bar_ = form_->fraTitleBar;
  probe_ = std::make_unique<TTitleBarProbe>(*bar_);
  // The window is painted, and so styled, before a person can touch it.
  form_->EnsureStyled();
  normalWidth_ = form_->ClientWidth();
  normalHeight_ = form_->ClientHeight();
  lastState_ = form_->WindowState();
}

TWorld::~TWorld() {
  probe_.reset();
  delete form_;
  test::ResetEnvironment();
}

bool TWorld::Ended() const {
  return form_->IsClosed();
}

TControl* TWorld::Sandbox(int index) const {
  if (index < 0 || index >= kSandboxCount) return nullptr;
  return dynamic_cast<TControl*>(form_->FindComponent(kSandbox[index]));
}

bool TWorld::Shown(const TControl& c) const {
  const fmx::TFmxObject* o = &c;
  for (; o && o != form_; o = o->Parent()) {
    auto* control = dynamic_cast<const TControl*>(o);
    if (control && !control->Visible()) return false;
  }
  return o == form_;
}

TPointF TWorld::PickPoint(std::mt19937_64& random) {
  const float width = static_cast<float>(form_->ClientWidth());
  const float height = static_cast<float>(form_->ClientHeight());
  const double r = std::uniform_real_distribution<double>(0, 1)(random);
  if (r < 0.25) {
    // The strip, away from the close glyph (a close ends the run).
    fmx::TRectF close = bar_->lblCloseBtn->AbsoluteRect();
    for (;;) {
      TPointF p{Within(random, 0, width), Within(random, 0, std::min(64.0f, height))};
      if (!close.Contains(p)) return p;
    }
  }
  if (r < 0.45) {
    fmx::TLabel* labels[] = {bar_->lblFile, bar_->lblEdit, bar_->lblHelp};
    return Inside(random, *labels[Between(random, 0, 2)]);
  }
  if (r < 0.72) {
    std::vector<TControl*> open;
    for (fmx::TComponent* c : bar_->Components()) {
      auto* rect = dynamic_cast<fmx::TRectangle*>(c);
      if (!rect || !Shown(*rect)) continue;
      if (IsMenuPanel(*rect) || IsMenuItem(*rect)) open.push_back(rect);
    }
    if (!open.empty()) return Inside(random, *open[Between(random, 0, int(open.size()) - 1)]);
    return Inside(random, *bar_->lblFile);
  }
  if (r < 0.80) {
    TControl* parts[] = {bar_->lblMinBtn, bar_->lblMaxBtn, bar_->rectUserImage, bar_->lblTitleText};
    if (Chance(random, 0.02)) return Inside(random, *bar_->lblCloseBtn);
    return Inside(random, *parts[Between(random, 0, 3)]);
  }
  if (r < 0.90) {
    std::vector<TControl*> host = {form_->btn1, form_->btn3, form_->btn4, form_->btn5,
                                   form_->rect1};
    for (int i = 0; i < kSandboxCount; ++i)
      if (TControl* c = Sandbox(i)) host.push_back(c);
    return Inside(random, *host[static_cast<size_t>(Between(random, 0, int(host.size()) - 1))]);
  }
  return {Within(random, 0, width), Within(random, 0, height)};
}

std::vector<TEvent> TWorld::Next(std::mt19937_64& random) {
  const double r = std::uniform_real_distribution<double>(0, 1)(random);
  // Pointer moves reach the window only inside its client area.
  auto move = [&](TPointF p) {
    const float right = std::max(0.0f, form_->ClientWidth() - 0.5f);
    const float bottom = std::max(0.0f, form_->ClientHeight() - 0.5f);
    return TEvent{TKind::Move, std::clamp(p.X, 0.0f, right), std::clamp(p.Y, 0.0f, bottom), 0, 0};
  };
  auto button = [&] {
    const int b = Between(random, 0, 99);
    return b < 85 ? 0 : b < 95 ? 1 : 2;
  };
  auto at = [&](TKind kind, int a = 0, int b = 0) { return TEvent{kind, 0, 0, a, b}; };

  if (r < 0.38) return {move(PickPoint(random))};
  if (r < 0.46) return {at(TKind::Down, button())};
  if (r < 0.54) {
    int b = button();
    if (heldButtons_) {
      // Mostly the button that is held.
      for (int i = 0; i < 3; ++i)
        if ((heldButtons_ & (1 << i)) && Chance(random, 0.9)) b = i;
    }
    return {at(TKind::Up, b)};
  }
  if (r < 0.62) {
    std::vector<TEvent> click;
    if (Chance(random, 0.5)) click.push_back(move(PickPoint(random)));
    int b = button();
    click.push_back(at(TKind::Down, b));
    click.push_back(at(TKind::Up, b));
    return click;
  }
  if (r < 0.65) {
    std::vector<TEvent> dbl;
    if (Chance(random, 0.5)) dbl.push_back(move(PickPoint(random)));
    dbl.insert(dbl.end(),
               {at(TKind::Down, 0), at(TKind::Up, 0), at(TKind::DoubleDown, 0), at(TKind::Up, 0)});
    return dbl;
  }
  if (r < 0.67) return {at(TKind::Leave)};
  if (r < 0.69) return {at(TKind::Wheel, Chance(random, 0.5) ? 120 : -120)};
  if (r < 0.70) {
    // The menus from the keyboard: Alt+letter, or one of their keys.
    if (Chance(random, 0.2))
      return {at(TKind::Key, AccessKeys()[Between(random, 0, int(AccessKeys().size()) - 1)].Key,
                 fmx::TShiftState::ssAlt)};
    return {at(TKind::Key, kMenuKeys[Between(random, 0, int(std::size(kMenuKeys)) - 1)])};
  }
  if (r < 0.73) {
    int shift = 0;
    if (Chance(random, 0.2)) shift |= fmx::TShiftState::ssShift;
    if (Chance(random, 0.1)) shift |= fmx::TShiftState::ssCtrl;
    if (Chance(random, 0.1)) shift |= fmx::TShiftState::ssAlt;
    return {at(TKind::Key, kKeys[Between(random, 0, int(std::size(kKeys)) - 1)], shift)};
  }
  if (r < 0.87) return {at(TKind::Tick, Chance(random, 0.5) ? 100 : Between(random, 1, 400))};
  if (r < 0.885) {
    return {at(TKind::Resize, Between(random, 200, 1600), Between(random, 80, 1000))};
  }
  if (r < 0.90) {
    // Maximize, restore or minimize through the glyphs.
    TControl* glyph = Chance(random, 0.75) ? static_cast<TControl*>(bar_->lblMaxBtn)
                                           : static_cast<TControl*>(bar_->lblMinBtn);
    return {move(Inside(random, *glyph)), at(TKind::Down, 0), at(TKind::Up, 0)};
  }
  if (r < 0.91) {
    // Maximize or restore by a double-click on the bare strip.
    TPointF p{Within(random, 0, form_->ClientWidth() * 0.4f), 2};
    return {move(p), at(TKind::Down, 0), at(TKind::Up, 0), at(TKind::DoubleDown, 0),
            at(TKind::Up, 0)};
  }
  if (r < 0.925) {
    // The task bar brings a minimized window back as it was.
    if (form_->WindowState() != fmx::TWindowState::wsMinimized) return {at(TKind::Tick, 100)};
    return {at(TKind::SystemState, static_cast<int>(beforeMinimize_))};
  }
  if (r < 0.935) {
    // Another part of the program changes the application style; never in
    // the middle of a hover capture, which the program's own restyles (the
    // style button) cannot meet either.
    bool captured = false;
    for (const auto& [control, slots] : original_)
      if (TControl* c = slots.Control.Get(); c && c->OnClick == probe_->HookedClick())
        captured = true;
    if (captured) return {at(TKind::Tick, 100)};
    return {at(TKind::Restyle, Between(random, 0, int(styles_.Samples.size())))};
  }
  if (r < 0.95) {
    // The style button with an answer ready in the dialog.
    const int pick = Between(random, 0, 99);
    const int answer = pick < 40   ? Between(random, 1, int(styles_.SampleFiles.size()))
                       : pick < 60 ? 0
                       : pick < 75 ? -1
                                   : -2 - Between(random, 0, int(styles_.HostileFiles.size()) - 1);
    return {at(TKind::Answer, answer), move(Inside(random, *form_->btn1)), at(TKind::Down, 0),
            at(TKind::Up, 0)};
  }
  if (r < 0.953) {
    // A control dies, most often the one under the pointer.
    int index = Between(random, 0, kSandboxCount - 1);
    for (int i = 0; i < kSandboxCount; ++i)
      if (Sandbox(i) && Sandbox(i) == form_->GetHovered() && Chance(random, 0.7)) index = i;
    if (Sandbox(index) && Sandbox(index)->OnClick == probe_->HookedClick())
      return {at(TKind::Tick, 100)};
    return {at(TKind::Kill, index)};
  }
  if (r < 0.956) return {at(TKind::Paint)};
  return {move(PickPoint(random))};
}

void TWorld::EchoWindowState() {
  const fmx::TWindowState state = form_->WindowState();
  if (state == lastState_) return;
  if (state == fmx::TWindowState::wsMinimized) beforeMinimize_ = lastState_;
  lastState_ = state;
  // What the platform reports after the window manager has acted.
  if (state == fmx::TWindowState::wsMaximized) form_->HostResized(kScreenWidth, kScreenHeight);
  if (state == fmx::TWindowState::wsNormal) form_->HostResized(normalWidth_, normalHeight_);
}

void TWorld::Apply(const TEvent& e) {
  const bool outside = outside_;
  switch (e.Kind) {
    case TKind::Move:
      pointer_ = {e.X, e.Y};
      outside_ = false;
      form_->MouseMove(ButtonsHeld(heldButtons_), e.X, e.Y);
      break;
    case TKind::Down:
    case TKind::DoubleDown: {
      // A press outside the window does not reach it.
      if (outside) break;
      heldButtons_ |= 1 << e.A;
      form_->MouseDown(static_cast<fmx::TMouseButton>(e.A), ButtonsHeld(heldButtons_), pointer_.X,
                       pointer_.Y, e.Kind == TKind::DoubleDown);
      break;
    }
    case TKind::Up:
      // The release of a held button arrives wherever the pointer is.
      if (!(heldButtons_ & (1 << e.A)) && outside) break;
      heldButtons_ &= ~(1 << e.A);
      form_->MouseUp(static_cast<fmx::TMouseButton>(e.A), ButtonsHeld(heldButtons_),
                     outside ? -1.0f : pointer_.X, outside ? -1.0f : pointer_.Y);
      break;
    case TKind::Leave:
      outside_ = true;
      form_->MouseLeave();
      break;
    case TKind::Wheel:
      if (!outside) form_->MouseWheel({}, pointer_.X, pointer_.Y, e.A);
      break;
    case TKind::Key: {
      int key = e.A;
      char32_t ch = (e.A >= 'A' && e.A <= 'Z') ? char32_t(e.A + 32)
                    : e.A == fmx::vkSpace      ? U' '
                                               : 0;
      fmx::TShiftState shift{static_cast<unsigned>(e.B)};
      form_->KeyDown(key, ch, shift);
      key = e.A;
      form_->KeyUp(key, ch, shift);
      break;
    }
    case TKind::Tick:
      test::Timers().Advance(e.A);
      break;
    case TKind::Resize:
      form_->HostResized(e.A, e.B);
      if (form_->WindowState() == fmx::TWindowState::wsNormal) {
        normalWidth_ = e.A;
        normalHeight_ = e.B;
      }
      break;
    case TKind::SystemState:
      form_->HostWindowStateChanged(static_cast<fmx::TWindowState>(e.A));
      break;
    case TKind::Restyle:
      fmx::TStyleManager::SetStyle(e.A == 0 ? nullptr
                                            : styles_.Samples[static_cast<size_t>(e.A - 1)]);
      break;
    case TKind::Answer:
      test::Dialogs().answers.clear();
      test::Dialogs().answers.push_back(
          e.A == 0    ? std::string()
          : e.A == -1 ? styles_.BrokenFile
          : e.A < -1
              ? styles_.HostileFiles[static_cast<size_t>(-2 - e.A) % styles_.HostileFiles.size()]
              : styles_.SampleFiles[size_t(e.A - 1)]);
      break;
    case TKind::Kill:
      if (Sandbox(e.A)) ++coverage_.Killed;
      delete Sandbox(e.A);
      break;
    case TKind::Paint:
      (void)form_->MakeScreenshot();
      break;
  }
  EchoWindowState();
}

std::string TWorld::Check() {
  ++checks_;
  std::vector<TControl*> all;
  Collect(*form_, all);

  // At most one control holds the hooked slots, both of them, and only
  // while the frame's capture is on it, the watch is stopped and the
  // pointer is still over it.
  TControl* hooked = nullptr;
  for (TControl* c : all) {
    const bool click = c->OnClick == probe_->HookedClick();
    const bool leave = c->OnMouseLeave == probe_->HookedLeave();
    if (!click && !leave) continue;
    if (hooked) return "two controls hold the hooked slots: " + NameOf(hooked) + ", " + NameOf(c);
    if (!click || !leave) return NameOf(c) + " holds only one of the hooked slots";
    hooked = c;
  }
  if (hooked) {
    if (probe_->Captured() != hooked)
      return NameOf(hooked) + " holds the hooked slots but the frame captured " +
             NameOf(probe_->Captured());
    if (bar_->tmrMenu->Enabled()) return "the menu timer runs during a capture";
    if (form_->GetHovered() != hooked)
      return "the pointer left the captured " + NameOf(hooked) + " and it kept the hooked slots";
  }

  // Every other control has the slots it had when first seen: the saved
  // ones were put back on release and on leave.
  for (TControl* c : all) {
    if (c == hooked) continue;
    auto it = original_.find(c);
    if (it == original_.end() || it->second.Control.Get() != c) {
      original_[c] = {fmx::TWeak<TControl>(c), c->OnClick, c->OnMouseLeave};
      continue;
    }
    if (!(c->OnClick == it->second.Click) || !(c->OnMouseLeave == it->second.Leave))
      return NameOf(c) + " did not get its own click and leave slots back";
  }

  // The menu flag agrees with the panels on screen.
  bool panelShown = false;
  for (fmx::TComponent* c : bar_->Components()) {
    auto* rect = dynamic_cast<fmx::TRectangle*>(c);
    if (rect && IsMenuPanel(*rect) && Shown(*rect)) panelShown = true;
  }
  if (probe_->MenuShown() && !panelShown) return "the menus count as open but no panel is shown";
  if (!probe_->MenuShown() && panelShown) return "a panel is shown while the menus count as closed";
  if (probe_->MenuShown() && !hooked && !bar_->tmrMenu->Enabled())
    return "the menus are open and nothing watches the pointer (no capture, timer stopped)";

  // The focus never rests on a control that does not show.
  if (TControl* f = form_->Focused(); f && !f->AbsoluteVisible())
    return "the focus rests on the hidden " + NameOf(f);

  // At most one highlighted item in each panel on the screen.
  for (fmx::TComponent* c : bar_->Components()) {
    auto* panel = dynamic_cast<fmx::TRectangle*>(c);
    if (!panel || !IsMenuPanel(*panel) || !Shown(*panel)) continue;
    int lit = 0;
    for (fmx::TFmxObject* child : panel->Children())
      if (auto* item = dynamic_cast<fmx::TRectangle*>(child);
          item && IsMenuItem(*item) && item->Fill().Color() == probe_->HighlightFill().Color() &&
          item->Fill().Kind() == probe_->HighlightFill().Kind())
        ++lit;
    if (lit > 1) return std::to_string(lit) + " items are highlighted in " + NameOf(panel);
  }

  // The access letters show exactly while the menu bar has the keys.
  const bool letters = bar_->lblFile->Text().ends_with(AccessLetterSuffix(*bar_->lblFile));
  if (letters != probe_->BarHasKeys())
    return letters ? "the access letters show but the menu bar does not have the keys"
                   : "the menu bar has the keys but shows no access letters";

  // The form points at nothing outside its tree.
  const std::pair<const char*, TControl*> refs[] = {{"hovered", form_->GetHovered()},
                                                    {"captured", form_->Captured()},
                                                    {"focused", form_->Focused()}};
  for (const auto& [what, c] : refs)
    if (c && c->Root() != form_)
      return std::string("the ") + what + " control is outside the window";

  // No handler failed, except to say that the broken file is broken or that
  // a hostile file crosses a bound (with the reason that file gives).
  const std::vector<std::string> errors = test::TakeUnhandledErrors();
  std::vector<std::string> expected = {"Cannot load style from file " + styles_.BrokenFile + ": "};
  for (std::size_t i = 0; i < styles_.HostileFiles.size(); ++i)
    if (!styles_.HostileRefusals[i].empty())
      expected.push_back("Cannot load style from file " + styles_.HostileFiles[i] + ": " +
                         styles_.HostileRefusals[i]);
  for (const std::string& error : errors)
    if (std::none_of(expected.begin(), expected.end(),
                     [&](const std::string& start) { return error.starts_with(start); }))
      return "unexpected handler error: " + error;
  coverage_.StyleErrors += static_cast<long long>(errors.size());

  // The maximize glyph never offers to restore a window that is not
  // maximized. (A restyle or a minimize leaves "1" on a maximized window.)
  const std::string glyph = bar_->lblMaxBtn->Text();
  const fmx::TWindowState state = form_->WindowState();
  if (glyph != "1" && glyph != "2") return "the maximize glyph reads '" + glyph + "'";
  if (glyph == "2" && state != fmx::TWindowState::wsMaximized)
    return "the glyph says restore but the window is not maximized";
  if (state == fmx::TWindowState::wsNormal && glyph != "1")
    return "the window is normal but the glyph says restore";

  coverage_.MenuOpen += probe_->MenuShown();
  coverage_.Captured += hooked != nullptr;
  coverage_.CapturedItem += hooked && IsMenuItem(*hooked);
  coverage_.Maximized += state == fmx::TWindowState::wsMaximized;
  coverage_.Minimized += state == fmx::TWindowState::wsMinimized;
  return "";
}

}  // namespace soak
