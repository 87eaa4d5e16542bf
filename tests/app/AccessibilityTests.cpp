// What a screen reader finds in the real main window: the framework's
// accessible tree (roles, names, states, actions, children) through menus
// opening and closing and a restyle, actions taking the input paths, and
// the bridge to Qt's accessibility layer with its change events.
#include <QAccessible>
#include <QAccessibleInterface>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "MainFormFixture.h"
#include "fmx/Accessibility.h"
#include "fmx/Keys.h"
#include "fmx/platform/QtAccessibility.h"
#include "fmx/platform/QtAtSpiSignals.h"
#include "fmx/platform/QtWindow.h"

#if QT_CONFIG(accessibility_atspi_bridge)
#include <QDBusVariant>
#endif

using namespace fmx;

namespace {

// Every label the tests compare starts with one of these words. The switch has no default, so a
// role without a case falls through to "?" and shows up as a mismatch in the expected tables.
const char* RoleName(TAccessibleRole role) {
  switch (role) {
    case TAccessibleRole::None:
      return "None";
    case TAccessibleRole::Window:
      return "Window";
    case TAccessibleRole::Alert:
      return "Alert";
    case TAccessibleRole::Pane:
      return "Pane";
    case TAccessibleRole::Grouping:
      return "Grouping";
    case TAccessibleRole::MenuBar:
      return "MenuBar";
    case TAccessibleRole::MenuItem:
      return "MenuItem";
    case TAccessibleRole::PopupMenu:
      return "PopupMenu";
    case TAccessibleRole::Button:
      return "Button";
    case TAccessibleRole::CheckBox:
      return "CheckBox";
    case TAccessibleRole::RadioButton:
      return "RadioButton";
    case TAccessibleRole::Switch:
      return "Switch";
    case TAccessibleRole::Slider:
      return "Slider";
    case TAccessibleRole::ScrollBar:
      return "ScrollBar";
    case TAccessibleRole::ProgressBar:
      return "ProgressBar";
    case TAccessibleRole::EditableText:
      return "EditableText";
    case TAccessibleRole::List:
      return "List";
    case TAccessibleRole::ListItem:
      return "ListItem";
    case TAccessibleRole::StaticText:
      return "StaticText";
    case TAccessibleRole::Graphic:
      return "Graphic";
  }
  return "?";
}

// "Role name" of a node, as the tables below write it.
std::string Label(const TFmxObject& node) {
  TAccessibleInfo info = AccessibleInfo(node);
  std::ostringstream label;
  label << RoleName(info.Role);
  // A node without a name gives the bare role, with no trailing space. That is why the tables hold
  // entries such as "MenuBar" and "Pane" next to "Button Close".
  if (!info.Name.empty()) label << ' ' << info.Name;
  return label.str();
}

// Joins the action names in the order AccessibleInfo lists them, so a comparison with "SetFocus
// Press" checks the order as well as the set. A node that offers no action gives an empty string.
std::string Actions(const TFmxObject& node) {
  std::ostringstream out;
  const char* gap = "";
  for (TAccessibleAction a : AccessibleInfo(node).Actions) {
    out << gap << AccessibleActionName(a);
    gap = " ";
  }
  return out.str();
}

// Direct children only, in accessible order. Comparing the result with a whole vector therefore
// fails on a missing, extra or moved child.
std::vector<std::string> ChildLabels(const TFmxObject& node) {
  std::vector<std::string> out;
  for (TControl* c : AccessibleChildren(node)) out.push_back(Label(*c));
  return out;
}

// The whole tree, one line per node: depth, role, name, actions, and the
// states that do not change while menus open (showing ones are left out).
void DumpInto(const TFmxObject& node, int depth, std::vector<std::string>& out) {
  TAccessibleInfo info = AccessibleInfo(node);
  std::ostringstream line;
  // Two spaces per level put the shape of the tree into the text. The File label at depth 3 (form,
  // title bar, menu bar, label) starts with six spaces, then "MenuItem 文件 {Press ShowMenu} popup".
  // Expanded, Focused, Checked and Invisible are not written, so a dump taken with a menu open can
  // equal one taken with it closed.
  line << std::string(size_t(depth) * 2, ' ') << Label(node) << " {" << Actions(node) << "}"
       << (info.State.HasPopup ? " popup" : "") << (info.State.Checkable ? " checkable" : "")
       << (info.State.Focusable ? " focusable" : "");
  out.push_back(line.str());
  // The node's own line is already in the list, so parents come before their children and siblings
  // keep their order. Together with the indentation, two equal dumps mean two trees of the same
  // shape.
  for (TControl* c : AccessibleChildren(node)) DumpInto(*c, depth + 1, out);
}

// The root is written at depth 0, so its line has no indentation and dumps of the same root
// compare line by line.
std::vector<std::string> Dump(const TFmxObject& root) {
  std::vector<std::string> out;
  DumpInto(root, 0, out);
  return out;
}

// Every node's children name it as their parent.
void ExpectParentsAgree(const TFmxObject& node) {
  // Walks down from the node and compares each child's upward link with the node it was reached
  // from. The parent of the starting node itself is not looked at.
  for (TControl* c : AccessibleChildren(node)) {
    EXPECT_EQ(AccessibleParent(*c), &node) << Label(*c) << " under " << Label(node);
    ExpectParentsAgree(*c);
  }
}

// Depth-first search below the node, which is not tested itself. The first match in tree order
// wins, and null means no descendant has the label. Closed menus are part of the tree, so finding
// a node does not mean that it is showing.
TControl* FindByLabel(const TFmxObject& node, const std::string& label) {
  for (TControl* c : AccessibleChildren(node)) {
    if (Label(*c) == label) return c;
    if (TControl* found = FindByLabel(*c, label)) return found;
  }
  return nullptr;
}

// Tests the Invisible state alone: a control that lies beyond the client area is Offscreen and
// still counts as showing.
bool Showing(const TControl& c) {
  TAccessibleInfo info = AccessibleInfo(c);
  return !info.State.Invisible;
}

// Takes a sample of the menu state at the very moment a click handler runs, which a check after
// the action could not see. The vector's length is the number of clicks. Set menusShown before a
// click can arrive, since calling an empty std::function throws.
class TClickRecorder : public TObject {
 public:
  void Clicked(TObject*) { menusShownAtClick.push_back(menusShown()); }
  std::function<bool()> menusShown;
  std::vector<bool> menusShownAtClick;
};

class Accessibility : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    // A styled control otherwise gets its look no later than its first paint. Styling here puts
    // the looks in place before a test reads the tree, so a look that leaked into it would be
    // noticed.
    form->EnsureStyled();
  }
  // The popup panels of the three menu labels and of the four items that open a further panel, one
  // for each row of the menu table in the title bar test.
  std::vector<TRectangle*> Panels() const {
    return {bar->rect_SMBG_File,     bar->rect_SMBG_Edit,    bar->rect_SMBG_Help,
            bar->rect_SMBG_FileOpen, bar->rect_SMBG_FileNew, bar->rect_SMBG_CutAbout,
            bar->rect_SMBG_DelAbout};
  }
  // Each shown panel adds one, so a submenu open beside its menu counts as 2. Zero is what the
  // tests take as all menus closed.
  int VisiblePanels() const {
    int n = 0;
    for (TRectangle* p : Panels()) n += p->Visible();
    return n;
  }
};

