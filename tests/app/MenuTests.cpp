// The cascading menus, driven by pointer events and timer ticks.
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "MainFormFixture.h"
#include "fmx/Keys.h"

using namespace fmx;

namespace {

// Stands in for a control's own handlers to see when and how they run.
class TRecorder : public TObject {
 public:
  void Leave(TObject* sender) {
    log.push_back("leave");
    senders.push_back(sender);
    next_leave(sender);
  }
  void Clicked(TObject* sender) {
    log.push_back("click");
    senders.push_back(sender);
    next_click(sender);
    if (after_click) after_click();
  }
  void Throw(TObject*) { throw EFmxError("handler failed"); }

  std::vector<std::string> log;
  std::vector<TObject*> senders;
  TNotifyEvent next_leave;
  TNotifyEvent next_click;
  std::function<void()> after_click;
};

class Menus : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    form->EnsureStyled();
  }
  void Recreate() {
    TearDown();
    test::ResetEnvironment();
    SetUp();
  }
  // Every control of the window that carries the hooked click now.
  std::vector<TControl*> Hooked() const {
    std::vector<TControl*> out;
    std::function<void(const TComponent&)> walk = [&](const TComponent& owner) {
      for (TComponent* c : owner.Components()) {
        if (auto* control = dynamic_cast<TControl*>(c);
            control && (control->OnClick == probe->HookedClick() ||
                        control->OnMouseLeave == probe->HookedLeave()))
          out.push_back(control);
        walk(*c);
      }
    };
    walk(*form);
    return out;
  }
  static int Arrows(const TControl& item) {
    int n = 0;
    for (TFmxObject* c : item.Children()) n += dynamic_cast<TText*>(c) != nullptr;
    return n;
  }
  // An item in the highlight brushes, or in the standard ones (nothing of
  // its own painted).
  static bool Highlighted(const TRectangle& item) {
    return item.Fill().Kind() == TBrushKind::Solid && item.Fill().Color() == 0x33708090u &&
           item.Stroke().Kind() == TBrushKind::Solid && item.Stroke().Color() == 0x99708090u;
  }
  static bool AtRest(const TRectangle& item) {
    return item.Fill().Kind() == TBrushKind::None && item.Fill().Color() == 0u &&
           item.Stroke().Kind() == TBrushKind::None && item.Stroke().Color() == 0u;
  }
  // A point on a panel's border, left of its items.
  static TPointF Border(const TControl& panel) {
    return panel.LocalToAbsolute({1, panel.Height() / 2});
  }
  TPointF Background() const { return {600, 300}; }  // only lay1 takes the pointer there

  void Key(int key, TShiftState shift = {}) {
    char32_t ch = key == vkSpace ? U' ' : 0;
    form->KeyDown(key, ch, shift);
  }
  void KeyUp(int key) {
    char32_t ch = 0;
    form->KeyUp(key, ch, {});
  }
  // The menu state as the keyboard table reads it.
  std::string KeyState() const {
    auto shortName = [](const std::string& n) {
      for (const char* prefix : {"rect_SMBG_", "rect_ITEM_"})
        if (n.starts_with(prefix)) return n.substr(std::string(prefix).size());
      return n;
    };
    std::string s = probe->MenuShown() ? "open" : "closed";
    if (bar->tmrMenu->Enabled()) s += " +timer";
    TRectangle* hb = probe->Bar();
    if (hb->Visible() && hb->Parent()) {
      s += " bar=" + hb->Parent()->Name();
      std::string panels;
      for (const TFmxObject* holder = hb->Parent(); holder;) {
        const TFmxObject* next = nullptr;
        for (TFmxObject* c : holder->Children())
          if (auto* r = dynamic_cast<TRectangle*>(c);
              r && r->Visible() && r->StyleName() == "submenubackgroundstyle") {
            if (!panels.empty()) panels += '>';
            panels += shortName(r->Name());
            next = r;
            break;
          }
        holder = next;
      }
      if (!panels.empty()) s += " panels=" + panels;
    }
    std::string items;
    for (const char* path : {"FileOpen", "FileNew", "FileSave", "FileExit", "OpenCopy", "OpenCut",
                             "OpenDel", "NewCopy", "NewCut", "NewDel", "CutAbout", "DelAbout",
                             "EditCopy", "EditCut", "EditSelAll", "About"}) {
      auto* item = dynamic_cast<TRectangle*>(bar->FindComponent(std::string("rect_ITEM_") + path));
      if (!item || !Highlighted(*item)) continue;
      if (!items.empty()) items += ',';
      items += path;
    }
    if (!items.empty()) s += " items=" + items;
    const TControl* f = form->Focused();
    s += " focus=";
    s += f ? shortName(f->Name()) : std::string("none");
    return s;
  }
};

// The menu state machine, row for row as the tables in the menu controller's
// header give it (read from that comment, so the two cannot drift):
// each transition starts from a new window brought into its state by pointer
// events and ticks, then takes its event and is checked against the columns
// of the state it reaches.
enum class MenuState {
  Closed,
  OpenWatching,
  OpenCaptured,
  ClosedWatching,
  ClosedCaptured,
  Bar,
  BarWatching,
  BarCaptured,
  OpenKeys,
  OpenKeysCaptured,
};
enum class MenuEvent {
  LabelPress,
  TickOnCapturable,
  TickOnMenuStructure,
  ClickOnCapturable,
  ClickOnOpener,
  LeafClickWithoutPress,
  LeaveCaptured,
  ClickOnCaptured,
  F10,
  AltAlone,
  AltLetter,
  Escape,
  Down,
  Up,
  Right,
  Tab,
  Return,
  ReturnOnLeaf,
  RightOnLeaf,
  LeftOnFirstLevel,
  RightOnOpener,
};

const char* Describe(MenuState s) {
  switch (s) {
    case MenuState::Closed:
      return "Closed";
    case MenuState::OpenWatching:
      return "Open, watching";
    case MenuState::OpenCaptured:
      return "Open, captured";
    case MenuState::ClosedWatching:
      return "Closed, watching";
    case MenuState::ClosedCaptured:
      return "Closed, captured";
    case MenuState::Bar:
      return "Bar";
    case MenuState::BarWatching:
      return "Bar, watching";
    case MenuState::BarCaptured:
      return "Bar, captured";
    case MenuState::OpenKeys:
      return "Open, keys";
    case MenuState::OpenKeysCaptured:
      return "Open, keys, captured";
  }
  return "?";
}

