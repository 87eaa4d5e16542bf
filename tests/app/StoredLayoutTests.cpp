// The stored layouts of the main window and of its title bar, compared value
// by value with the objects the running program builds from them.
//
// One table per layout, one row per stored component in stored order. A row
// names the component's class and parent and lists the values the window
// shows once both layouts are read and the title bar is constructed (before
// the first paint, so the caption buttons' style handler has not run yet):
// stored values as they stand, or, where alignment or construction decides,
// the value that follows from the stored ones. A value changed in a layout
// shows up as a row that no longer matches.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "MainFormFixture.h"

using namespace fmx;

namespace {

// Prints with the stream's default six significant digits, so a whole number loses its decimal
// point (860.0 gives "860") and a float such as 0.4f gives "0.4" despite its binary rounding.
// Booleans arrive converted to double and print as 1 or 0, which is how the tables write them.
std::string Num(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Eight upper-case digits with leading zeros, so a colour of zero reads "00000000" and rows must
// spell colours in the same form.
std::string Hex(TAlphaColor c) {
  // Eight hex digits plus the terminating null.
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08X", c);
  return buf;
}

// Joins with commas because the tables already use the vertical bar between pairs. The order is
// left, top, right, bottom, so "0,0,9,0" is a margin on the right side alone.
std::string Quad(float a, float b, float c, float d) {
  return Num(a) + "," + Num(b) + "," + Num(c) + "," + Num(d);
}

std::string Quad(const TRectF& r) {
  return Quad(r.Left, r.Top, r.Right, r.Bottom);
}

// Spells out the alignments that the tables use. Anything else becomes "other", which matches no
// row, so a control that changes to an unlisted alignment fails the comparison instead of passing
// unnoticed.
const char* AlignName(TAlignLayout a) {
  switch (a) {
    case TAlignLayout::None:
      return "None";
    case TAlignLayout::Top:
      return "Top";
    case TAlignLayout::Bottom:
      return "Bottom";
    case TAlignLayout::Left:
      return "Left";
    case TAlignLayout::Right:
      return "Right";
    case TAlignLayout::MostLeft:
      return "MostLeft";
    case TAlignLayout::MostRight:
      return "MostRight";
    case TAlignLayout::Client:
      return "Client";
    case TAlignLayout::Contents:
      return "Contents";
    default:
      return "other";
  }
}

// Gives kind and colour for any brush, even one of kind None, and adds the picture's source for a
// bitmap brush: "Solid:FF000000", "None:00000000", "Bitmap:FFFFFFFF:images/avatar.png".
std::string Brush(const TBrush& b) {
  // Indexed by the numeric value of TBrushKind, so the names must stay in the enum's order and a
  // new kind needs an entry here before a brush of that kind is read.
  static const char* kinds[] = {"None", "Solid", "Gradient", "Bitmap", "Resource"};
  std::string s = std::string(kinds[static_cast<int>(b.Kind())]) + ":" + Hex(b.Color());
  if (b.Kind() == TBrushKind::Bitmap) s += ":" + b.Bitmap().Source();
  return s;
}

// Lists the set bits in the fixed order of the array below, not in the order of a layout file. A
// row must follow that order too: with all but Size set the text is "[Family,Style,FontColor]".
std::string Styled(TStyledSettings s) {
  std::string out;
  const std::pair<TStyledSettings::Bit, const char*> bits[] = {
      {TStyledSettings::Family, "Family"},
      {TStyledSettings::Size, "Size"},
      {TStyledSettings::Style, "Style"},
      {TStyledSettings::FontColor, "FontColor"}};
  for (const auto& [bit, name] : bits)
    if (s.Has(bit)) out += (out.empty() ? "" : ",") + std::string(name);
  return "[" + out + "]";
}

// Tests for Center and Leading; whatever remains is reported as Trailing.
const char* HAlign(TTextAlign a) {
  return a == TTextAlign::Center ? "Center" : a == TTextAlign::Leading ? "Leading" : "Trailing";
}

// The values of one object, by the keys the tables use.
std::map<std::string, std::string> ValuesOf(const TComponent& c) {
  // The casts below are independent tests rather than an else-if chain, because one object can
  // match several: a TRectangle fills the TControl, TShape and TRectangle keys. A key is present
  // only when the object has the matching type, which lets ExpectRows tell a wrong key from a
  // wrong value.
  std::map<std::string, std::string> v;
  v["class"] = c.ClassName();
  if (const auto* o = dynamic_cast<const TFmxObject*>(&c)) {
    // An object without a parent gives an empty name, so the key exists for every TFmxObject.
    v["parent"] = o->Parent() ? o->Parent()->Name() : "";
    v["style"] = o->StyleName();
  }
  if (const auto* k = dynamic_cast<const TControl*>(&c)) {
    // Positions are relative to the parent: a menu item reads x=2 inside a panel that itself
    // stands at x=24.
    const TRectF r = k->BoundsRect();
    v["x"] = Num(r.Left);
    v["y"] = Num(r.Top);
    v["w"] = Num(r.Width());
    v["h"] = Num(r.Height());
    v["align"] = AlignName(k->Align());
    v["margins"] = Quad(k->Margins().Rect());
    v["padding"] = Quad(k->Padding().Rect());
    v["opacity"] = Num(k->Opacity());
    // This and the other flags go through Num as 1 or 0.
    v["hittest"] = Num(k->HitTest());
    v["locked"] = Num(k->Locked());
    v["visible"] = Num(k->Visible());
    v["cursor"] = Num(k->Cursor());
    v["canfocus"] = Num(k->CanFocus());
    v["taborder"] = Num(k->TabOrder());
  }
  if (const auto* s = dynamic_cast<const TShape*>(&c)) {
    v["fill"] = Brush(s->Fill());
    v["stroke"] = Brush(s->Stroke());
  }
  if (const auto* r = dynamic_cast<const TRectangle*>(&c)) {
    v["radius"] = Num(r->XRadius()) + "," + Num(r->YRadius());
    // Sides and wrap mode are compared as plain numbers, so renumbering either type changes the
    // text although the window looks the same.
    v["sides"] = Num(r->Sides().Bits);
    v["wrap"] = Num(static_cast<int>(r->Fill().WrapMode()));
    // In the title bar's table a panel's tag is the name of the control it belongs to, such as
    // lblFile for rect_SMBG_File. It is compared as text here and not looked up.
    v["tag"] = r->TagString;
  }
  // Shared formatting for the text keys. Family and size are joined with a slash, as in
  // "Webdings/11", so one pair checks both.
  auto text = [&](const std::string& t, const TTextSettings& ts) {
    v["text"] = t;
    v["font"] = ts.Font().Family + "/" + Num(ts.Font().Size);
    v["fontcolor"] = Hex(ts.FontColor());
    v["halign"] = HAlign(ts.HorzAlign());
  };
  if (const auto* t = dynamic_cast<const TTextControl*>(&c)) {
    text(t->Text(), t->TextSettings());
    // Kept apart from the font values: a row can state both the stored font and which parts of it
    // are left to the style.
    v["styled"] = Styled(t->StyledSettings());
  }
  if (const auto* l = dynamic_cast<const TLabel*>(&c)) v["autosize"] = Num(l->AutoSize());
  if (const auto* b = dynamic_cast<const TButton*>(&c)) {
    const TFontColorForState& f = b->FontColorForState();
    // The order is Normal, Hot, Pressed, Focused; btn1's row lists its four colours that way.
    v["statecolors"] =
        Hex(f.Normal) + "," + Hex(f.Hot) + "," + Hex(f.Pressed) + "," + Hex(f.Focused);
  }
  if (const auto* i = dynamic_cast<const TImage*>(&c)) {
    v["bitmap"] = i->Bitmap().Source();
    v["bmargins"] = Quad(i->BitmapMargins().Rect());
  }
  // The two glow classes are handled by separate casts, so the caller passes in the values it read
  // from the concrete class, and trigger and enabled come through the TEffect base. The result
  // reads colour/softness/opacity, for example "FFFFD700/0.4/0.4".
  auto effect = [&](const TEffect& e, TAlphaColor colour, float softness, float opacity) {
    v["glow"] = Hex(colour) + "/" + Num(softness) + "/" + Num(opacity);
    v["trigger"] = e.Trigger();
    v["enabled"] = Num(e.Enabled());
  };
  if (const auto* g = dynamic_cast<const TGlowEffect*>(&c))
    effect(*g, g->GlowColor(), g->Softness(), g->Opacity());
  if (const auto* g = dynamic_cast<const TInnerGlowEffect*>(&c))
    effect(*g, g->GlowColor(), g->Softness(), g->Opacity());
  if (const auto* t = dynamic_cast<const TTimer*>(&c)) {
    v["interval"] = Num(t->Interval());
    // The same key as for effects, so a row writes enabled=0 for a timer and for a glow alike.
    v["enabled"] = Num(t->Enabled());
  }
  if (const auto* p = dynamic_cast<const TCalloutPanel*>(&c))
    v["callout"] = Num(p->CalloutWidth()) + "," + Num(p->CalloutLength());
  if (const auto* x = dynamic_cast<const TExpander*>(&c))
    v["expander"] = Num(x->ShowCheck()) + "," + Num(x->ContentSize());
  // Several values under one key, as for callout, expander and selection: the position in the list
  // tells them apart, so a value added in the middle means editing the rows that use the key.
  if (const auto* l = dynamic_cast<const TListBox*>(&c))
    v["listbox"] = Num(l->DisableFocusEffect()) + "," + Num(l->ItemHeight());
  if (const auto* r = dynamic_cast<const TRangeControl*>(&c))
    v["orientation"] = r->Orientation() == TOrientation::Horizontal ? "Horizontal" : "Vertical";
  if (const auto* s = dynamic_cast<const TScrollBar*>(&c)) v["smallchange"] = Num(s->SmallChange());
  if (const auto* t = dynamic_cast<const TTrackBar*>(&c))
    v["canparentfocus"] = Num(t->CanParentFocus());
  // Six values in this order: colour, grip size, hide selection, minimum size, proportional, show
  // handles. The row of slctn1 reads "FFA52A2A,6,0,100,0,1".
  if (const auto* s = dynamic_cast<const TSelection*>(&c))
    v["selection"] = Hex(s->Color()) + "," + Num(s->GripSize()) + "," + Num(s->HideSelection()) +
                     "," + Num(s->MinSize()) + "," + Num(s->Proportional()) + "," +
                     Num(s->ShowHandles());
  if (const auto* s = dynamic_cast<const TSwitch*>(&c)) v["checked"] = Num(s->IsChecked());
  return v;
}

// Holds bare pointers and owns nothing. The tables point at string literals, which outlive every
// test, so rows can be copied freely.
struct TRow {
  const char* name;
  const char* cls;
  // Empty means that the parent is not compared, as for the dialog, the style book and the timer.
  const char* parent;
  // "key=value" pairs separated by "|"; keys as ValuesOf names them.
  const char* values;
};

// A row without its class, where the class comes from a declaration.
struct TValues {
  // The link to TfraTitleBar::kStoredFields: TitleBarRows looks the row up by this name.
  const char* name;
  const char* parent;
  // Same format as TRow::values. Pairs are checked one by one and a later pair does not replace an
  // earlier one, so text appended to a shared macro must not give a second value for a key the
  // macro already sets.
  const char* values;
};

// The host's stored layout: the form's children and the sandbox, in stored
// order (the title bar's own components are the frame's table below).
const std::vector<TRow> kMainForm = {
    {"lay1", "TLayout", "frmMain", "align=Contents|hittest=1|x=0|y=0|w=860|h=385|taborder=13"},
    {"btn2", "TButton", "lay1", "x=1092|y=798|w=97|h=55|text=AddList|taborder=0"},
    {"btn3", "TButton", "lay1", "x=906|y=534|w=151|h=67|text=btn3|taborder=1"},
    {"btn1", "TButton", "lay1",
     "x=366|y=222|w=199|h=43|text=打开新样式|taborder=2|styled=[Family,Size,Style]|"
     "fontcolor=FF708090|statecolors=00000000,FFFFFF00,FFFF0000,FFFF6347"},
    {"CalloutPanel1", "TCalloutPanel", "lay1",
     "x=780|y=516|w=127|h=55|padding=0,11,0,0|callout=23,11|taborder=16"},
    {"chk1", "TCheckBox", "lay1", "x=366|y=594|text=chk1|taborder=4"},
    {"chk2", "TCheckBox", "lay1", "x=468|y=522|text=chk2|taborder=11"},
    {"Expander1", "TExpander", "lay1",
     "x=384|y=702|w=200|h=25|text=Expander1|expander=0,0|taborder=9"},
    {"lb1", "TListBox", "lay1", "x=1092|y=126|w=445|h=673|listbox=1,28|taborder=22"},
    {"od1", "TOpenDialog", "", ""},
    {"pb1", "TProgressBar", "lay1", "x=642|y=498|orientation=Horizontal"},
    {"pnl1", "TPanel", "lay1", "x=342|y=654|taborder=7"},
    {"pnl2", "TPanel", "lay1", "x=702|y=678|w=145|h=85|taborder=15"},
    {"RadioButton1", "TRadioButton", "lay1", "x=816|y=576|text=RadioButton1|taborder=5"},
    {"RadioButton2", "TRadioButton", "lay1", "x=534|y=582|text=RadioButton2|taborder=12"},
    {"ScrollBar1", "TScrollBar", "lay1",
     "x=486|y=450|orientation=Horizontal|smallchange=0|taborder=13"},
    {"slctn1", "TSelection", "lay1", "x=606|y=480|w=739|h=361|selection=FFA52A2A,6,0,100,0,1"},
    {"stylbk1", "TStyleBook", "", ""},
    {"swtch1", "TSwitch", "lay1", "x=210|y=696|checked=0|taborder=8"},
    {"swtch2", "TSwitch", "lay1", "x=678|y=642|checked=0|taborder=18"},
    {"trckbr1", "TTrackBar", "lay1",
     "x=498|y=636|orientation=Horizontal|canparentfocus=1|taborder=17"},
    {"rect1", "TRectangle", "lay1", "x=42|y=666|w=277|h=193"},
    {"lbl1", "TLabel", "rect1",
     "align=Top|x=0|y=0|w=277|h=32|taborder=2|text=        退出|fontcolor=FFC71585|"
     "styled=[Family,Size,Style]"},
    {"img1", "TImage", "lbl1",
     "align=MostLeft|x=0|y=0|w=26|h=32|hittest=0|margins=0,0,9,0|bmargins=1,2,1,0|"
     "bitmap=icons/28/exit.png"},
    {"fraTitleBar", "TfraTitleBar", "lay1", "align=Contents|locked=1|x=0|y=0|w=860"},
    {"btn4", "TButton", "lay1", "x=114|y=612|w=91|h=49|text=btn4|taborder=23"},
    {"btn5", "TButton", "lay1", "x=234|y=612|w=109|h=49|text=btn5|taborder=24"},
};

// Values every menu item, caption label and icon shares.
#define ITEM "align=Top|x=2|w=146|h=32|padding=3,3,3,3|fill=None:00000000|hittest=1"
// The rectangle follows from the item and its icon. The item is 146 by 32 with a padding of 3; the
// icon takes 26 and its right margin 9, so the caption starts at 3 + 26 + 9 = 38 and is 146 - 38 -
// 3 = 105 wide and 32 - 6 = 26 high. Changing the padding or the icon's width moves these numbers
// too.
#define CAPTION                                                                     \
  "align=Client|x=38|y=3|w=105|h=26|styled=[Family,Size,Style]|locked=1|hittest=0|" \
  "fontcolor=FFFFFFFF"
// The height is what the item's padding leaves: 32 - 3 - 3 = 26.
#define ICON "align=MostLeft|x=3|y=3|w=26|h=26|margins=0,0,9,0|bmargins=1,2,1,0|hittest=0|locked=1"
// The width of 150 less 2 of padding on both sides gives the items their 146. Rows add the height
// themselves: 32 for each item plus 4 of padding, so 132 for four items, 100 for three and 36 for
// one. A row continues the literal with its own leading bar.
#define PANEL "fill=Solid:FF000000|stroke=Solid:99B0C4DE|w=150|padding=2,2,2,2|visible=0"
// The x values in the rows count back from the right edge: 860 - 32 = 828 for close, then 796 and
// 764. The hidden controls follow with their right margins: 764 - 12 - 80 = 672 for btnTest and
// 672 - 6 - 136 = 530 for edtTest.
#define CAPTION_BUTTON                                                                  \
  "align=Right|y=0|w=32|h=32|styled=[Size,Style,FontColor]|hittest=1|font=Webdings/11|" \
  "fontcolor=FFFFFFFF|halign=Center"
// Width is left out because these labels size themselves to their text. For the same reason only
// the first label, lblFile, states an x: the others start where the measured text before them
// ends.
#define MENU_LABEL                                                                             \
  "align=Left|y=0|h=32|autosize=1|fontcolor=FFFFFFFF|halign=Center|styled=[Family,Size,Style," \
  "FontColor]"

// The title bar: the values of its stored components, one row for each of
// the frame's declared fields (TfraTitleBar::kStoredFields gives their class
// and the stored order, which is also the order of the frame's Components).
const std::vector<TValues> kTitleBarValues = {
    {"rectTitleBarBG", "fraTitleBar",
     "align=Contents|x=0|y=0|w=860|h=64|fill=Solid:FF000000|stroke=None:FF000000|opacity=0.3|"
     "hittest=0|locked=1"},
    {"layTitleBar", "fraTitleBar", "align=Top|x=0|y=0|w=860|h=64|hittest=1"},
    {"layMenuUserImage", "layTitleBar", "align=Contents|x=0|y=0|w=860|h=64"},
    {"layMenuBar", "layMenuUserImage", "align=Bottom|x=64|y=32|w=796|h=32"},
    {"lblTip", "layMenuBar",
     "align=Client|text=提示|halign=Center|visible=0|styled=[Family,Size,Style,FontColor]"},
    {"lblFile", "layMenuBar", MENU_LABEL "|x=0|text=文件|style=mainmenuitemstyle"},
    {"lblHelp", "layMenuBar", MENU_LABEL "|text=帮助|style=mainmenuitemstyle"},
    {"lblEdit", "layMenuBar", MENU_LABEL "|text=编辑|style=mainmenuitemstyle"},
    {"rectUserImage", "layMenuUserImage",
     "align=MostLeft|x=7|y=7|w=50|h=50|margins=7,7,7,7|fill=Bitmap:FFFFFFFF:images/avatar.png|"
     "wrap=2|stroke=None:FF000000|radius=9,9|style=userheadimagestyle"},
    {"GlowEffect1", "rectUserImage", "glow=FFFFD700/0.4/0.4|trigger=IsMouseOver=true|enabled=0"},
    {"layMinMaxCloseBar", "layTitleBar", "align=Top|x=0|y=0|w=860|h=32"},
    {"lblTitleText", "layMinMaxCloseBar",
     "align=Contents|x=0|y=0|w=860|h=32|text=Velmora|halign=Center|styled=[Family,Style,FontColor]|"
     "font=/16"},
    {"lblCloseBtn", "layMinMaxCloseBar", CAPTION_BUTTON "|x=828|text=r|style=closestyle"},
    {"lblMaxBtn", "layMinMaxCloseBar", CAPTION_BUTTON "|x=796|text=1|style=maxstyle"},
    {"lblMinBtn", "layMinMaxCloseBar", CAPTION_BUTTON "|x=764|text=0|style=minstyle"},
    {"btnTest", "layMinMaxCloseBar",
     "align=Right|x=672|y=0|w=80|h=32|margins=0,0,12,0|text=btnTest|visible=0"},
    {"edtTest", "layMinMaxCloseBar", "align=Right|x=530|y=0|w=136|h=32|margins=0,0,6,0|visible=0"},
    {"btn2", "edtTest", "canfocus=0|cursor=-2"},
    {"rectTitleBarSeparateBar", "layTitleBar",
     "align=Contents|x=0|y=0|w=860|h=64|fill=None:FFFFFFFF|sides=4|stroke=Solid:FFF0F8FF|"
     "opacity=0.1|hittest=0|locked=1"},
    {"InnerGlowEffect", "fraTitleBar", "glow=FF8B0000/1/1|enabled=0"},
    {"rect_SMBG_File", "fraTitleBar", PANEL "|x=24|y=72|h=132|tag=lblFile"},
    {"rect_ITEM_FileOpen", "rect_SMBG_File", ITEM "|y=2"},
    {"lblFileOpen", "rect_ITEM_FileOpen", CAPTION "|text=打开"},
    {"imgFileOpen", "rect_ITEM_FileOpen", ICON "|bitmap=icons/80/document-open.png"},
    {"rect_ITEM_FileNew", "rect_SMBG_File", ITEM "|y=34"},
    {"lblFileNew", "rect_ITEM_FileNew", CAPTION "|text=新建"},
    {"imgFileNew", "rect_ITEM_FileNew", ICON "|bitmap=icons/28/folder-new.png"},
    {"rect_ITEM_FileSave", "rect_SMBG_File", ITEM "|y=66"},
    {"lblFileSave", "rect_ITEM_FileSave", CAPTION "|text=保存"},
    {"imgFileSave", "rect_ITEM_FileSave", ICON "|bitmap=icons/28/document-save.png"},
    {"rect_ITEM_FileExit", "rect_SMBG_File", ITEM "|y=98"},
    {"lblFileExit", "rect_ITEM_FileExit", CAPTION "|text=退出"},
    {"imgFileExit", "rect_ITEM_FileExit", ICON "|bitmap=icons/28/visualization.png"},
    {"rect_SMBG_Edit", "fraTitleBar", PANEL "|x=342|y=66|h=100|tag=lblEdit"},
    {"rect_ITEM_EditSelAll", "rect_SMBG_Edit", ITEM "|y=66"},
    {"lblSelAll", "rect_ITEM_EditSelAll", CAPTION "|text=选择全部"},
    {"imgSelAll", "rect_ITEM_EditSelAll", ICON "|bitmap=icons/28/help-faq.png"},
    {"rect_ITEM_EditCut", "rect_SMBG_Edit", ITEM "|y=34"},
    {"lblEditCut", "rect_ITEM_EditCut", CAPTION "|text=剪切"},
    {"imgEditCut", "rect_ITEM_EditCut", ICON "|bitmap=icons/28/session-logout.png"},
    {"rect_ITEM_EditCopy", "rect_SMBG_Edit", ITEM "|y=2"},
    {"lblEditCopy", "rect_ITEM_EditCopy", CAPTION "|text=复制"},
    {"imgEditCopy", "rect_ITEM_EditCopy", ICON "|bitmap=icons/28/color-picker.png"},
    {"rect_SMBG_Help", "fraTitleBar", PANEL "|x=534|y=66|h=36|tag=lblHelp"},
    {"rect_ITEM_About", "rect_SMBG_Help", ITEM "|y=2"},
    {"lblAbout", "rect_ITEM_About", CAPTION "|text=关于"},
    {"imgAbout", "rect_ITEM_About", ICON "|bitmap=icons/28/bell.png"},
    {"tmrMenu", "", "interval=100|enabled=0"},
    {"rect_SMBG_FileOpen", "fraTitleBar", PANEL "|x=24|y=216|h=100|tag=rect_ITEM_FileOpen"},
    {"rect_ITEM_OpenCopy", "rect_SMBG_FileOpen", ITEM "|y=2"},
    {"lblOpenCopy", "rect_ITEM_OpenCopy", CAPTION "|text=打开-复制"},
    {"imgOpenCopy", "rect_ITEM_OpenCopy", ICON "|bitmap=icons/28/go-next.png"},
    {"rect_ITEM_OpenCut", "rect_SMBG_FileOpen", ITEM "|y=34"},
    {"lblOpenCut", "rect_ITEM_OpenCut", CAPTION "|text=打开-剪切"},
    {"imgOpenCut", "rect_ITEM_OpenCut", ICON "|bitmap="},
    {"rect_ITEM_OpenDel", "rect_SMBG_FileOpen", ITEM "|y=66"},
    {"lblOpenDel", "rect_ITEM_OpenDel", CAPTION "|text=打开-删除"},
    {"imgOpenDel", "rect_ITEM_OpenDel", ICON "|bitmap=icons/28/application-exit.png"},
    {"rect_SMBG_FileNew", "fraTitleBar", PANEL "|x=30|y=378|h=100|tag=rect_ITEM_FileNew"},
    {"rect_ITEM_NewCopy", "rect_SMBG_FileNew", ITEM "|y=2"},
    {"lblNewCopy", "rect_ITEM_NewCopy", CAPTION "|text=新建-复制"},
    {"imgNewCopy", "rect_ITEM_NewCopy", ICON "|bitmap=icons/28/add-files-to-archive.png"},
    {"rect_ITEM_NewCut", "rect_SMBG_FileNew", ITEM "|y=34"},
    {"lblNewCut", "rect_ITEM_NewCut", CAPTION "|text=新建-剪切"},
    {"imgNewCut", "rect_ITEM_NewCut", ICON "|bitmap=icons/28/tools-check-spelling.png"},
    {"rect_ITEM_NewDel", "rect_SMBG_FileNew", ITEM "|y=66"},
    {"lblNewDel", "rect_ITEM_NewDel", CAPTION "|text=新建-删除"},
    {"imgNewDel", "rect_ITEM_NewDel", ICON "|bitmap=icons/28/system-run.png"},
    {"rect_SMBG_DelAbout", "fraTitleBar", PANEL "|x=168|y=312|h=36|tag=rect_ITEM_OpenDel"},
    {"rect_ITEM_DelAbout", "rect_SMBG_DelAbout", ITEM "|y=2"},
    {"lblDelAbout", "rect_ITEM_DelAbout", CAPTION "|text=删除-关于"},
    {"imgDelAbout", "rect_ITEM_DelAbout", ICON "|bitmap=icons/28/contact-new.png"},
    {"rect_SMBG_CutAbout", "fraTitleBar", PANEL "|x=168|y=252|h=36|tag=rect_ITEM_OpenCut"},
    {"rect_ITEM_CutAbout", "rect_SMBG_CutAbout", ITEM "|y=2"},
    {"lblCutAbout", "rect_ITEM_CutAbout", CAPTION "|text=剪切-关于"},
    {"imgCutAbout", "rect_ITEM_CutAbout", ICON "|bitmap=icons/28/bookmark-new.png"},
};

#undef ITEM
#undef CAPTION
#undef ICON
#undef PANEL
#undef CAPTION_BUTTON
#undef MENU_LABEL

// The title bar's rows: the declared fields in their order, each with its
// values. A field without values, or values for no field, is a failure.
std::vector<TRow> TitleBarRows() {
  // Driven by the declared fields, so the result has their order whatever the order of
  // kTitleBarValues; ExpectRows then compares that order with the frame's components.
  std::vector<TRow> rows;
  for (const auto& field : TfraTitleBar::kStoredFields) {
    // The names are C strings, so one side is turned into std::string to compare the characters
    // and not the pointers.
    const auto values =
        std::find_if(kTitleBarValues.begin(), kTitleBarValues.end(),
                     [&](const TValues& v) { return std::string(v.name) == field.name; });
    if (values == kTitleBarValues.end()) {
      // Not fatal: the missing field is reported and skipped, and the remaining rows are still
      // built and compared.
      ADD_FAILURE() << "no values for the field " << field.name;
      continue;
    }
    // Name and class come from the declaration, parent and values from the table, so the class is
    // written down in one place.
    rows.push_back({field.name, field.cls, values->parent, values->values});
  }
  // The opposite direction. The rows hold the fields that found values, so a name that is absent
  // from them belongs to no declared field; without this pass a leftover entry would simply never
  // be compared.
  for (const TValues& values : kTitleBarValues)
    if (std::none_of(rows.begin(), rows.end(),
                     [&](const TRow& row) { return std::string(row.name) == values.name; }))
      ADD_FAILURE() << "values for " << values.name << ", which is no declared field";
  return rows;
}

// The tests compare before they call EnsureStyled, because the rows describe the window before its
// first paint. The helpers are static and take the owner or parent, so the form and the frame go
// through the same checks.
class StoredLayout : public MainFormTest {
 protected:
  // Compares every row with the component of that name that `owner` owns,
  // and the owner's components with the rows' order.
  static void ExpectRows(const TComponent& owner, const std::vector<TRow>& rows) {
    // Walks the owner's components and keeps the names that have a row. A component without a row
    // drops out here, so this checks relative order and presence, not that nothing else is owned;
    // the tests check that separately.
    std::vector<std::string> order;
    for (TComponent* c : owner.Components())
      for (const TRow& row : rows)
        if (c->Name() == row.name) order.push_back(c->Name());
    std::vector<std::string> names;
    for (const TRow& row : rows) names.push_back(row.name);
    EXPECT_EQ(order, names) << "stored order of " << owner.Name();

    for (const TRow& row : rows) {
      SCOPED_TRACE(row.name);
      // Searched by name among the owner's direct components, so a component of the same name
      // owned by someone else, such as the frame's btn2 beside the form's, is not picked up.
      const TComponent* c = nullptr;
      for (TComponent* o : owner.Components())
        if (o->Name() == row.name) c = o;
      // Fatal, since the pointer is dereferenced next. It leaves this helper, so the rows after a
      // missing component are not compared, while the calling test goes on.
      ASSERT_NE(c, nullptr);
      const std::map<std::string, std::string> actual = ValuesOf(*c);
      EXPECT_EQ(actual.at("class"), row.cls);
      // Looks at the first character, so an empty parent skips the check. That also keeps at()
      // from throwing for a component that is no TFmxObject and has no "parent" key.
      if (*row.parent) {
        EXPECT_EQ(actual.at("parent"), row.parent);
      }
      std::istringstream pairs(row.values);
      // An empty values string yields no pairs at all; the row of od1 then checks just existence
      // and class.
      for (std::string pair; std::getline(pairs, pair, '|');) {
        if (pair.empty()) continue;
        // Splits at the first equals sign, because a value may contain another:
        // "trigger=IsMouseOver=true" gives the key trigger and the value IsMouseOver=true.
        const size_t eq = pair.find('=');
        const std::string key = pair.substr(0, eq);
        // A misspelled key, or one that the component's type does not fill, stops here with the
        // key's name instead of an exception from at().
        ASSERT_TRUE(actual.count(key)) << key;
        // Nothing after the equals sign is a real expectation: "bitmap=" demands an empty source.
        EXPECT_EQ(actual.at(key), pair.substr(eq + 1)) << key;
      }
    }
  }

  // Children of one parent stand in the rows' order (the stacking order).
  static void ExpectStacking(const TFmxObject& parent, const std::vector<TRow>& rows,
                             const std::vector<std::string>& movedByConstruction = {}) {
    // Builds two lists of the same names, one in table order and one in child order, and compares
    // them. Stacking is independent of position: the items of rect_SMBG_Edit are stored as select
    // all, cut, copy while their y values are 66, 34 and 2. A parent that no row names gives two
    // empty lists and passes.
    std::vector<std::string> expected, actual;
    for (const TRow& row : rows)
      if (row.parent == parent.Name() &&
          std::find(movedByConstruction.begin(), movedByConstruction.end(), row.name) ==
              movedByConstruction.end())
        expected.push_back(row.name);
    // Children without an expected name are passed over, which covers both those that construction
    // moved and those that no row describes.
    for (const TFmxObject* child : parent.Children())
      if (std::find(expected.begin(), expected.end(), child->Name()) != expected.end())
        actual.push_back(child->Name());
    EXPECT_EQ(actual, expected) << "children of " << parent.Name();
  }
};

TEST_F(StoredLayout, MainFormAsRead) {
  // The rows are the window's declared fields, no more and no fewer.
  std::set<std::string> declared, rows;
// The field list macro applies this to each declared field; the type is ignored and the name
// becomes a string, so a field added to the form is demanded from the table without editing this
// test.
#define VELMORA_FIELD_NAME(type, name) declared.insert(#name);
  VELMORA_MAINFORM_FIELDS(VELMORA_FIELD_NAME)
#undef VELMORA_FIELD_NAME
  for (const TRow& row : kMainForm) rows.insert(row.name);
  // Needed beside ExpectRows, which starts from the rows and would not notice a declared field
  // that has none.
  EXPECT_EQ(rows, declared);
  ExpectRows(*form, kMainForm);
  // The form's controls nearly all sit on lay1, so that is the parent whose stacking is checked.
  ExpectStacking(*form->lay1, kMainForm);
}

TEST_F(StoredLayout, TitleBarAsReadAndConstructed) {
  // Built inside the test so that a mismatch between fields and values is reported as a failure of
  // this test.
  const std::vector<TRow> kTitleBar = TitleBarRows();
  ExpectRows(*bar, kTitleBar);
  // Every component takes its turn as a parent; those without children in the table compare empty
  // lists. The cast gives null for a component that is no TFmxObject, and such a row is skipped.
  for (const TRow& row : kTitleBar)
    if (auto* parent = dynamic_cast<TFmxObject*>(bar->FindComponent(row.name)))
      ExpectStacking(*parent, kTitleBar);
  // Construction sends the background to the back and brings the strip to
  // the front, above the panels.
  ExpectStacking(*bar, kTitleBar, {"layTitleBar"});
  // The last child is the front one. The strip was left out of the order check above because its
  // stored place is second, right after the background, and its place is pinned down here instead.
  EXPECT_EQ(bar->Children().back(), bar->layTitleBar);

  // The frame owns exactly its stored components, whatever styling,
  // hovering and opening menus create.
  EXPECT_EQ(bar->ComponentCount(), static_cast<int>(kTitleBar.size()));
  // Must come after the value comparisons, since styling runs the handlers whose effects the rows
  // leave out.
  form->EnsureStyled();
  Click(*bar->lblFile);
  MoveTo(*bar->rect_ITEM_FileOpen);
  EXPECT_EQ(bar->ComponentCount(), static_cast<int>(kTitleBar.size()));
}

// The host's entries for the frame: the frame's own stored value, which a
// frame outside the host keeps, and the host's, which the window shows.
TEST_F(StoredLayout, HostEntriesOverTheFramesOwn) {
  // The frame alone is 1044 wide and the hosted one 860, a difference of 184. Right-aligned
  // controls shift by that amount (1012 to 828 for the close button), full-width ones shrink by
  // it, and layMenuBar is 64 narrower than the frame in both cases: 980 and 796.
  const struct {
    const char* name;
    // Must be a key that ValuesOf fills for this component's class, because it is read with at().
    const char* key;
    const char* own;
    const char* hosted;
  } entries[] = {
      {"rectTitleBarBG", "w", "1044", "860"},
      {"layTitleBar", "w", "1044", "860"},
      {"layMenuUserImage", "w", "1044", "860"},
      {"layMenuBar", "w", "980", "796"},
      {"layMinMaxCloseBar", "w", "1044", "860"},
      {"lblTitleText", "w", "1044", "860"},
      {"lblCloseBtn", "x", "1012", "828"},
      {"lblMaxBtn", "x", "980", "796"},
      {"lblMinBtn", "x", "948", "764"},
      {"btnTest", "x", "856", "672"},
      {"edtTest", "x", "714", "530"},
      {"rectTitleBarSeparateBar", "w", "1044", "860"},
      // Every icon's picture is stored again by the host; three differ.
      {"imgFileOpen", "bitmap", "icons/80/document-open.png", "icons/80/document-open.png"},
      {"imgFileNew", "bitmap", "icons/28/folder-new.png", "icons/28/folder-new.png"},
      {"imgFileSave", "bitmap", "icons/28/document-save.png", "icons/28/document-save.png"},
      {"imgFileExit", "bitmap", "icons/28/visualization.png", "icons/28/visualization.png"},
      {"imgEditCopy", "bitmap", "icons/28/color-picker.png", "icons/28/color-picker.png"},
      {"imgEditCut", "bitmap", "icons/28/session-logout.png", "icons/28/session-logout.png"},
      {"imgSelAll", "bitmap", "icons/28/help-faq.png", "icons/28/help-faq.png"},
      {"imgAbout", "bitmap", "icons/28/bell.png", "icons/28/bell.png"},
      {"imgOpenCopy", "bitmap", "icons/28/go-next.png", "icons/28/go-next.png"},
      {"imgOpenCut", "bitmap", "", ""},
      {"imgOpenDel", "bitmap", "icons/28/application-exit.png", "icons/28/application-exit.png"},
      {"imgNewCopy", "bitmap", "icons/28/add-folder-to-archive.png",
       "icons/28/add-files-to-archive.png"},
      {"imgNewCut", "bitmap", "icons/28/preferences.png", "icons/28/tools-check-spelling.png"},
      {"imgNewDel", "bitmap", "icons/28/color-line.png", "icons/28/system-run.png"},
      {"imgCutAbout", "bitmap", "icons/28/bookmark-new.png", "icons/28/bookmark-new.png"},
      {"imgDelAbout", "bitmap", "icons/28/contact-new.png", "icons/28/contact-new.png"},
  };
  // Owns the second frame, which is therefore not deleted by hand.
  TComponent owner;
  // Built without a form around it, so it shows what its own layout stores. It has no parent to
  // align to and keeps its stored width.
  auto* alone = new TfraTitleBar(&owner);
  for (const auto& e : entries) {
    SCOPED_TRACE(e.name);
    // Both lookups are dereferenced directly, so every name in the list has to be a component of
    // the frame. Checking the two frames side by side shows whether a difference comes from the
    // frame's layout or from the host's entry.
    EXPECT_EQ(ValuesOf(*alone->FindComponent(e.name)).at(e.key), e.own) << e.key;
    EXPECT_EQ(ValuesOf(*bar->FindComponent(e.name)).at(e.key), e.hosted) << e.key;
  }
}

}  // namespace