// ---------------------------------------------------------------- the tree

TEST_F(Accessibility, TitleBarIsAPaneOfNamedPartsWithAMenuBar) {
  EXPECT_EQ(Label(*form), "Window " + form->Caption());
  std::vector<std::string> top = ChildLabels(*form);
  EXPECT_NE(std::find(top.begin(), top.end(), "Pane Title bar"), top.end());
  // The background object and the looks never show.
  EXPECT_EQ(std::count(top.begin(), top.end(), "None"), 0);

  // The positions matter beyond this test: Close is the seventh entry, and the Qt bridge test
  // expects index 6 for it.
  EXPECT_EQ(ChildLabels(*bar),
            (std::vector<std::string>{"Graphic Avatar", "MenuBar", "StaticText 提示",
                                      "StaticText Velmora", "Button Minimize", "Button Maximize",
                                      "Button Close", "Button btnTest", "EditableText"}));
  for (TControl* glyph : {bar->lblMinBtn, bar->lblMaxBtn, bar->lblCloseBtn}) {
    // The glyphs take the focus from Tab.
    EXPECT_EQ(Actions(*glyph), "SetFocus Press") << Label(*glyph);
    // The glyphs are leaves to a screen reader: whatever objects they are built from must not
    // appear below them.
    EXPECT_EQ(AccessibleChildren(*glyph).size(), 0u);
  }
  EXPECT_EQ(ChildLabels(*bar->edtTest), (std::vector<std::string>{"Button Search"}));

  // The labels in the order they stand (stored File, Help, Edit), each a
  // menu item that opens its popup menu.
  EXPECT_EQ(ChildLabels(*bar->layMenuBar),
            (std::vector<std::string>{"MenuItem 文件", "MenuItem 编辑", "MenuItem 帮助"}));
  // Each popup is expected to carry the name of the item that opens it, and this holds for
  // submenus too: "MenuItem 打开" opens "PopupMenu 打开".
  const struct {
    TControl* opener;
    std::string popup;
    std::vector<std::string> items;
  } menus[] = {
      {bar->lblFile,
       "PopupMenu 文件",
       {"MenuItem 打开", "MenuItem 新建", "MenuItem 保存", "MenuItem 退出"}},
      {bar->lblEdit, "PopupMenu 编辑", {"MenuItem 复制", "MenuItem 剪切", "MenuItem 选择全部"}},
      {bar->lblHelp, "PopupMenu 帮助", {"MenuItem 关于"}},
      {bar->rect_ITEM_FileOpen,
       "PopupMenu 打开",
       {"MenuItem 打开-复制", "MenuItem 打开-剪切", "MenuItem 打开-删除"}},
      {bar->rect_ITEM_FileNew,
       "PopupMenu 新建",
       {"MenuItem 新建-复制", "MenuItem 新建-剪切", "MenuItem 新建-删除"}},
      {bar->rect_ITEM_OpenCut, "PopupMenu 打开-剪切", {"MenuItem 剪切-关于"}},
      {bar->rect_ITEM_OpenDel, "PopupMenu 打开-删除", {"MenuItem 删除-关于"}},
  };
  for (const auto& m : menus) {
    SCOPED_TRACE(Label(*m.opener));
    EXPECT_EQ(Actions(*m.opener), "Press ShowMenu");
    EXPECT_TRUE(AccessibleInfo(*m.opener).State.HasPopup);
    EXPECT_FALSE(AccessibleInfo(*m.opener).State.Expanded);
    std::vector<TControl*> popup = AccessibleChildren(*m.opener);
    // An ASSERT, because the lines below read popup[0]; a different count ends the test before
    // that access.
    ASSERT_EQ(popup.size(), 1u);
    EXPECT_EQ(Label(*popup[0]), m.popup);
    // A closed popup stays in the tree and is marked Invisible, with its items still listed below
    // it. This lets menus open and close without changing the tree's shape.
    EXPECT_TRUE(AccessibleInfo(*popup[0]).State.Invisible);
    EXPECT_EQ(ChildLabels(*popup[0]), m.items);
  }
  // A leaf: Press only, nothing below it.
  EXPECT_EQ(Actions(*bar->rect_ITEM_FileSave), "Press");
  EXPECT_FALSE(AccessibleInfo(*bar->rect_ITEM_FileSave).State.HasPopup);
  EXPECT_TRUE(AccessibleChildren(*bar->rect_ITEM_FileSave).empty());

  // Run over the whole form, so the closed popups and their items are checked for their upward
  // links as well.
  ExpectParentsAgree(*form);
}