const char* Describe(MenuEvent e) {
  switch (e) {
    case MenuEvent::LabelPress:
      return "press on a main menu label";
    case MenuEvent::TickOnCapturable:
      return "tick, capturable control under the pointer";
    case MenuEvent::TickOnMenuStructure:
      return "tick, menu structure under the pointer";
    case MenuEvent::ClickOnCapturable:
      return "click on a capturable control";
    case MenuEvent::ClickOnOpener:
      return "click on an item that opens a panel";
    case MenuEvent::LeafClickWithoutPress:
      return "click on a leaf item without a press";
    case MenuEvent::LeaveCaptured:
      return "pointer leaves the captured control";
    case MenuEvent::ClickOnCaptured:
      return "click on the captured control";
    case MenuEvent::F10:
      return "F10";
    case MenuEvent::AltAlone:
      return "Alt alone";
    case MenuEvent::AltLetter:
      return "Alt+letter";
    case MenuEvent::Escape:
      return "Escape";
    case MenuEvent::Down:
      return "Down";
    case MenuEvent::Up:
      return "Up";
    case MenuEvent::Right:
      return "Right";
    case MenuEvent::Tab:
      return "Tab";
    case MenuEvent::Return:
      return "Return";
    case MenuEvent::ReturnOnLeaf:
      return "Return on a leaf";
    case MenuEvent::RightOnLeaf:
      return "Right on a leaf";
    case MenuEvent::LeftOnFirstLevel:
      return "Left on the first level";
    case MenuEvent::RightOnOpener:
      return "Right on an opener";
  }
  return "?";
}

constexpr MenuState kStates[] = {MenuState::Closed,         MenuState::OpenWatching,
                                 MenuState::OpenCaptured,   MenuState::ClosedWatching,
                                 MenuState::ClosedCaptured, MenuState::Bar,
                                 MenuState::BarWatching,    MenuState::BarCaptured,
                                 MenuState::OpenKeys,       MenuState::OpenKeysCaptured};
constexpr MenuEvent kEvents[] = {MenuEvent::LabelPress,
                                 MenuEvent::TickOnCapturable,
                                 MenuEvent::TickOnMenuStructure,
                                 MenuEvent::ClickOnCapturable,
                                 MenuEvent::ClickOnOpener,
                                 MenuEvent::LeafClickWithoutPress,
                                 MenuEvent::LeaveCaptured,
                                 MenuEvent::ClickOnCaptured,
                                 MenuEvent::F10,
                                 MenuEvent::AltAlone,
                                 MenuEvent::AltLetter,
                                 MenuEvent::Escape,
                                 MenuEvent::Down,
                                 MenuEvent::Up,
                                 MenuEvent::Right,
                                 MenuEvent::Tab,
                                 MenuEvent::Return,
                                 MenuEvent::ReturnOnLeaf,
                                 MenuEvent::RightOnLeaf,
                                 MenuEvent::LeftOnFirstLevel,
                                 MenuEvent::RightOnOpener};

struct TTransition {
  MenuState from;
  MenuEvent event;
  MenuState to;
};

// The rows of a table in the comment of the menu controller's header:
// the lines after the heading that starts with `heading`, up to the first
// blank comment line, without their comment marks.
std::vector<std::string> TableInSource(const std::string& heading) {
  std::ifstream source(std::string(VELMORA_SOURCE_DIR) + "/titlebar/MenuController.h");
  std::vector<std::string> rows;
  bool inTable = false;
  for (std::string line; std::getline(source, line);) {
    if (!inTable) {
      inTable = line.rfind("//   " + heading + " ", 0) == 0;
      continue;
    }
    const size_t text = line.find_first_not_of("/ ");
    if (text == std::string::npos) break;
    rows.push_back(line.substr(text));
  }
  return rows;
}

// The longest description that `text` starts with, taken off the front of
// `text` with the blanks after it; false when none fits.
template <class T, size_t N>
bool TakeDescribed(std::string& text, const T (&values)[N], T& out) {
  size_t best = 0;
  for (const T& v : values) {
    const std::string d = Describe(v);
    if (d.size() > best && text.compare(0, d.size(), d) == 0) best = d.size(), out = v;
  }
  text.erase(0, best);
  text.erase(0, text.find_first_not_of(' '));
  return best > 0;
}

// The transition table (heading "from  event  to"). A row that names no
// known state or event is a failure.
std::vector<TTransition> TransitionsFromSource() {
  std::vector<TTransition> table;
  for (std::string rest : TableInSource("from")) {
    const std::string line = rest;
    TTransition row{};
    if (TakeDescribed(rest, kStates, row.from) && TakeDescribed(rest, kEvents, row.event) &&
        TakeDescribed(rest, kStates, row.to) && rest.empty())
      table.push_back(row);
    else
      ADD_FAILURE() << "not a transition: " << line;
  }
  return table;
}

// What each state means (heading "state  f_子菜单显示  tmrMenu  capture
// keys"): the menus shown, the timer running, a capture active, the menu
// bar having the keys.
struct TStateColumns {
  bool shown = false;
  bool watching = false;
  bool capturing = false;
  bool keys = false;
};

std::map<MenuState, TStateColumns> StatesFromSource() {
  std::map<MenuState, TStateColumns> states;
  for (std::string rest : TableInSource("state")) {
    const std::string row = rest;
    MenuState state{};
    const bool named = TakeDescribed(rest, kStates, state);
    std::istringstream columns(rest);
    std::string shown, timer, capture, keys, more;
    columns >> shown >> timer >> capture >> keys;
    if (named && !(columns >> more) && (shown == "true" || shown == "false") &&
        (timer == "running" || timer == "stopped") && (capture == "active" || capture == "none") &&
        (keys == "yes" || keys == "no"))
      states[state] = {shown == "true", timer == "running", capture == "active", keys == "yes"};
    else
      ADD_FAILURE() << "not a state: " << row;
  }
  return states;
}

TEST_F(Menus, StateMachineTable) {
  using S = MenuState;
  using E = MenuEvent;
  const std::vector<TTransition> table = TransitionsFromSource();
  ASSERT_FALSE(table.empty()) << "no transition table in the menu controller's header";
  const std::map<MenuState, TStateColumns> states = StatesFromSource();
  for (S s : kStates) ASSERT_TRUE(states.count(s)) << "no row for the state " << Describe(s);
  for (E e : kEvents)
    EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&](auto& row) { return row.event == e; }))
        << "no row for: " << Describe(e);

  TControl* captured = nullptr;  // by the way into the row's state
  TNotifyEvent ownClick, ownLeave;
  auto capture = [&](TControl* c, TPointF at) {
    ownClick = c->OnClick;
    ownLeave = c->OnMouseLeave;
    MoveTo(at);
    Tick();
    captured = c;
  };
  auto reach = [&](S s) {
    captured = nullptr;
    // Somewhere to give the focus back to.
    form->btn1->SetFocus();
    switch (s) {
      case S::Closed:
        return;
      case S::Bar:
        return Key(vkF10);
      case S::OpenKeys:
        return Key('F', TShiftState{TShiftState::ssAlt});
      case S::BarWatching:
        Click(*bar->lblFile);
        Click(*bar->lblFile);
        return Key(vkF10);
      case S::BarCaptured:
      case S::OpenKeysCaptured:
        Click(*bar->lblFile);
        Click(*bar->lblFile);
        capture(form->lay1, Background());
        Key(vkF10);
        if (s == S::OpenKeysCaptured) Key(vkReturn);
        return;
      default:
        break;
    }
    Click(*bar->lblFile);
    if (s == S::OpenCaptured) capture(form->btn1, At(*form->btn1));
    if (s == S::ClosedWatching || s == S::ClosedCaptured) Click(*bar->lblFile);
    if (s == S::ClosedCaptured) capture(form->lay1, Background());
  };
  auto take = [&](E e) {
    switch (e) {
      case E::LabelPress:
        return Click(*bar->lblEdit);
      case E::TickOnCapturable:
        return capture(form->btn1, At(*form->btn1));
      case E::TickOnMenuStructure:
        MoveTo(*bar->rect_ITEM_FileOpen);
        return Tick();
      case E::ClickOnCapturable:
        return Click(*form->btn5);
      case E::ClickOnOpener:
        return Click(*bar->rect_ITEM_FileOpen);
      case E::LeafClickWithoutPress:
        MoveTo(*bar->rect_ITEM_FileSave);
        return bar->rect_ITEM_FileSave->OnClick(bar->rect_ITEM_FileSave);
      case E::LeaveCaptured:
        return MoveTo(*bar->lblHelp);
      case E::ClickOnCaptured:
        return ClickStill();  // the tick found it at rest
      case E::F10:
        return Key(vkF10);
      case E::AltAlone:
        Key(vkMenu);
        return KeyUp(vkMenu);
      case E::AltLetter:
        return Key('E', TShiftState{TShiftState::ssAlt});
      case E::Escape:
        return Key(vkEscape);
      case E::Down:
        return Key(vkDown);
      case E::Up:
        return Key(vkUp);
      case E::Right:
        return Key(vkRight);
      case E::Tab:
        return Key(vkTab);
      case E::Return:
        return Key(vkReturn);
      case E::ReturnOnLeaf:
        Key(vkUp);  // 退出
        return Key(vkReturn);
      case E::RightOnLeaf:
        Key(vkUp);  // 退出
        return Key(vkRight);
      case E::LeftOnFirstLevel:
        return Key(vkLeft);
      case E::RightOnOpener:
        return Key(vkRight);  // 打开
    }
  };
  // What a key row shows besides the columns: where the keys went.
  auto detail = [&](const TTransition& row) {
    auto highlighted = [&] {
      std::vector<TRectangle*> lit;
      for (TComponent* c : bar->Components())
        if (auto* r = dynamic_cast<TRectangle*>(c); r && Highlighted(*r) && r->AbsoluteVisible())
          lit.push_back(r);
      return lit;
    };
    using V = std::vector<TRectangle*>;
    const bool fromBar = row.from == S::Bar || row.from == S::BarWatching;
    if (row.event == E::Up && fromBar) {
      // The menu opens on its last item.
      EXPECT_EQ(highlighted(), V{bar->rect_ITEM_FileExit});
      EXPECT_EQ(form->Focused(), bar->rect_ITEM_FileExit);
    }
    if (row.event == E::Down && (fromBar || row.from == S::OpenWatching)) {
      EXPECT_EQ(highlighted(), V{bar->rect_ITEM_FileOpen});
      EXPECT_EQ(form->Focused(), bar->rect_ITEM_FileOpen);
    }
    if (row.event == E::Right && row.from == S::Bar) {
      EXPECT_EQ(probe->Bar()->Parent(), bar->lblEdit);
      EXPECT_EQ(form->Focused(), bar->lblEdit);
    }
    if (row.event == E::RightOnLeaf) {
      // The next main menu opens with its first item.
      EXPECT_TRUE(bar->rect_SMBG_Edit->Visible());
      EXPECT_FALSE(bar->rect_SMBG_File->Visible());
      EXPECT_EQ(highlighted(), V{bar->rect_ITEM_EditCopy});
      EXPECT_EQ(form->Focused(), bar->rect_ITEM_EditCopy);
    }
    if (row.event == E::LeftOnFirstLevel) {
      // The previous one, round from the first.
      EXPECT_TRUE(bar->rect_SMBG_Help->Visible());
      EXPECT_FALSE(bar->rect_SMBG_File->Visible());
      EXPECT_EQ(highlighted(), V{bar->rect_ITEM_About});
      EXPECT_EQ(form->Focused(), bar->rect_ITEM_About);
    }
    if (row.event == E::RightOnOpener) {
      EXPECT_TRUE(bar->rect_SMBG_FileOpen->Visible());
      EXPECT_EQ(highlighted(), (V{bar->rect_ITEM_FileOpen, bar->rect_ITEM_OpenCopy}));
      EXPECT_EQ(form->Focused(), bar->rect_ITEM_OpenCopy);
    }
    if (row.event == E::AltLetter) {
      EXPECT_TRUE(bar->rect_SMBG_Edit->Visible());
    }
    if (row.event == E::Tab) {
      // The menus close first; the focus moves on from where it was.
      const std::vector<TControl*> order = form->TabOrderList();
      auto it = std::find(order.begin(), order.end(), form->btn1);
      ASSERT_NE(it, order.end());
      EXPECT_EQ(form->Focused(), it + 1 == order.end() ? order.front() : *(it + 1));
    }
    if (!states.at(row.to).keys && !states.at(row.to).shown && row.event != E::Tab &&
        row.event != E::ClickOnCapturable && row.event != E::LabelPress &&
        (fromBar || row.from == S::OpenKeys || row.from == S::OpenWatching)) {
      EXPECT_EQ(form->Focused(), form->btn1);  // back where it was
    }
  };
  auto panelsShown = [&] {
    int shown = 0;
    for (TComponent* c : bar->Components())
      if (auto* r = dynamic_cast<TRectangle*>(c); r && r->StyleName() == "submenubackgroundstyle")
        shown += r->Visible();
    return shown;
  };

  for (const auto& row : table) {
    SCOPED_TRACE(testing::Message() << Describe(row.from) << " | " << Describe(row.event) << " | "
                                    << Describe(row.to));
    Recreate();
    reach(row.from);
    take(row.event);

    const auto [open, watching, capturing, keys] = states.at(row.to);
    EXPECT_EQ(probe->MenuShown(), open);
    EXPECT_EQ(probe->BarHasKeys(), keys);
    // The access letters show exactly while the bar has the keys, and the
    // focus never rests on what does not show.
    EXPECT_EQ(bar->lblFile->Text(), keys ? "文件(F)" : "文件");
    if (const TControl* f = form->Focused()) {
      EXPECT_TRUE(f->AbsoluteVisible()) << f->Name();
    }
    detail(row);
    EXPECT_EQ(bar->tmrMenu->Enabled(), watching);
    EXPECT_EQ(panelsShown() > 0, open);
    if (capturing) {
      ASSERT_EQ(Hooked(), std::vector<TControl*>{captured});
      EXPECT_EQ(probe->Captured(), captured);
      EXPECT_EQ(form->GetHovered(), captured);
      EXPECT_EQ(probe->SavedClick(), ownClick);
      EXPECT_EQ(probe->SavedLeave(), ownLeave);
    } else {
      EXPECT_TRUE(Hooked().empty());
      if (captured) {  // released: its own handlers are back
        EXPECT_EQ(captured->OnClick, ownClick);
        EXPECT_EQ(captured->OnMouseLeave, ownLeave);
      }
    }
  }
}