TEST_F(Accessibility, SandboxControlsUseTheirStandardRolesStatesAndValues) {
  form->SetWindowState(TWindowState::wsMaximized);
  const struct {
    TControl* control;
    std::string label;
    std::string actions;
  } cases[] = {
      {form->btn1, "Button 打开新样式", "SetFocus Press"},
      {form->chk1, "CheckBox chk1", "SetFocus Toggle"},
      {form->RadioButton1, "RadioButton RadioButton1", "SetFocus Toggle"},
      {form->swtch1, "Switch Switch 1", "SetFocus Toggle"},
      {form->trckbr1, "Slider Track bar", "SetFocus"},
      {form->ScrollBar1, "ScrollBar Scroll bar", ""},
      {form->pb1, "ProgressBar Progress", ""},
      {form->lb1, "List List", "SetFocus"},
      {form->Expander1, "Grouping Expander1", "Toggle"},
      {form->pnl1, "Pane", ""},
      {form->CalloutPanel1, "Pane", ""},
      {form->lbl1, "StaticText         退出", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Label(*c.control), c.label);
    EXPECT_EQ(Actions(*c.control), c.actions);
    // The label and actions above are read from the control directly. This search starts at the
    // form and shows that a reader walking down from the window can reach such a node.
    EXPECT_NE(FindByLabel(*form, c.label), nullptr) << "not in the tree";
  }
  EXPECT_TRUE(AccessibleInfo(*form->chk1).State.Checkable);
  form->chk1->SetIsChecked(true);
  EXPECT_TRUE(AccessibleInfo(*form->chk1).State.Checked);
  EXPECT_TRUE(AccessibleInfo(*form->Expander1).State.Expandable);

  form->trckbr1->SetValue(form->trckbr1->Max() / 2);
  // Value is tested before it is dereferenced below, so a slider that reports no value ends the
  // test here.
  ASSERT_TRUE(AccessibleInfo(*form->trckbr1).Value);
  EXPECT_EQ(AccessibleInfo(*form->trckbr1).Value->Current, form->trckbr1->Max() / 2);
  EXPECT_EQ(AccessibleInfo(*form->trckbr1).Value->Maximum, form->trckbr1->Max());
  // A progress bar reports a value but does not accept one: Settable is false, and the attempt to
  // set 5 is refused with false.
  EXPECT_FALSE(AccessibleInfo(*form->pb1).Value->Settable);
  EXPECT_FALSE(form->pb1->SetAccessibleValue(5));

  // The edit: text, caret and selection in characters.
  TEdit* edit = bar->edtTest;
  // Three characters but five UTF-8 bytes, since the middle one takes three. Selecting 文b is start
  // 1 and length 2 in characters; counted in bytes the length would be 4, so a mix-up of units
  // shows.
  edit->SetText("a文b");
  edit->SetSelStart(1);
  edit->SetSelLength(2);
  TAccessibleText text;
  ASSERT_TRUE(edit->AccessibleText(text));
  EXPECT_EQ(text.Text, "a文b");
  EXPECT_EQ(text.SelStart, 1);
  EXPECT_EQ(text.SelLength, 2);
  EXPECT_TRUE(AccessibleInfo(*edit).State.Editable);

  // Shown controls beyond the client area are offscreen, not invisible.
  form->SetWindowState(TWindowState::wsNormal);
  // This client size leaves btn2 outside and btn1 inside, so the two controls give one case of
  // each Offscreen value.
  form->SetClientSize(860, 385);
  EXPECT_TRUE(AccessibleInfo(*form->btn2).State.Offscreen);
  EXPECT_FALSE(AccessibleInfo(*form->btn2).State.Invisible);
  EXPECT_FALSE(AccessibleInfo(*form->btn1).State.Offscreen);
}