// The keyboard on the same state, in detail. Each row starts from a fresh
// window with the focus on btn1, is brought to where it starts (`from`,
// keys and pointer steps), takes its step and is checked against the state
// it reaches: the flag f_子菜单显示 (open/closed), the timer (+timer), the
// label under the visible highlight bar, the shown panels from the bar
// down, the highlighted items and the focused control.
TEST_F(Menus, KeyboardStateMachine) {
  const auto F10 = [&] { Key(vkF10); };
  const auto Down = [&] { Key(vkDown); };
  const auto Right = [&] { Key(vkRight); };
  const auto Left = [&] { Key(vkLeft); };
  const auto Escape = [&] { Key(vkEscape); };
  const auto AltE = [&] { Key('E', TShiftState{TShiftState::ssAlt}); };
  // Into 文件 → 打开 → 打开-剪切 → 剪切-关于 by keys.
  const auto ToCutAbout = [&] { F10(), Down(), Right(), Down(), Key(vkReturn); };
  const auto PointerOnOpenCut = [&] {
    Click(*bar->lblFile);
    MoveTo(*bar->rect_ITEM_FileOpen);
    MoveTo(*bar->rect_ITEM_OpenCut);
  };
  using TStep = std::function<void()>;
  const struct {
    const char* what;
    TStep from;
    TStep step;
    const char* expected;
  } rows[] = {
      {"F10", [] {}, F10, "closed bar=lblFile focus=lblFile"},
      {"Right on the bar", F10, Right, "closed bar=lblEdit focus=lblEdit"},
      {"Left on the bar (round)", F10, Left, "closed bar=lblHelp focus=lblHelp"},
      {"Down on the bar", F10, Down,
       "open +timer bar=lblFile panels=File items=FileOpen focus=FileOpen"},
      {"Up on the bar", F10, [&] { Key(vkUp); },
       "open +timer bar=lblFile panels=File items=FileExit focus=FileExit"},
      {"Down (round)", [&] { F10(), Key(vkUp); }, Down,
       "open +timer bar=lblFile panels=File items=FileOpen focus=FileOpen"},
      {"Right on an opener", [&] { F10(), Down(); }, Right,
       "open +timer bar=lblFile panels=File>FileOpen items=FileOpen,OpenCopy focus=OpenCopy"},
      {"Return on an opener", [&] { F10(), Down(), Right(), Down(); }, [&] { Key(vkReturn); },
       "open +timer bar=lblFile panels=File>FileOpen>CutAbout items=FileOpen,OpenCut,CutAbout "
       "focus=CutAbout"},
      {"Right on a leaf: the next main menu", ToCutAbout, Right,
       "open +timer bar=lblEdit panels=Edit items=EditCopy focus=EditCopy"},
      {"Escape closes the deepest level", ToCutAbout, Escape,
       "open +timer bar=lblFile panels=File>FileOpen items=FileOpen,OpenCut focus=OpenCut"},
      {"Left closes the deepest level", [&] { F10(), Down(), Right(); }, Left,
       "open +timer bar=lblFile panels=File items=FileOpen focus=FileOpen"},
      {"Left on the first level: the previous main menu", [&] { F10(), Down(); }, Left,
       "open +timer bar=lblHelp panels=Help items=About focus=About"},
      {"Escape on the bar", F10, Escape, "closed focus=btn1"},
      {"Alt+E", [] {}, AltE, "open +timer bar=lblEdit panels=Edit items=EditCopy focus=EditCopy"},
      {"Down, Down", AltE, [&] { Down(), Down(); },
       "open +timer bar=lblEdit panels=Edit items=EditSelAll focus=EditSelAll"},
      {"Alt+H with a menu open", AltE, [&] { Key('H', TShiftState{TShiftState::ssAlt}); },
       "open +timer bar=lblHelp panels=Help items=About focus=About"},
      {"Escape on the first level", AltE, Escape, "closed +timer focus=btn1"},
      {"Alt alone", [] {}, [&] { Key(vkMenu), KeyUp(vkMenu); }, "closed bar=lblFile focus=lblFile"},
      {"Alt alone with the bar", F10, [&] { Key(vkMenu), KeyUp(vkMenu); }, "closed focus=btn1"},
      // The pointer takes the highlight and the focus; 新建 opens its panel.
      {"pointer onto 新建", [&] { F10(), Down(), Down(), Down(); },
       [&] { MoveTo(*bar->rect_ITEM_FileNew); },
       "open +timer bar=lblFile panels=File>FileNew items=FileNew focus=FileNew"},
      {"Down after the pointer",
       [&] { F10(), Down(), Down(), Down(), MoveTo(*bar->rect_ITEM_FileNew); }, Down,
       "open +timer bar=lblFile panels=File items=FileSave focus=FileSave"},
      {"Return on a leaf", [&] { F10(), Down(), Down(), Down(); }, [&] { Key(vkReturn); },
       "closed +timer focus=btn1"},
      {"pointer: press 文件, rest on 打开-剪切", [] {}, PointerOnOpenCut,
       "open +timer bar=lblFile panels=File>FileOpen>CutAbout items=OpenCut focus=OpenCut"},
      {"Escape after the pointer", PointerOnOpenCut, Escape,
       "open +timer bar=lblFile panels=File>FileOpen items=OpenCut focus=OpenCut"},
      {"Escape, Escape after the pointer", PointerOnOpenCut, [&] { Escape(), Escape(); },
       "open +timer bar=lblFile panels=File items=FileOpen focus=FileOpen"},
      {"three Escapes after the pointer", PointerOnOpenCut, [&] { Escape(), Escape(), Escape(); },
       "closed +timer focus=btn1"},
      {"F10 with menus the pointer opened", [&] { Click(*bar->lblEdit); }, F10,
       "closed +timer focus=btn1"},
      {"a click away from the bar", F10, [&] { Click(Background()); }, "closed focus=btn1"},
      {"a click away from an open menu", AltE, [&] { Click(Background()); }, "closed focus=btn1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Recreate();
    form->btn1->SetFocus();
    row.from();
    row.step();
    EXPECT_EQ(KeyState(), row.expected);
    EXPECT_TRUE(test::UnhandledErrors().empty());
  }
}

// A person can bring the keys and a capture together: press 帮助, release,
// press it again and hold, drag onto the caption strip (the tick captures
// it), then F10 and Return open the menus. The watch waits for the
// capture's release instead of running beside it.
TEST_F(Menus, KeysOpeningTheMenusDuringACaptureLeaveTheWatchToItsRelease) {
  const TPointF strip{400, 10};
  Click(*bar->lblHelp);
  Press(*bar->lblHelp);
  form->MouseMove(TShiftState{TShiftState::ssLeft}, strip.X, strip.Y);
  Tick();
  ASSERT_EQ(Hooked(), std::vector<TControl*>{bar->layTitleBar});
  Key(vkF10);
  Key(vkReturn);
  EXPECT_TRUE(probe->MenuShown());
  EXPECT_TRUE(bar->rect_SMBG_File->Visible());
  EXPECT_EQ(Hooked(), std::vector<TControl*>{bar->layTitleBar});
  EXPECT_FALSE(bar->tmrMenu->Enabled());
  // The release changes nothing; leaving the strip gives it its own
  // handlers back and the watch resumes.
  Release(strip);
  EXPECT_FALSE(bar->tmrMenu->Enabled());
  MoveTo(Background());
  EXPECT_TRUE(Hooked().empty());
  EXPECT_TRUE(bar->tmrMenu->Enabled());
  EXPECT_TRUE(probe->MenuShown());
}

TEST_F(Menus, ReturnOnALeafIsItsClick) {
  // Not captured: the item's own click closes the menus and repaints.
  TRectangle* save = bar->rect_ITEM_FileSave;
  TRecorder own;
  own.next_click = save->OnClick;
  save->OnClick = TNotifyEvent(&own, &TRecorder::Clicked);
  Key(vkF10);
  Key(vkDown);
  Key(vkDown);
  Key(vkDown);
  ASSERT_TRUE(Highlighted(*save));
  long long paints = form->InvalidateCount();
  Key(vkSpace);
  EXPECT_EQ(own.log, std::vector<std::string>{"click"});
  EXPECT_EQ(own.senders, std::vector<TObject*>{save});
  EXPECT_FALSE(probe->MenuShown());
  EXPECT_FALSE(bar->rect_SMBG_File->Visible());
  EXPECT_FALSE(probe->Bar()->Visible());
  EXPECT_FALSE(Highlighted(*save));
  EXPECT_GT(form->InvalidateCount(), paints);

  // Captured by the timer under a resting pointer: the hooked click runs,
  // as for a click of the pointer: leave, then the item's own click.
  TRectangle* exit = bar->rect_ITEM_FileExit;
  TRecorder captured;
  captured.next_click = exit->OnClick;
  captured.next_leave = exit->OnMouseLeave;
  exit->OnClick = TNotifyEvent(&captured, &TRecorder::Clicked);
  exit->OnMouseLeave = TNotifyEvent(&captured, &TRecorder::Leave);
  Click(*bar->lblFile);
  MoveTo(*exit);
  Tick();
  ASSERT_EQ(probe->Captured(), exit);
  // The keys start from the item under the pointer.
  ASSERT_TRUE(Highlighted(*exit));
  Key(vkReturn);
  EXPECT_EQ(captured.log, (std::vector<std::string>{"leave", "click"}));
  EXPECT_EQ(exit->OnClick, TNotifyEvent(&captured, &TRecorder::Clicked));
  EXPECT_FALSE(probe->MenuShown());
  EXPECT_FALSE(bar->tmrMenu->Enabled());
  EXPECT_TRUE(Hooked().empty());
}

TEST_F(Menus, AccessLettersShowWhileAltIsHeldOrTheBarHasTheKeys) {
  auto texts = [&] {
    return std::vector<std::string>{bar->lblFile->Text(), bar->lblEdit->Text(),
                                    bar->lblHelp->Text()};
  };
  const std::vector<std::string> plain = {"文件", "编辑", "帮助"};
  const std::vector<std::string> marked = {"文件(F)", "编辑(E)", "帮助(H)"};
  Key(vkMenu);
  EXPECT_EQ(texts(), marked);
  Key(vkF4, TShiftState{TShiftState::ssAlt});  // Alt served another key
  KeyUp(vkMenu);
  EXPECT_EQ(texts(), plain);
  EXPECT_EQ(probe->Bar()->Visible(), false);
  Key(vkMenu);
  Key('F', TShiftState{TShiftState::ssAlt});
  KeyUp(vkMenu);
  EXPECT_EQ(texts(), marked);
  EXPECT_TRUE(bar->rect_SMBG_File->Visible());
  Key(vkEscape);
  EXPECT_EQ(texts(), plain);
}

TEST_F(Menus, OpenCopyFromEndToEnd) {
  TRectangle* open = bar->rect_ITEM_FileOpen;
  TRectangle* copy = bar->rect_ITEM_OpenCopy;

  // 1. A press on 文件 opens its panel under the label and marks its openers,
  // and repaints the whole window.
  Press(*bar->lblFile);
  EXPECT_TRUE(LastRepaintCoversTheWindow());
  Release(At(*bar->lblFile));
  EXPECT_TRUE(probe->MenuShown());
  EXPECT_TRUE(bar->tmrMenu->Enabled());
  EXPECT_EQ(bar->rect_SMBG_File->Parent(), bar->lblFile);
  EXPECT_EQ(bar->rect_SMBG_File->Position().Point(), TPointF(0, bar->lblFile->Height()));
  EXPECT_TRUE(bar->rect_SMBG_File->Visible());
  EXPECT_EQ(Arrows(*open), 1);
  EXPECT_EQ(Arrows(*bar->rect_ITEM_FileNew), 1);
  EXPECT_EQ(Arrows(*bar->rect_ITEM_FileSave), 0);
  EXPECT_EQ(Arrows(*bar->rect_ITEM_FileExit), 0);

  // 2. Entering 打开 highlights it and opens its panel to its right.
  MoveTo(*open);
  EXPECT_TRUE(Highlighted(*open));
  TRectangle* sub = bar->rect_SMBG_FileOpen;
  EXPECT_TRUE(sub->Visible());
  EXPECT_EQ(sub->Parent(), bar->rect_SMBG_File);
  EXPECT_EQ(sub->Position().Point(),
            TPointF(open->Width() + open->Position().X() - 1, open->Position().Y()));
  EXPECT_EQ(Arrows(*bar->rect_ITEM_OpenCut), 1);
  EXPECT_EQ(Arrows(*bar->rect_ITEM_OpenDel), 1);
  EXPECT_EQ(Arrows(*copy), 0);

  // 3. Resting on 打开-复制: the tick captures it and stops.
  MoveTo(*copy);
  EXPECT_TRUE(Highlighted(*copy));
  EXPECT_TRUE(AtRest(*open));
  TRecorder own;
  own.next_leave = copy->OnMouseLeave;
  own.next_click = copy->OnClick;
  copy->OnMouseLeave = TNotifyEvent(&own, &TRecorder::Leave);
  copy->OnClick = TNotifyEvent(&own, &TRecorder::Clicked);
  Tick();
  ASSERT_EQ(probe->Captured(), copy);
  EXPECT_FALSE(bar->tmrMenu->Enabled());

  // 4. The click closes everything, puts the slots back, then runs the
  // item's own leave and click, and repaints last.
  long long paintsAfterOwnClick = 0;
  own.after_click = [&] { paintsAfterOwnClick = form->InvalidateCount(); };
  Click(*copy);
  EXPECT_EQ(own.log, (std::vector<std::string>{"leave", "click"}));
  EXPECT_EQ(own.senders, (std::vector<TObject*>{copy, copy}));
  EXPECT_EQ(copy->OnMouseLeave, TNotifyEvent(&own, &TRecorder::Leave));
  EXPECT_EQ(copy->OnClick, TNotifyEvent(&own, &TRecorder::Clicked));
  EXPECT_FALSE(probe->MenuShown());
  EXPECT_FALSE(bar->tmrMenu->Enabled());
  EXPECT_FALSE(probe->Bar()->Visible());
  for (TRectangle* p : {bar->rect_SMBG_File, sub}) EXPECT_FALSE(p->Visible());
  EXPECT_TRUE(AtRest(*copy));  // the item's own leave gave it the standard look
  EXPECT_EQ(copy->Fill().Kind(), TBrushKind::None);
  EXPECT_GT(form->InvalidateCount(), paintsAfterOwnClick);
  EXPECT_TRUE(LastRepaintCoversTheWindow());
  EXPECT_EQ(probe->StyleN(), "submenusitemtyle");
}

TEST_F(Menus, ArrowMarkersAreMadeOnceWhenTheirPanelShows) {
  Click(*bar->lblFile);
  TRectangle* open = bar->rect_ITEM_FileOpen;
  ASSERT_EQ(Arrows(*open), 1);
  auto* arrow = dynamic_cast<TText*>(open->Children().back());
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->Owner(), open);
  EXPECT_EQ(arrow->Align(), TAlignLayout::MostRight);
  EXPECT_EQ(arrow->Text(), "4");
  EXPECT_EQ(arrow->TextSettings().Font().Family, "Webdings");
  EXPECT_EQ(arrow->TextSettings().Font().Size, 16);
  EXPECT_EQ(arrow->TextSettings().FontColor(), TAlphaColors::White);
  EXPECT_FALSE(arrow->HitTest());
  EXPECT_TRUE(arrow->Locked());
  EXPECT_TRUE(arrow->Visible());
  // Square, at the item's right edge inside its padding, beside the caption.
  EXPECT_EQ(arrow->Width(), arrow->Height());
  EXPECT_EQ(arrow->BoundsRect().Right, open->Width() - 3);
  EXPECT_EQ(bar->lblFileOpen->BoundsRect().Right, arrow->Position().X());
  // Showing the panel again makes no second marker; it shows the one there.
  arrow->SetVisible(false);
  Click(*bar->lblFile);
  Click(*bar->lblFile);
  EXPECT_TRUE(arrow->Visible());
  EXPECT_EQ(Arrows(*open), 1);
  EXPECT_EQ(open->Children().back(), arrow);
  // Items of panels never shown have none yet.
  EXPECT_EQ(Arrows(*bar->rect_ITEM_OpenCut), 0);
  // The press over the item still reaches the item, not the marker.
  MoveTo(At(*arrow));
  EXPECT_EQ(form->GetHovered(), open);
  // A panel that entering its label shows gets its markers as well.
  Recreate();
  Click(*bar->lblEdit);
  MoveTo(*bar->lblFile);
  EXPECT_EQ(Arrows(*bar->rect_ITEM_FileNew), 1);
}

TEST_F(Menus, PanelsFollowThePointerAcrossTheLabelsOnlyWhileOpen) {
  // Closed: the highlight bar follows, no panel opens, leaving hides it.
  for (TLabel* l : {bar->lblFile, bar->lblEdit, bar->lblHelp}) {
    MoveTo(*l);
    EXPECT_EQ(probe->Bar()->Parent(), l);
    EXPECT_TRUE(probe->Bar()->Visible());
  }
  EXPECT_FALSE(bar->rect_SMBG_Help->Visible());
  MoveTo(Background());
  EXPECT_FALSE(probe->Bar()->Visible());
  EXPECT_TRUE(probe->MouseLeft());

  // Open: each label entered shows its own panel, every other one hidden.
  Click(*bar->lblFile);
  MoveTo(*bar->rect_ITEM_FileOpen);
  const struct {
    TLabel* label;
    TRectangle* panel;
  } path[] = {{bar->lblEdit, bar->rect_SMBG_Edit},
              {bar->lblHelp, bar->rect_SMBG_Help},
              {bar->lblFile, bar->rect_SMBG_File}};
  for (const auto& p : path) {
    MoveTo(*p.label);
    EXPECT_EQ(probe->Bar()->Parent(), p.label);
    EXPECT_EQ(p.panel->Parent(), p.label);
    int shown = 0;
    for (TComponent* c : bar->Components())
      if (auto* r = dynamic_cast<TRectangle*>(c); r && r->StyleName() == "submenubackgroundstyle")
        shown += r->Visible();
    EXPECT_EQ(shown, 1) << p.label->Name();
    EXPECT_TRUE(p.panel->Visible());
  }
  // Leaving a label while open keeps the bar.
  MoveTo(Background());
  EXPECT_TRUE(probe->Bar()->Visible());
  // A press while open closes; it does not switch.
  Click(*bar->lblEdit);
  EXPECT_FALSE(probe->MenuShown());
  EXPECT_FALSE(bar->rect_SMBG_Edit->Visible());
  EXPECT_TRUE(bar->tmrMenu->Enabled());
  EXPECT_TRUE(probe->Bar()->Visible());  // until the pointer leaves the label
  MoveTo(Background());
  EXPECT_FALSE(probe->Bar()->Visible());
}