TEST_F(Accessibility, MenusOpeningAndClosingChangeStatesNotTheTree) {
  // The reference dump, taken with the menus closed. It is compared once with two panels open and
  // once after they have closed.
  const std::vector<std::string> before = Dump(*form);
  TRectangle* file = bar->rect_SMBG_File;

  Press(*bar->lblFile);
  Release(At(*bar->lblFile));
  ASSERT_TRUE(file->Visible());
  EXPECT_TRUE(Showing(*file));
  EXPECT_TRUE(AccessibleInfo(*bar->lblFile).State.Expanded);
  EXPECT_TRUE(Showing(*bar->rect_ITEM_FileExit));
  // The panel now hangs under its label, and is still the label's child in
  // the accessible tree (never the highlight bar).
  EXPECT_EQ(file->Parent(), bar->lblFile);
  EXPECT_EQ(ChildLabels(*bar->lblFile), (std::vector<std::string>{"PopupMenu 文件"}));

  // Resting on an item with an arrow opens its panel beside the first one. The dump below is thus
  // compared with two levels of menu open.
  MoveTo(*bar->rect_ITEM_FileOpen);
  EXPECT_TRUE(Showing(*bar->rect_SMBG_FileOpen));
  EXPECT_EQ(Dump(*form), before);
  ExpectParentsAgree(*form);

  MoveTo(*bar->rect_ITEM_OpenCopy);
  Tick();
  // Choosing a leaf in the inner panel must close the outer panel too, hence the count of zero
  // rather than a look at one panel.
  Click(*bar->rect_ITEM_OpenCopy);
  EXPECT_EQ(VisiblePanels(), 0);
  EXPECT_FALSE(Showing(*file));
  EXPECT_FALSE(AccessibleInfo(*bar->lblFile).State.Expanded);
  EXPECT_EQ(Dump(*form), before);
  ExpectParentsAgree(*form);
}

TEST_F(Accessibility, RestyleKeepsTheTree) {
  const std::vector<std::string> before = Dump(*form);
  // Without a style book the names are looked up in the application style, then in the default
  // one. The old looks are deleted and new ones inserted as first children, and neither step may
  // show in the accessible tree.
  form->SetStyleBook(nullptr);
  form->EnsureStyled();
  EXPECT_EQ(Dump(*form), before);
  form->Restyle();
  // A restyle may only mark the styles stale, with the looks replaced later. Styling at once makes
  // the dump read the tree with its new looks.
  form->EnsureStyled();
  EXPECT_EQ(Dump(*form), before);
  ExpectParentsAgree(*form);
}

// ---------------------------------------------------------------- actions

TEST_F(Accessibility, MenuActionsTakeThePointersPaths) {
  // A leaf the application handles: its own click runs once, after the
  // menus have closed, as with the mouse.
  TClickRecorder recorder;
  // Either sign counts as shown: the menu code's own flag or a panel that is still visible. A
  // click sampled as false therefore had both cleared before it ran.
  recorder.menusShown = [this] { return probe->MenuShown() || VisiblePanels() > 0; };
  // Kept in a variable because the handler is compared with it at the end, to see that the press
  // put back exactly this one.
  const TNotifyEvent own(&recorder, &TClickRecorder::Clicked);
  bar->rect_ITEM_FileSave->OnClick = own;

  // Items of a closed menu do nothing.
  EXPECT_FALSE(PerformAccessibleAction(*bar->rect_ITEM_FileSave, TAccessibleAction::Press));
  EXPECT_TRUE(recorder.menusShownAtClick.empty());

  ASSERT_TRUE(PerformAccessibleAction(*bar->lblFile, TAccessibleAction::ShowMenu));
  EXPECT_TRUE(probe->MenuShown());
  EXPECT_TRUE(Showing(*bar->rect_SMBG_File));
  // ShowMenu on a menu that is open keeps it open; another label's takes
  // over, as moving across the bar does.
  ASSERT_TRUE(PerformAccessibleAction(*bar->lblFile, TAccessibleAction::ShowMenu));
  EXPECT_TRUE(Showing(*bar->rect_SMBG_File));
  ASSERT_TRUE(PerformAccessibleAction(*bar->lblEdit, TAccessibleAction::ShowMenu));
  EXPECT_TRUE(Showing(*bar->rect_SMBG_Edit));
  EXPECT_FALSE(Showing(*bar->rect_SMBG_File));
  // The File menu has to be open again before the next steps, because both 新建 and 保存 are items of
  // its panel and items of a closed menu refuse actions.
  ASSERT_TRUE(PerformAccessibleAction(*bar->lblFile, TAccessibleAction::ShowMenu));

  // An item with an arrow opens its panel.
  ASSERT_TRUE(PerformAccessibleAction(*bar->rect_ITEM_FileNew, TAccessibleAction::ShowMenu));
  EXPECT_TRUE(Showing(*bar->rect_SMBG_FileNew));
  EXPECT_TRUE(AccessibleInfo(*bar->rect_ITEM_FileNew).State.Expanded);

  ASSERT_TRUE(PerformAccessibleAction(*bar->rect_ITEM_FileSave, TAccessibleAction::Press));
  // One element with the value false says two things: the handler ran exactly once, and no menu
  // was shown when it did. A second click would add a second element.
  EXPECT_EQ(recorder.menusShownAtClick, std::vector<bool>{false});
  EXPECT_FALSE(probe->MenuShown());
  EXPECT_EQ(VisiblePanels(), 0);
  // A menu timer left running could act on the controls after the menus are gone, so closing has
  // to stop it too.
  EXPECT_FALSE(bar->tmrMenu->Enabled());
  // The item's handlers are its own again.
  EXPECT_EQ(bar->rect_ITEM_FileSave->OnClick, own);
  // While the menu code holds a control it swaps that control's handlers. After the press the item
  // must have its usual leave handler again, not the temporary one.
  EXPECT_EQ(bar->rect_ITEM_FileSave->OnMouseLeave, probe->MenuLeave());

  // Press on an open menu's label closes it, as a click does.
  ASSERT_TRUE(PerformAccessibleAction(*bar->lblHelp, TAccessibleAction::Press));
  EXPECT_TRUE(probe->MenuShown());
  ASSERT_TRUE(PerformAccessibleAction(*bar->lblHelp, TAccessibleAction::Press));
  EXPECT_FALSE(probe->MenuShown());
  EXPECT_EQ(VisiblePanels(), 0);
  // Exceptions raised inside event handlers would not fail the checks above by themselves, so the
  // collected errors are looked at separately.
  EXPECT_TRUE(test::UnhandledErrors().empty());
}