TEST_F(Menus, SiblingPanelsGiveWayAndDeeperOnesReturnWithTheirParent) {
  Click(*bar->lblFile);
  MoveTo(*bar->rect_ITEM_FileOpen);
  MoveTo(*bar->rect_ITEM_OpenCut);
  TRectangle* cutAbout = bar->rect_SMBG_CutAbout;
  ASSERT_TRUE(cutAbout->Visible());
  EXPECT_EQ(cutAbout->Parent(), bar->rect_SMBG_FileOpen);

  // 新建 hides the panel 打开 opened, not the one inside it.
  MoveTo(*bar->rect_ITEM_FileNew);
  EXPECT_FALSE(bar->rect_SMBG_FileOpen->Visible());
  EXPECT_TRUE(bar->rect_SMBG_FileNew->Visible());
  EXPECT_TRUE(cutAbout->Visible());

  // Back on 打开: its panel shows again, with the deeper one still open.
  MoveTo(*bar->rect_ITEM_FileOpen);
  EXPECT_TRUE(bar->rect_SMBG_FileOpen->Visible());
  EXPECT_FALSE(bar->rect_SMBG_FileNew->Visible());
  EXPECT_TRUE(cutAbout->Visible());
  EXPECT_TRUE(AtRest(*bar->rect_ITEM_FileNew));

  // Hiding everything hides moved panels too and leaves them where they are.
  probe->HideAll();
  EXPECT_FALSE(cutAbout->Visible());
  EXPECT_EQ(cutAbout->Parent(), bar->rect_SMBG_FileOpen);
  EXPECT_EQ(probe->StyleN(), "submenusitemtyle");
  EXPECT_EQ(Arrows(*bar->rect_ITEM_FileOpen), 1);
}