TEST_F(Accessibility, LeafPressGivesAnEarlierCapturedControlItsHandlersBack) {
  // The timer captured a sandbox button under the resting pointer; a press
  // from a screen reader on an item must not leave that button hooked.
  Press(*bar->lblFile);
  Release(At(*bar->lblFile));
  MoveTo(*form->btn4);
  Tick();
  // The precondition of the whole test: without btn4 captured, the checks on its handlers below
  // would pass without proving anything.
  ASSERT_EQ(probe->Captured(), form->btn4);
  // Read while btn4 is captured: at this moment its own click handler is the saved one. It has to
  // be fetched before the press, which ends the capture.
  const TNotifyEvent btn4Click = probe->SavedClick();
  ASSERT_TRUE(PerformAccessibleAction(*bar->rect_ITEM_FileExit, TAccessibleAction::Press));
  EXPECT_EQ(form->btn4->OnClick, btn4Click);
  EXPECT_NE(form->btn4->OnMouseLeave, probe->HookedLeave());
  EXPECT_EQ(VisiblePanels(), 0);
}

TEST_F(Accessibility, SandboxAndCaptionActions) {
  ASSERT_TRUE(PerformAccessibleAction(*form->chk1, TAccessibleAction::Toggle));
  EXPECT_TRUE(form->chk1->IsChecked());
  ASSERT_TRUE(PerformAccessibleAction(*form->Expander1, TAccessibleAction::Toggle));
  // The expander starts expanded, so one Toggle collapses it and the expected state is false.
  EXPECT_FALSE(form->Expander1->IsExpanded());
  ASSERT_TRUE(PerformAccessibleAction(*form->btn1, TAccessibleAction::SetFocus));
  EXPECT_EQ(form->Focused(), form->btn1);
  EXPECT_TRUE(AccessibleInfo(*form->btn1).State.Focused);
  // Offered actions only.
  EXPECT_FALSE(PerformAccessibleAction(*form->pnl1, TAccessibleAction::Press));

  ASSERT_TRUE(PerformAccessibleAction(*bar->lblMaxBtn, TAccessibleAction::Press));
  EXPECT_EQ(form->WindowState(), TWindowState::wsMaximized);
  // The name follows the window state and says what the next press will do: Restore while
  // maximized, Maximize again after the second press.
  EXPECT_EQ(Label(*bar->lblMaxBtn), "Button Restore");
  ASSERT_TRUE(PerformAccessibleAction(*bar->lblMaxBtn, TAccessibleAction::Press));
  EXPECT_EQ(form->WindowState(), TWindowState::wsNormal);
  EXPECT_EQ(Label(*bar->lblMaxBtn), "Button Maximize");
  // Kept for last, because the form is closed afterwards and its controls have no window left to
  // act in.
  ASSERT_TRUE(PerformAccessibleAction(*bar->lblCloseBtn, TAccessibleAction::Press));
  EXPECT_TRUE(form->IsClosed());
}

// ---------------------------------------------------------------- the bridge to Qt

class AccessibilityBridge : public Accessibility {
 protected:
  void SetUp() override {
    Accessibility::SetUp();
    // The list is static and outlives each test, so events of an earlier test must be dropped
    // before the sink starts filling it.
    events().clear();
    platform::SetAccessibilityEventSink(&Record);
    window = QAccessible::queryAccessibleInterface(platform::NativeWindow(form->Window()));
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    // The sink goes before the base class takes the form down, so events raised while the controls
    // are destroyed do not reach Record.
    platform::SetAccessibilityEventSink(nullptr);
    Accessibility::TearDown();
  }

  // Holds copies of what is needed from an event. The event object belongs to its sender and lasts
  // for the call, and the name is wanted as it was at that moment, not as it reads later.
  struct TSeen {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QAccessible::State changed;
  };
  // The sink is a plain function with no fixture object to write to, so the list lives in a static
  // function that Record can reach. Tests call clear() on it to start a new stretch of
  // observation.
  static std::vector<TSeen>& events() {
    static std::vector<TSeen> list;
    return list;
  }
  static void Record(QAccessibleEvent* e) {
    QAccessibleInterface* iface = e->accessibleInterface();
    TSeen ev{e->type(),
             iface ? iface->role() : QAccessible::NoRole,
             iface ? iface->text(QAccessible::Name) : QString(),
             {}};
    // The type is checked before the downcast, since only state change events carry
    // changedStates(). For other events the field keeps its default, with no flag set.
    if (e->type() == QAccessible::StateChanged)
      ev.changed = static_cast<QAccessibleStateChangeEvent*>(e)->changedStates();
    events().push_back(ev);
  }
  // True if at least one event since the last clear() has this type and name. It says nothing
  // about order or number.
  bool Saw(QAccessible::Event type, const QString& name) const {
    for (const TSeen& e : events())
      if (e.type == type && e.name == name) return true;
    return false;
  }
  // The Qt counterpart of FindByLabel: depth-first, first match, the starting node not tested.
  // Null children are skipped, and null comes back when nothing fits.
  static QAccessibleInterface* Find(QAccessibleInterface* node, QAccessible::Role role,
                                    const QString& name) {
    for (int i = 0; i < node->childCount(); ++i) {
      QAccessibleInterface* c = node->child(i);
      if (!c) continue;
      if (c->role() == role && c->text(QAccessible::Name) == name) return c;
      if (QAccessibleInterface* found = Find(c, role, name)) return found;
    }
    return nullptr;
  }

  // Borrowed from Qt, which keeps the interface objects, so the fixture does not delete it.
  QAccessibleInterface* window = nullptr;
};

TEST_F(AccessibilityBridge, WindowShowsTheFormsTreeWithQtRolesAndActions) {
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), QString::fromStdString(form->Caption()));
  EXPECT_EQ(window->childCount(), static_cast<int>(AccessibleChildren(*form).size()));
  // The application lists the window (what a screen reader starts from).
  QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
  EXPECT_EQ(window->parent(), application);
  bool listed = false;
  // Goes through the application's children to confirm the downward link; the parent check above
  // covers the upward one. A reader that starts at the application needs the first to find the
  // window at all.
  for (int i = 0; i < application->childCount(); ++i) listed |= application->child(i) == window;
  EXPECT_TRUE(listed);

  QAccessibleInterface* close = Find(window, QAccessible::Button, "Close");
  ASSERT_NE(close, nullptr);
  ASSERT_NE(close->actionInterface(), nullptr);
  EXPECT_EQ(close->actionInterface()->actionNames(),
            (QStringList{QAccessibleActionInterface::setFocusAction(),
                         QAccessibleActionInterface::pressAction()}));
  EXPECT_EQ(close->parent()->text(QAccessible::Name), "Title bar");
  EXPECT_EQ(close->parent()->indexOfChild(close), 6);
  // The screen rectangle is the control's, where the window stands.
  const TRectF r = bar->lblCloseBtn->AbsoluteRect();
  // The control's rectangle is relative to the window, while Qt wants screen coordinates, so the
  // window's origin on the screen is added to its left and top.
  const QPoint origin = platform::NativeWindow(form->Window())->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(close->rect(), QRect(origin.x() + int(r.Left), origin.y() + int(r.Top), int(r.Width()),
                                 int(r.Height())));
  // The window answers with its direct child at that point, the title bar pane, and not with the
  // button inside it. A reader goes on asking from there, level by level.
  EXPECT_EQ(window->childAt(close->rect().center().x(), close->rect().center().y()),
            close->parent());

  QAccessibleInterface* menuBar = Find(window, QAccessible::MenuBar, "");
  ASSERT_NE(menuBar, nullptr);
  ASSERT_EQ(menuBar->childCount(), 3);
  QAccessibleInterface* file = menuBar->child(0);
  EXPECT_EQ(file->role(), QAccessible::MenuItem);
  EXPECT_EQ(file->text(QAccessible::Name), "文件");
  EXPECT_TRUE(file->state().hasPopup);
  EXPECT_EQ(file->actionInterface()->actionNames(),
            (QStringList{QAccessibleActionInterface::pressAction(),
                         QAccessibleActionInterface::showMenuAction()}));
  QAccessibleInterface* popup = file->child(0);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->role(), QAccessible::PopupMenu);
  EXPECT_TRUE(popup->state().invisible);
  EXPECT_EQ(popup->childCount(), 4);
  // The same control keeps one interface.
  EXPECT_EQ(menuBar->child(0), file);

  QAccessibleInterface* slider = Find(window, QAccessible::Slider, "Track bar");
  ASSERT_NE(slider, nullptr);
  ASSERT_NE(slider->valueInterface(), nullptr);
  EXPECT_EQ(slider->valueInterface()->maximumValue().toDouble(), form->trckbr1->Max());
  EXPECT_EQ(Find(window, QAccessible::CheckBox, "chk1")->actionInterface()->actionNames(),
            (QStringList{QAccessibleActionInterface::setFocusAction(),
                         QAccessibleActionInterface::toggleAction()}));

  // Actions run from the event loop, through the same paths.
  file->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  // The request has only been queued so far. Running it at once would show the menu here already,
  // inside the reader's call.
  EXPECT_FALSE(probe->MenuShown());
  platform::ProcessEvents();
  EXPECT_TRUE(probe->MenuShown());
  EXPECT_FALSE(popup->state().invisible);
  EXPECT_TRUE(Saw(QAccessible::ObjectShow, "文件"));
  // Both events are expected for one opening: ObjectShow for the popup's appearance and
  // PopupMenuStart to tell the reader that a menu has begun.
  EXPECT_TRUE(Saw(QAccessible::PopupMenuStart, "文件"));

  close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  platform::ProcessEvents();
  EXPECT_TRUE(form->IsClosed());
}