TEST_F(Menus, HidingAllPanelsRepaintsEvenWhenNoneIsShown) {
  MoveTo(*bar->lblCloseBtn);  // another tag in the scratch field
  ASSERT_EQ(probe->StyleN(), "closestyle");
  form->InvalidateRect({0, 0, 1, 1});
  probe->HideAll();
  EXPECT_TRUE(LastRepaintCoversTheWindow());
  EXPECT_EQ(probe->StyleN(), "submenusitemtyle");
  EXPECT_EQ(probe->Bar()->Parent(), nullptr);
}

TEST_F(Menus, AnEarlyLeaveStopsTheOpeningPress) {
  probe->MenuLeave()(bar->lblFile);
  ASSERT_TRUE(probe->MouseLeft());
  probe->MenuDown()(bar->lblFile, TMouseButton::mbLeft, {}, 0, 0);
  EXPECT_TRUE(probe->MenuShown());
  EXPECT_FALSE(bar->rect_SMBG_File->Visible());
  EXPECT_EQ(Arrows(*bar->rect_ITEM_FileOpen), 0);
  EXPECT_FALSE(bar->tmrMenu->Enabled());
  probe->MenuDown()(bar->lblFile, TMouseButton::mbRight, {}, 0, 0);
  EXPECT_FALSE(probe->MenuShown());
}

TEST_F(Menus, ALeafClickRaisedWithoutAPressIsCapturedHiddenThenReleased) {
  TRectangle* save = bar->rect_ITEM_FileSave;
  Click(*bar->lblFile);
  MoveTo(*save);
  save->OnClick(save);  // as a keyboard would: no press to capture it first
  EXPECT_FALSE(probe->MenuShown());
  EXPECT_FALSE(bar->rect_SMBG_File->Visible());
  EXPECT_FALSE(probe->Bar()->Visible());
  EXPECT_TRUE(bar->tmrMenu->Enabled());
  EXPECT_TRUE(Highlighted(*save));  // until the pointer leaves it

  // The form still reports the hidden item as hovered.
  Tick();
  EXPECT_EQ(probe->Captured(), save);
  EXPECT_FALSE(bar->tmrMenu->Enabled());
  MoveTo(Background());
  EXPECT_TRUE(AtRest(*save));
  EXPECT_EQ(save->OnClick, probe->ItemClick());
  EXPECT_EQ(save->OnMouseLeave, probe->MenuLeave());
  EXPECT_FALSE(bar->tmrMenu->Enabled());
}