TEST_F(AccessibilityBridge, TextIsReadInUtf16WithCaretAndSelection) {
  TEdit* edit = bar->edtTest;
  // Four characters that take five UTF-16 units, so every offset behind the emoji differs by one
  // between the edit and Qt's interface.
  edit->SetText("a\U0001F600b文");
  QAccessibleInterface* iface = platform::AccessibleInterfaceOf(*edit);
  ASSERT_NE(iface, nullptr);
  QAccessibleTextInterface* text = iface->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->characterCount(), 5);  // the emoji takes two UTF-16 units
  EXPECT_EQ(text->text(0, 5), QString::fromUtf8("a\U0001F600b文"));
  // Characters 1 to 3 (the emoji and b) are UTF-16 offsets 1 to 4.
  text->setSelection(0, 1, 4);
  // Offsets 1 to 4 become characters 1 to 3, hence a length of 2. Reading the selection back below
  // must give 1 and 4 again, which tests the conversion in both directions.
  EXPECT_EQ(edit->SelStart(), 1);
  EXPECT_EQ(edit->SelLength(), 2);
  int start = 0, end = 0;
  text->selection(0, &start, &end);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 4);
  EXPECT_EQ(text->cursorPosition(), 4);
  text->setCursorPosition(5);
  // Offset 5 is the end of the text, which is character 4 for the edit. Moving the caret also
  // drops the selection, so the count falls to 0.
  EXPECT_EQ(edit->CaretPosition(), 4);
  EXPECT_EQ(text->selectionCount(), 0);
}

TEST_F(AccessibilityBridge, FocusValueAndStateChangesRaiseEvents) {
  form->SetWindowState(TWindowState::wsMaximized);
  // Maximizing the window may raise events of its own; they are dropped so that the checks below
  // see what the click caused.
  events().clear();
  // Through the pointer's dispatch: a press focuses and toggles.
  Click(*form->chk1);
  EXPECT_TRUE(Saw(QAccessible::Focus, "chk1"));
  // Saw() compares type and name only. This loop also needs the checked flag among the changed
  // states, so it goes through the list itself.
  bool checkedEvent = false;
  for (const TSeen& e : events())
    checkedEvent |= e.type == QAccessible::StateChanged && e.name == "chk1" && e.changed.checked;
  EXPECT_TRUE(checkedEvent);

  // Through the keyboard's focus order.
  form->SetFocused(form->btn1);
  EXPECT_TRUE(Saw(QAccessible::Focus, "打开新样式"));

  events().clear();
  form->trckbr1->SetValue(form->trckbr1->Max() / 3);
  // back() on an empty vector is undefined, so the list has to be known to hold something before
  // the last event is read.
  ASSERT_FALSE(events().empty());
  EXPECT_EQ(events().back().type, QAccessible::ValueChanged);
  EXPECT_EQ(events().back().role, QAccessible::Slider);

  form->SetWindowState(TWindowState::wsNormal);
  events().clear();
  Click(*bar->lblMaxBtn);
#if !QT_CONFIG(accessibility_atspi_bridge)
  // Checked only in builds without the AT-SPI bridge. With it, the new name goes out as a D-Bus
  // signal instead, and AtSpiSignals expects that no NameChanged event is seen here.
  EXPECT_TRUE(Saw(QAccessible::NameChanged, "Restore"));
#endif
}

#if QT_CONFIG(accessibility_atspi_bridge)
// What AT-SPI readers get where Qt's own bridge would send something they
// cannot use or nothing: a name change carries the new name as its text,
// and the expanded state changes with its new value.
class AtSpiSignals : public AccessibilityBridge {
 protected:
  void SetUp() override {
    AccessibilityBridge::SetUp();
    sent().clear();
    // Installed on top of the event sink of the base fixture, so a test can tell a signal sent
    // directly from one that went through Qt's bridge.
    platform::SetAtSpiSink(&Take);
  }
  void TearDown() override {
    platform::SetAtSpiSink(nullptr);
    AccessibilityBridge::TearDown();
  }
  static std::vector<QDBusMessage>& sent() {
    static std::vector<QDBusMessage> list;
    return list;
  }
  static void Take(const QDBusMessage& m) { sent().push_back(m); }
  // "member type detail1 text" of each signal from `control` (of type
  // `only`, if given); the text is the event's data where it is a string.
  static std::vector<std::string> From(TControl& control, const std::string& only = {}) {
    // AT-SPI addresses an object by a path that ends in its unique id. Comparing the full path
    // keeps out the signals of other controls.
    const QString path =
        QStringLiteral("/org/a11y/atspi/accessible/") +
        QString::number(QAccessible::uniqueId(platform::AccessibleInterfaceOf(control)));
    std::vector<std::string> out;
    for (const QDBusMessage& m : sent()) {
      if (m.path() != path) continue;
      const QList<QVariant> a = m.arguments();
      // The fourth argument carries the event's data wrapped in a D-Bus variant. value() yields an
      // empty variant where the argument is missing, so a short message leads to no text rather
      // than a failed access.
      const QVariant data = a.value(3).value<QDBusVariant>().variant();
      if (!only.empty() && a.value(0).toString().toStdString() != only) continue;
      // For a rename to Restore this gives "PropertyChange accessible-name 0 Restore". Data that
      // is not a string is left out, so a state change ends after its detail, as in "StateChanged
      // expanded 0".
      out.push_back((m.member() + " " + a.value(0).toString() + " " + a.value(1).toString() +
                     (data.typeId() == QMetaType::QString ? " " + data.toString() : QString()))
                        .toStdString());
    }
    return out;
  }
};

TEST_F(AtSpiSignals, NameChangesCarryTheNewNameAndStatesTheirValue) {
  Click(*bar->lblMaxBtn);
  // The new name; not the pointer's press and release.
  EXPECT_EQ(From(*bar->lblMaxBtn),
            std::vector<std::string>{"PropertyChange accessible-name 0 Restore"});
  EXPECT_FALSE(Saw(QAccessible::NameChanged, "Restore")) << "sent through Qt's bridge too";
  for (const QDBusMessage& m : sent()) EXPECT_EQ(m.interface(), "org.a11y.atspi.Event.Object");

  // The expander, toggled as a screen reader toggles it.
  sent().clear();
  ASSERT_TRUE(PerformAccessibleAction(*form->Expander1, TAccessibleAction::Toggle));
  ASSERT_FALSE(form->Expander1->IsExpanded());
  // The filter leaves other signals of the toggle aside. The detail 0 is the state after the
  // change: the expander was open and is now collapsed.
  EXPECT_EQ(From(*form->Expander1, "expanded"),
            std::vector<std::string>{"StateChanged expanded 0"});
}
#endif

// A menu opened with the pointer gives its label the focus, as the keys do,
// so a screen reader says which menu is open; the access letters the keys
// show are no part of a name.
TEST_F(AccessibilityBridge, PointerOpenedMenusAreSpokenLikeKeyOpenedOnes) {
  Click(*bar->lblFile);
  ASSERT_TRUE(probe->MenuShown());
  EXPECT_EQ(form->Focused(), bar->lblFile);
  ASSERT_TRUE(Saw(QAccessible::Focus, "文件"));
  EXPECT_TRUE(AccessibleInfo(*bar->lblFile).State.Expanded);
  Click(*bar->lblFile);
  // The second click closes the menu, and the label must not keep the focus it was given for the
  // opening.
  EXPECT_NE(form->Focused(), bar->lblFile);

  int key = vkF10;
  char32_t ch = 0;
  form->KeyDown(key, ch, {});
  // The key adds the access letter to the text that is drawn. The two labels below must still be
  // built from the name without "(F)", for the item and for its popup.
  ASSERT_EQ(bar->lblFile->Text(), "文件(F)");
  EXPECT_EQ(Label(*bar->lblFile), "MenuItem 文件");
  EXPECT_EQ(Label(*bar->rect_SMBG_File), "PopupMenu 文件");
}

// Coming back to the window, a screen reader hears where the focus is.
TEST_F(AccessibilityBridge, AnActivatedWindowAnnouncesItsFocusedControl) {
  QWindow* native = platform::NativeWindow(form->Window());
  form->Show();
  native->requestActivate();
  // Activation is granted by the window system some time after the request, so events are
  // processed until it arrives. The limit of 100 rounds keeps the test from hanging where it never
  // does.
  for (int i = 0; i < 100 && !native->isActive(); ++i) platform::ProcessEvents();
  ASSERT_TRUE(native->isActive());
  form->SetFocused(bar->lblMinBtn);
  // SetFocused raises a focus event itself. Clearing the list after it means the event seen below
  // can come only from the announcement.
  events().clear();
  platform::AnnounceFocusOf(*native);
  EXPECT_TRUE(Saw(QAccessible::Focus, "Minimize"));
  form->SetFocused(nullptr);
  events().clear();
  platform::AnnounceFocusOf(*native);
  // With no focused control there is nothing to announce, and the call must not fall back to
  // another object such as the window.
  EXPECT_TRUE(events().empty());
}

TEST_F(AccessibilityBridge, NothingIsSentWhileNoScreenReaderListens) {
  platform::SetAccessibilityEventSink(nullptr);
  // SetUp has put the sink in place, so it is removed first. Record then becomes Qt's own update
  // handler, which would catch any event still sent straight to Qt.
  QAccessible::installUpdateHandler(&Record);
  // The precondition of this test: with an active accessibility layer, events would be expected
  // and an empty list would not be the right result.
  ASSERT_FALSE(QAccessible::isActive());
  events().clear();
  form->SetWindowState(TWindowState::wsMaximized);
  Click(*form->chk1);
  // Together with the click above, this repeats actions that raise focus, state and value events
  // in the earlier test, so silence here comes from the missing listener.
  form->trckbr1->SetValue(form->trckbr1->Max() / 4);
  EXPECT_TRUE(events().empty());
}

}  // namespace