TEST_F(Menus, WhatATickCaptures) {
  const struct {
    const char* what;
    std::function<TPointF()> where;
    std::function<TControl*()> captured;  // null: nothing
  } cases[] = {
      {"main menu label", [&] { return At(*bar->lblFile); }, nullptr},
      {"panel border", [&] { return Border(*bar->rect_SMBG_File); }, nullptr},
      {"opener item", [&] { return At(*bar->rect_ITEM_FileNew); }, nullptr},
      {"leaf item", [&] { return At(*bar->rect_ITEM_FileExit); },
       [&] { return bar->rect_ITEM_FileExit; }},
      {"caption button", [&] { return At(*bar->lblMinBtn); }, [&] { return bar->lblMinBtn; }},
      {"avatar", [&] { return At(*bar->rectUserImage); }, [&] { return bar->rectUserImage; }},
      {"caption strip",
       [&] {
         return TPointF{400, 10};
       },
       [&] { return bar->layTitleBar; }},
      {"host button", [&] { return At(*form->btn1); }, [&] { return form->btn1; }},
      {"background", [&] { return Background(); }, [&] { return form->lay1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Recreate();
    Click(*bar->lblFile);
    MoveTo(c.where());
    for (int i = 0; i < 5; ++i) Tick();  // however long it rests
    TControl* expected = c.captured ? c.captured() : nullptr;
    EXPECT_EQ(Hooked(), expected ? std::vector<TControl*>{expected} : std::vector<TControl*>{});
    EXPECT_EQ(bar->tmrMenu->Enabled(), expected == nullptr);
  }
}

// Moving onto a control and clicking it sooner than the timer's period: the
// press captures the control as a tick would, so the click closes the menus
// and still reaches its target. The menu structure itself is not captured.
TEST_F(Menus, AQuickClickIsRoutedAsAfterATick) {
  const struct {
    const char* what;
    std::function<TPointF()> where;
    bool closes;
    std::function<void()> reached;  // the click's own effect
  } cases[] = {
      {"host button", [&] { return At(*form->btn5); }, true,
       [&] { EXPECT_EQ(form->lbl1->Scale().X(), 4); }},
      {"caption button", [&] { return At(*bar->lblMinBtn); }, true,
       [&] { EXPECT_EQ(form->WindowState(), TWindowState::wsMinimized); }},
      {"leaf item", [&] { return At(*bar->rect_ITEM_FileSave); }, true,
       [&] { EXPECT_TRUE(AtRest(*bar->rect_ITEM_FileSave)); }},
      {"background", [&] { return Background(); }, true, [] {}},
      {"opener item", [&] { return At(*bar->rect_ITEM_FileOpen); }, false,
       [&] { EXPECT_TRUE(bar->rect_SMBG_FileOpen->Visible()); }},
      {"panel border", [&] { return Border(*bar->rect_SMBG_File); }, false, [] {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Recreate();
    form->lbl1->Scale().Set(1, 1);
    Click(*bar->lblFile);
    Click(c.where());
    EXPECT_EQ(probe->MenuShown(), !c.closes);
    EXPECT_EQ(bar->rect_SMBG_File->Visible(), !c.closes);
    EXPECT_EQ(probe->Bar()->Visible(), !c.closes);
    EXPECT_EQ(bar->tmrMenu->Enabled(), !c.closes);  // closed as after a tick: no watch left
    EXPECT_TRUE(Hooked().empty());
    c.reached();
  }
}

TEST_F(Menus, ACapturedHostButtonClosesTheMenusThenRunsItsOwnClick) {
  Click(*bar->lblFile);
  // The menus close, then the button's own click runs, with the button as
  // sender.
  TRecorder own;
  own.next_click = form->btn1->OnClick;
  form->btn1->OnClick = TNotifyEvent(&own, &TRecorder::Clicked);
  MoveTo(*form->btn1);
  Tick();
  ASSERT_EQ(probe->Captured(), form->btn1);
  Click(*form->btn1);
  EXPECT_FALSE(probe->MenuShown());
  EXPECT_FALSE(bar->rect_SMBG_File->Visible());
  EXPECT_EQ(own.senders, std::vector<TObject*>{form->btn1});
  EXPECT_EQ(test::Dialogs().requests.size(), 1u);
  EXPECT_EQ(form->btn1->OnClick, TNotifyEvent(&own, &TRecorder::Clicked));
}

TEST_F(Menus, CapturedCaptionButtons) {
  TLabel* min = bar->lblMinBtn;
  Click(*bar->lblFile);
  MoveTo(*min);
  EXPECT_TRUE(bar->InnerGlowEffect->Enabled());
  Tick();
  ASSERT_EQ(probe->Captured(), min);
  // Leaving it releases the capture without the button's own leave: the
  // glow stays on this time and goes off on later leaves.
  MoveTo(Background());
  EXPECT_TRUE(bar->InnerGlowEffect->Enabled());
  EXPECT_EQ(min->OnMouseLeave, probe->CaptionLeave());
  EXPECT_TRUE(bar->tmrMenu->Enabled());
  MoveTo(*min);
  MoveTo(Background());
  EXPECT_FALSE(bar->InnerGlowEffect->Enabled());

  // The close button: the menus close, then its leave, then its click.
  TLabel* close = bar->lblCloseBtn;
  MoveTo(*close);
  Tick();
  ASSERT_EQ(probe->Captured(), close);
  Click(*close);
  EXPECT_FALSE(probe->MenuShown());
  EXPECT_FALSE(bar->rect_SMBG_File->Visible());
  EXPECT_FALSE(bar->InnerGlowEffect->Enabled());
  EXPECT_TRUE(form->IsClosed());
}

TEST_F(Menus, LeavingCapturedControls) {
  // The avatar keeps its picture and stroke.
  Click(*bar->lblFile);
  MoveTo(*bar->rectUserImage);
  Tick();
  ASSERT_EQ(probe->Captured(), bar->rectUserImage);
  MoveTo(Border(*bar->rect_SMBG_File));
  EXPECT_EQ(bar->rectUserImage->Fill().Kind(), TBrushKind::Bitmap);
  EXPECT_EQ(bar->rectUserImage->Stroke().Kind(), TBrushKind::None);
  EXPECT_TRUE(bar->tmrMenu->Enabled());

  // A captured leaf gets its standard look and its own handlers back; its
  // own leave does not run for this leave.
  TRectangle* exit = bar->rect_ITEM_FileExit;
  MoveTo(*exit);
  Tick();
  ASSERT_EQ(probe->Captured(), exit);
  ASSERT_FALSE(probe->MouseLeft());  // the pointer entered it last
  MoveTo(Border(*bar->rect_SMBG_File));
  EXPECT_TRUE(AtRest(*exit));
  EXPECT_EQ(exit->Fill().Kind(), TBrushKind::None);
  EXPECT_EQ(exit->OnClick, probe->ItemClick());
  EXPECT_EQ(exit->OnMouseLeave, probe->MenuLeave());
  EXPECT_FALSE(probe->MouseLeft());
  EXPECT_TRUE(bar->tmrMenu->Enabled());
}

TEST_F(Menus, ThePointerOutsideTheWindowCapturesNothing) {
  Click(*bar->lblFile);
  form->MouseLeave();
  EXPECT_EQ(form->GetHovered(), nullptr);
  for (int i = 0; i < 10; ++i) Tick();
  EXPECT_TRUE(Hooked().empty());
  EXPECT_TRUE(bar->tmrMenu->Enabled());
}

TEST_F(Menus, ARepaintFollowsAFailingPassedOnHandler) {
  TRecorder own;
  form->btn1->OnClick = TNotifyEvent(&own, &TRecorder::Throw);
  Click(*bar->lblFile);
  MoveTo(*form->btn1);
  Tick();
  ASSERT_EQ(probe->Captured(), form->btn1);
  ClickStill();
  EXPECT_EQ(test::TakeUnhandledErrors(), std::vector<std::string>{"handler failed"});
  EXPECT_TRUE(LastRepaintCoversTheWindow());
  EXPECT_FALSE(probe->MenuShown());
  EXPECT_FALSE(bar->rect_SMBG_File->Visible());
  EXPECT_EQ(form->btn1->OnClick, TNotifyEvent(&own, &TRecorder::Throw));
  // The program runs on: the menus open again.
  Click(*bar->lblFile);
  EXPECT_TRUE(bar->rect_SMBG_File->Visible());
}

}  // namespace
