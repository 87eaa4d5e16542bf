// Stored layouts: the text format, reading into forms and frames, the order
// of loading, and taking everything back when a layout is wrong.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fmx/Canvas.h"
#include "fmx/Control.h"
#include "fmx/Form.h"
#include "fmx/LayoutReader.h"
#include "fmx/Timer.h"
#include "fmx/reader/Parser.h"
#include "fmx/reader/PropertyValues.h"
#include "fmx/reader/Reader.h"
#include "fmx/reader/Registry.h"

namespace fmx {
namespace {

// ---------------------------------------------------------------- fixtures

// A component with a reference to a control, resolved after the read.
class TReaderLink : public TComponent {
  FMX_CLASS(TReaderLink, TComponent)
 public:
  using TComponent::TComponent;
  // A plain pointer that owns nothing. It stays null until the callback registered for the Target
  // property in RegisterTestClasses assigns it, which happens after the whole layout has been
  // read.
  TControl* Target = nullptr;
};

// Records every Loaded call, to check that each runs once, in creation order.
std::vector<std::string>& LoadedLog() {
  // One log serves the whole test process, so entries from an earlier test remain until someone
  // clears it. A test that compares the log empties it before its read.
  static std::vector<std::string> log;
  return log;
}
class TReaderRecorder : public TControl {
  FMX_CLASS(TReaderRecorder, TControl)
 public:
  using TControl::TControl;

 protected:
  void Loaded() override {
    // The name is taken before the base class runs, so the log shows the order in which the calls
    // began, whatever the base does afterwards.
    LoadedLog().push_back(Name());
    TControl::Loaded();
  }
};

// A control whose constructor fails with an error of its own.
class TReaderFailing : public TControl {
  FMX_CLASS(TReaderFailing, TControl)
 public:
  explicit TReaderFailing(TComponent* owner) : TControl(owner) {
    // This is deliberately not an EReadError. AnErrorLeavesNothingBehind expects the reader to
    // turn it into one that carries the place of the object in the layout and the text "creating
    // TReaderFailing: out of handles".
    throw std::runtime_error("out of handles");
  }
};

// A form class that is not registered itself. A layout reaches its members through the names
// published in the constructor, and the tests then look at the fields, the click counter and the
// resize lists to see what the read did.
class TTestForm : public TForm {
 public:
  // The three fields start as null, are filled when a component of the same name is created, and
  // are expected to be null again after a read that failed.
  TControl* pnl = nullptr;
  TControl* btn = nullptr;
  TTimer* tmr = nullptr;
  int clicks = 0;
  std::vector<TSizeF> resizes;
  // Runs parallel to resizes: entry i tells whether the sender was still loading when size i was
  // recorded.
  std::vector<bool> resizedWhileLoading;

  TTestForm() {
    PublishField("pnl", pnl);
    PublishField("btn", btn);
    // The type of the member counts as well as its name. A layout that declares tmr as a TControl
    // is refused, because the field holds a TTimer pointer.
    PublishField("tmr", tmr);
    PublishMethod("btnClick", &TTestForm::btnClick);
    PublishMethod("btnDown", &TTestForm::btnDown);
    PublishMethod("pnlResize", &TTestForm::pnlResize);
  }
  void btnClick(TObject*) { ++clicks; }
  // The longer parameter list is the point of this method: it fits OnMouseDown, while binding it
  // to OnClick has to fail with "does not fit the event".
  void btnDown(TObject*, TMouseButton, TShiftState, float, float) {}
  void pnlResize(TObject* sender) {
    // The cast is unchecked and relies on the layouts of these tests naming pnlResize on a
    // TControl and on nothing else.
    auto* c = static_cast<TControl*>(sender);
    resizes.push_back({c->Width(), c->Height()});
    resizedWhileLoading.push_back(c->IsLoading());
  }

  void Read(const std::string& text) {
    // The resource name is passed twice because errors can come from either step: the parser
    // reports malformed text with it, the reader reports unknown names and bad values with it.
    ReadComponent(*this, ParseLayout(text, "test.fmx"), "test.fmx");
  }
};

// A frame that reads its own layout in its constructor, and notes what it
// sees there and every resize it gets.
constexpr const char* kFrameLayout = R"(object fraTest: TReaderFrame
  Size.Width = 1044
  Size.Height = 579
  OnResize = FrameResize
  object inner: TControl
    Size.Width = 1044
    Size.Height = 64
  end
end
)";

// Combines a frame's own layout with the entries a host writes for it. The constructor reads
// kFrameLayout and takes a snapshot of the state at that moment; resizeHeights goes on collecting
// afterwards, so a test can tell what came before the host's entries and what came after.
class TReaderFrame : public TFrame {
  FMX_CLASS(TReaderFrame, TFrame)
 public:
  TControl* inner = nullptr;
  float widthInConstructor = 0;
  float innerWidthInConstructor = 0;
  bool loadingInConstructor = false;
  // Starts at -1 so that the 0 stored by the constructor cannot be confused with a snapshot that
  // was not taken.
  int resizesInConstructor = -1;
  std::vector<float> resizeHeights;

  explicit TReaderFrame(TComponent* owner) : TFrame(owner) {
    // Both names have to be published before the read below, which looks them up: 'inner' to fill
    // the field and FrameResize to bind OnResize. An event naming a method that is not published
    // is a read error.
    PublishField("inner", inner);
    PublishMethod("FrameResize", &TReaderFrame::FrameResize);
    ReadComponent(*this, ParseLayout(kFrameLayout, "frame.fmx"), "frame.fmx");
    widthInConstructor = Width();
    // The field can be used here because the read has already created the component and bound it
    // by name.
    innerWidthInConstructor = inner->Width();
    loadingInConstructor = IsLoading();
    // Counts the resizes delivered so far. The layout sets two sizes and an OnResize, yet 0 is
    // expected, since the frame is still loading inside its constructor.
    resizesInConstructor = static_cast<int>(resizeHeights.size());
  }
  // Only the height is kept, which is enough to tell the frame's own size (579) from the size
  // given by the host (385).
  void FrameResize(TObject*) { resizeHeights.push_back(Height()); }
};

// A host with a single published field, so a test can reach the inline frame without searching for
// it by name.
class THostForm : public TForm {
 public:
  TReaderFrame* fra = nullptr;
  THostForm() { PublishField("fra", fra); }
};

void RegisterTestClasses() {
  // The initialiser of a function-local static runs once, so each test can call this function
  // first and the tests can run in any order or alone without registering a class twice.
  static bool done = [] {
    auto& r = TClassRegistry::Instance();
    r.Register<TReaderLink>()
        .Prop<TReaderLink>("Target",
                           std::function<void(TReaderLink&, const TValue&, TReaderContext&)>(
                               [](TReaderLink& l, const TValue& v, TReaderContext& ctx) {
                                 // The reference may name a component that does not exist yet, so
                                 // the assignment is handed over as a callback to run later. It
                                 // captures the component by reference, which requires the
                                 // component to live until the read has resolved its references. A
                                 // target of another type, such as a TTimer, is reported as "does
                                 // not fit Target".
                                 ctx.Reference<TControl>(v, [&l](TControl* c) { l.Target = c; });
                               }));
    // No properties are added here: the layouts set ones such as Align and Size.Height on this
    // class, and those are inherited from TControl.
    r.Register<TReaderRecorder>();
    r.Register<TReaderFrame>();
    r.Register<TReaderFailing>();
    return true;
  }();
  (void)done;
}

// The value of the single property P of a one-block layout.
TValue ParseValue(const std::string& value) {
  TStoredObject o = ParseLayout("object a: TControl\n  P = " + value + "\nend\n", "v.fmx");
  EXPECT_EQ(o.Properties.size(), 1u);
  // The count above is checked without ending the test, so at() is used: with no property it
  // throws instead of reading past the end.
  return o.Properties.at(0).Value;
}

// Runs `read` and demands an EReadError whose message begins with `where`, a colon and a blank,
// and contains `fragment` somewhere. An exception of another type is not caught here and fails the
// test through the framework.
void ExpectReadError(const std::function<void()>& read, const std::string& where,
                     const std::string& fragment) {
  try {
    read();
    ADD_FAILURE() << "no error; expected " << where << " " << fragment;
  } catch (const EReadError& e) {
    std::string message = e.what();
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a "starts with" test. A place quoted later in the message does not satisfy it.
    EXPECT_EQ(message.rfind(where + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(fragment), std::string::npos) << message;
  }
}

// ---------------------------------------------------------------- the text format

TEST(LayoutParser, ValuesOfEachKind) {
  using K = TValue::Kind;
  // `number` is compared for the two numeric kinds and `text` for strings and identifiers; the
  // member that does not apply is just a filler.
  struct TCase {
    const char* written;
    K kind;
    double number;
    const char* text;
  };
  // The kind follows from how the value is written, not from its size: 12 is an integer, while
  // 1.000000000000000000 stays a float although it is whole. A hexadecimal colour with '$' is an
  // integer, but with 'x' it is an identifier until AsColor converts it. In strings '#' gives a
  // character code, so #$41 is 65, the letter A.
  const TCase cases[] = {
      {"12", K::Integer, 12, ""},
      {"-3", K::Integer, -3, ""},
      {"$FF708090", K::Integer, 4285563024.0, ""},
      {"12.5", K::Float, 12.5, ""},
      {"1.000000000000000000", K::Float, 1, ""},
      {"1.5E3", K::Float, 1500, ""},
      {"-2.5e-1", K::Float, -0.25, ""},
      {"'text'", K::String, 0, "text"},
      {"'it''s'", K::String, 0, "it's"},
      {"'a'#13#10'b'", K::String, 0, "a\r\nb"},
      {"#25991#20214", K::String, 0, "文件"},
      {"'打开新样式'", K::String, 0, "打开新样式"},
      {"#$41'x'", K::String, 0, "Ax"},
      {"#55357#56832", K::String, 0, "\xF0\x9F\x98\x80"},  // a UTF-16 pair joined
      {"'first ' +\n    'second'", K::String, 0, "first second"},
      {"''", K::String, 0, ""},
      {"claBlack", K::Identifier, 0, "claBlack"},
      {"xFF708090", K::Identifier, 0, "xFF708090"},
      {"btn1Click", K::Identifier, 0, "btn1Click"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.written);
    TValue v = ParseValue(c.written);
    EXPECT_EQ(v.kind, c.kind);
    if (c.kind == K::Integer || c.kind == K::Float) {
      EXPECT_DOUBLE_EQ(v.number, c.number);
    }
    if (c.kind == K::Integer) {
      // Integers are kept exactly beside their double form. Going through the double loses nothing
      // here, as the largest case, 4285563024, is far below 2 to the power of 53.
      EXPECT_EQ(v.integer, static_cast<long long>(c.number));
    }
    if (c.kind == K::String || c.kind == K::Identifier) {
      EXPECT_EQ(v.text, c.text);
    }
  }

  // Blanks around the names are irrelevant. The names keep their order and spelling, while SetHas
  // ignores case, so "size" finds "Size".
  TValue set = ParseValue("[Family, Size,Style]");
  ASSERT_EQ(set.kind, K::Set);
  EXPECT_EQ(set.set, (std::vector<std::string>{"Family", "Size", "Style"}));
  EXPECT_TRUE(set.SetHas("size"));
  EXPECT_FALSE(set.SetHas("FontColor"));
  EXPECT_TRUE(ParseValue("[]").set.empty());

  // A collection is a list of items, each a list of name and value pairs. In items[1][1] the first
  // index picks the second item and the second index its Offset.
  TValue points = ParseValue(
      "<\n    item\n      Color = xFF505050\n      Offset = 0\n    end\n"
      "    item\n      Color = claWhite\n      Offset = 1.000000000000000000\n    end>");
  ASSERT_EQ(points.kind, K::Collection);
  ASSERT_EQ(points.items.size(), 2u);
  EXPECT_EQ(points.items[0][0].first, "Color");
  EXPECT_EQ(points.items[0][0].second.AsColor(), 0xFF505050u);
  EXPECT_EQ(points.items[1][1].second.AsFloat(), 1.0f);
  EXPECT_TRUE(ParseValue("<>").items.empty());

  // Hexadecimal digits may be upper or lower case and may be broken up by blanks and line ends.
  // The fourteen digits here give seven bytes.
  TValue binary = ParseValue("{\n    89504E47\n    0D0a1A }");
  ASSERT_EQ(binary.kind, K::Binary);
  EXPECT_EQ(binary.text, std::string("\x89PNG\r\n\x1A", 7));
}

TEST(LayoutParser, BlocksKeepTheirKindsOrderAndPlaces) {
  // The text opens with a UTF-8 byte order mark, which must not become part of the first word. It
  // also holds an object without a name and an inherited block with an index in brackets after its
  // class.
  const char* text =
      "\xEF\xBB\xBFobject frmMain: TfrmMain\n"
      "  TextSettings.Font.Size = 16\n"
      "  object : TText\n"
      "  end\n"
      "  inline fra: TfraX\n"
      "    inherited rect: TRectangle [0]\n"
      "      Width = 1\n"
      "    end\n"
      "  end\n"
      "end\n";
  TStoredObject root = ParseLayout(text, "m.fmx");
  EXPECT_EQ(root.Name, "frmMain");
  EXPECT_EQ(root.ClassName, "TfrmMain");
  ASSERT_EQ(root.Properties.size(), 1u);
  EXPECT_EQ(root.Properties[0].Name, "TextSettings.Font.Size");
  // Lines and columns count from 1 and point at the first character of the name: two blanks of
  // indentation give column 3.
  EXPECT_EQ(root.Properties[0].Line, 2);
  EXPECT_EQ(root.Properties[0].Column, 3);
  ASSERT_EQ(root.Children.size(), 2u);
  EXPECT_EQ(root.Children[0].Kind, TStoredObject::TKind::Object);
  EXPECT_EQ(root.Children[0].Name, "");
  EXPECT_EQ(root.Children[0].ClassName, "TText");
  const TStoredObject& fra = root.Children[1];
  EXPECT_EQ(fra.Kind, TStoredObject::TKind::Inline);
  ASSERT_EQ(fra.Children.size(), 1u);
  EXPECT_EQ(fra.Children[0].Kind, TStoredObject::TKind::Inherited);
  EXPECT_EQ(fra.Children[0].Name, "rect");
  // The place of a block is its opening keyword, here 'inherited' after four blanks on the sixth
  // line.
  EXPECT_EQ(fra.Children[0].Line, 6);
  EXPECT_EQ(fra.Children[0].Column, 5);
}

TEST(LayoutParser, MalformedTextNamesThePlace) {
  struct TCase {
    std::string text;
    std::string where;
    const char* fragment;
  };
  std::string deep;
  for (int i = 0; i < kMaxLayoutDepth + 1; ++i) deep += "object a: TControl\n";
  for (int i = 0; i < kMaxLayoutDepth + 1; ++i) deep += "end\n";
  // "  P = " takes six columns, so the first '<' stands in column 7, and each repeated piece is 11
  // characters long. The 256th '<' is therefore in column 7 + 255 * 11 = 2812.
  std::string deepValue = "object a: TControl\n  P = ";
  for (int i = 0; i < kMaxLayoutDepth; ++i) deepValue += "< item P = ";
  const std::string head = "object a: TControl\n";
  // The place is where the trouble can be pinned down, not always where reading stopped. An
  // unterminated string points at its opening quote (column 10), an odd number of digits at the
  // closing brace (column 16), and a missing 'end' at the line after the last one. The code
  // 1114112 is one above the highest Unicode code point.
  const TCase cases[] = {
      {head + "  Text = 'abc\nend\n", "bad.fmx:2:10", "unterminated string"},
      {head + "  Width = 3\n", "bad.fmx:3:1", "missing 'end'"},
      {head + "  Width = ?\nend\n", "bad.fmx:2:11", "unexpected character"},
      {head + "  Width 3\nend\n", "bad.fmx:2:9", "expected '='"},
      {head + "  Width =\nend\n", "bad.fmx:3:1", "expected a value"},
      {head + "  Text = 'a\xFF'\nend\n", "bad.fmx:2:12", "invalid UTF-8"},
      {head + "  Text = '\xC0\xAF'\nend\n", "bad.fmx:2:11", "invalid UTF-8"},      // overlong
      {head + "  Text = '\xED\xA0\x80'\nend\n", "bad.fmx:2:11", "invalid UTF-8"},  // surrogate
      {head + "  Text = #1114112\nend\n", "bad.fmx:2:10", "out of range"},
      {head + "  Text = #55357'x'\nend\n", "bad.fmx:2:10", "unpaired surrogate"},
      {head + "  Data = { 0A1 }\nend\n", "bad.fmx:2:16", "odd number"},
      {head + "  Data = { 0G }\nend\n", "bad.fmx:2:13", "invalid character"},
      {head + "  Width = 1e\nend\n", "bad.fmx:2:12", "exponent"},
      {head + "  Width = 99999999999999999999\nend\n", "bad.fmx:2:11", "out of range"},
      {head + "  Set = [a b]\nend\n", "bad.fmx:2:12", "expected ',' or ']'"},
      {head + "  Items = < Color = 1 >\nend\n", "bad.fmx:2:13", "expected 'item'"},
      {head + "end\nend\n", "bad.fmx:3:1", "text after the final 'end'"},
      {"objekt a: TControl\nend\n", "bad.fmx:1:1", "expected 'object'"},
      {"object a TControl\nend\n", "bad.fmx:1:10", "expected ':'"},
      {deep, "bad.fmx:257:1", "deeper than the limit of 256"},
      // The block is the first level; its 256th nested collection is one too many.
      {deepValue, "bad.fmx:2:" + std::to_string(7 + 255 * 11), "deeper than the limit of 256"},
      {std::string(kMaxLayoutBytes + 1, ' '), "bad.fmx:1:1", "larger than"},
  };
  for (const TCase& c : cases) {
    // The trace is cut to 60 characters because some cases are huge, among them one of more than
    // kMaxLayoutBytes blanks.
    SCOPED_TRACE(c.text.substr(0, 60));
    ExpectReadError([&] { ParseLayout(c.text, "bad.fmx"); }, c.where, c.fragment);
  }
}

TEST(LayoutValues, ColourNamesAndConversions) {
  struct TCase {
    const char* name;
    TAlphaColor color;
  };
  // The "cla" prefix is optional and case does not matter. The results are opaque colours written
  // as alpha, red, green, blue, except claNull, which is compared with its own constant.
  const TCase names[] = {
      {"claBlack", TAlphaColors::Black},
      {"Black", TAlphaColors::Black},
      {"claWhite", TAlphaColors::White},
      {"CLAGOLD", TAlphaColors::Gold},
      {"claRed", TAlphaColors::Red},
      {"claDarkred", TAlphaColors::Darkred},
      {"aliceblue", TAlphaColors::Aliceblue},
      {"claLightsteelblue", TAlphaColors::Lightsteelblue},
      {"claSlategray", TAlphaColors::Slategray},
      {"claYellow", TAlphaColors::Yellow},
      {"claTomato", TAlphaColors::Tomato},
      {"claMediumvioletred", TAlphaColors::Mediumvioletred},
      {"claBrown", TAlphaColors::Brown},
      {"claSilver", TAlphaColors::Silver},
      {"claGray", TAlphaColors::Gray},
      {"claOrange", TAlphaColors::Orange},
      {"claNull", TAlphaColors::Null},
      {"cornflowerblue", 0xFF6495ED},
      {"claRebeccapurple", 0xFF663399},
      {"claMoneyGreen", 0xFFC0DCC0},
  };
  for (const TCase& c : names) {
    SCOPED_TRACE(c.name);
    // Starting from a value that no case expects exposes a lookup that returns true without
    // writing the colour.
    TAlphaColor color = 0x12345678;
    EXPECT_TRUE(ColorFromName(c.name, color));
    EXPECT_EQ(color, c.color);
  }
  TAlphaColor unchanged = 7;
  // A failed lookup returns false and leaves the caller's variable alone, so a caller can keep a
  // default in it. The bare prefix "cla" is no colour either.
  EXPECT_FALSE(ColorFromName("claNoSuchColour", unchanged));
  EXPECT_FALSE(ColorFromName("cla", unchanged));
  EXPECT_EQ(unchanged, 7u);

  EXPECT_EQ(ParseValue("x501F61F4").AsColor(), 0x501F61F4u);
  EXPECT_EQ(ParseValue("$C81F61F4").AsColor(), 0xC81F61F4u);
  // A negative number is taken as its 32-bit pattern: -16777216 is -0x1000000, which reads as
  // 0xFF000000, opaque black.
  EXPECT_EQ(ParseValue("-16777216").AsColor(), 0xFF000000u);
  EXPECT_THROW(ParseValue("xNOTHEX").AsColor(), EReadError);
  EXPECT_THROW(ParseValue("'claBlack'").AsColor(), EReadError);
  EXPECT_TRUE(ParseValue("true").AsBool());
  EXPECT_THROW(ParseValue("1").AsBool(), EReadError);
  // A float is accepted as an integer when it has no fraction. 7.5 is refused instead of rounded,
  // and 4294967296, which is 2 to the power of 32, is refused because it does not fit.
  EXPECT_EQ(ParseValue("7.0").AsInt(), 7);
  EXPECT_THROW(ParseValue("7.5").AsInt(), EReadError);
  EXPECT_THROW(ParseValue("4294967296").AsInt(), EReadError);
  EXPECT_THROW(ParseValue("'7'").AsFloat(), EReadError);
  EXPECT_THROW(ParseValue("'x'").AsIdent(), EReadError);
}

// Enumerations and sets are written by name, in any case, an older prefix
// allowed; cursors by number too; anything else is a read error.
TEST(PropertyTables, LayoutValuesOfEnumerationsAndSets) {
  // The tables are looked up on library classes, so this test does not need RegisterTestClasses.
  const TPropertyInfo& align =
      *TClassRegistry::Instance().Find("TControl")->Properties->Find("Align");
  const TPropertyInfo& cursor =
      *TClassRegistry::Instance().Find("TControl")->Properties->Find("Cursor");
  const TPropertyInfo& corners =
      *TClassRegistry::Instance().Find("TRectangle")->Properties->Find("Corners");
  auto read = [](const TPropertyInfo& p, const char* text) {
    // std::get throws if the property yields anything but an int, so these lines also check that
    // enumerations, cursors and sets are all passed on as ints.
    return std::get<int>(ReadPropertyValue(p, ParseValue(text)));
  };
  EXPECT_EQ(read(align, "client"), static_cast<int>(TAlignLayout::Client));
  EXPECT_EQ(read(align, "alClient"), static_cast<int>(TAlignLayout::Client));
  EXPECT_EQ(read(cursor, "crHandPoint"), crHandPoint);
  EXPECT_EQ(read(cursor, "-21"), -21);
  // The names of a set are combined as bits, in any order, and an empty pair of brackets gives 0.
  EXPECT_EQ(read(corners, "[TopLeft, bottomright]"),
            static_cast<int>(TCorners::TopLeft | TCorners::BottomRight));
  EXPECT_EQ(read(corners, "[]"), 0);
  struct TBad {
    const TPropertyInfo& property;
    const char* text;
    const char* message;
  };
  // A number is refused for an alignment although cursors take one, and a single corner still
  // needs its brackets. The messages name the offending word so that the author of a layout can
  // find it.
  const TBad bad[] = {{align, "Sideways", "unknown alignment 'Sideways'"},
                      {align, "3", "identifier"},
                      {corners, "TopLeft", "expected a set of corner"},
                      {corners, "[TopLeft, Middle]", "unknown corner 'Middle'"}};
  for (const TBad& b : bad) {
    SCOPED_TRACE(b.text);
    try {
      ReadPropertyValue(b.property, ParseValue(b.text));
      ADD_FAILURE() << "accepted";
    } catch (const EReadError& e) {
      EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
    }
  }
}

// ---------------------------------------------------------------- the registry

TEST(ClassRegistry, FindsClassesAndInheritedProperties) {
  RegisterTestClasses();
  auto& r = TClassRegistry::Instance();
  const TClassInfo* frame = r.Find("TFrame");
  ASSERT_NE(frame, nullptr);
  // Ancestry is asked by class name. A frame is a control but not a form, which is why
  // Margins.Left is found on it further down and Caption is not.
  EXPECT_TRUE(frame->InheritsFrom("TControl"));
  EXPECT_FALSE(frame->InheritsFrom("TCustomForm"));
  EXPECT_NE(frame->FindProperty("Margins.Left"), nullptr);  // from TControl
  EXPECT_NE(frame->FindProperty("TagString"), nullptr);     // from TComponent
  EXPECT_EQ(frame->FindProperty("Caption"), nullptr);
  // An unknown class gives a null pointer, not an exception; the reader turns that case into its
  // own "unknown class" error.
  EXPECT_EQ(r.Find("TNoSuch"), nullptr);

  // An application's own form class finds its nearest registered base.
  TTestForm form;
  const TClassInfo* info = r.InfoOf(form);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Name, "TForm");
  TTimer timer;
  EXPECT_EQ(r.InfoOf(timer)->Name, "TTimer");
}

// ---------------------------------------------------------------- reading

TEST(LayoutReader, ReadsIntoAFormWithFieldsEventsAndReferences) {
  RegisterTestClasses();
  // The log is shared by the whole process, so it is emptied right before the read whose calls are
  // compared below.
  LoadedLog().clear();
  TTestForm form;
  form.Read(R"(object frmTest: TTestForm
  Caption = '测试'
  ClientWidth = 400
  ClientHeight = 300
  BorderStyle = None
  Position = ScreenCenter
  object pnl: TReaderRecorder
    Align = Top
    Size.Height = 50
    Size.PlatformDefault = False
    object btn: TReaderRecorder
      Position.X = 10
      Cursor = crHandPoint
      Margins.Left = 2
      TagString = 'rect_SMBG_File'
      OnClick = btnClick
      OnMouseDown = btnDown
    end
    object : TControl
    end
  end
  object link: TReaderLink
    Target = late
  end
  object tmr: TTimer
    Interval = 100
    Enabled = False
    OnTimer = btnClick
  end
  object late: TReaderRecorder
  end
end
)");
  EXPECT_EQ(form.Name(), "frmTest");
  EXPECT_EQ(form.Caption(), "测试");
  EXPECT_EQ(form.ClientWidth(), 400);
  EXPECT_EQ(form.BorderStyle(), TFmxFormBorderStyle::None);

  // Creation order is the order written; z-order among siblings likewise.
  std::vector<std::string> names;
  // Components() lists what the form owns, including nested controls, the link and the timer. The
  // object without a name takes its place in the list with an empty name.
  for (TComponent* c : form.Components()) names.push_back(c->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"pnl", "btn", "", "link", "tmr", "late"}));
  ASSERT_NE(form.pnl, nullptr);
  ASSERT_EQ(form.pnl->ChildrenCount(), 2);
  EXPECT_EQ(form.pnl->Child(0), form.btn);
  EXPECT_EQ(form.pnl->Child(1), form.Components()[2]);
  // The form has six components but two children: btn and the unnamed control sit inside pnl, and
  // the link and the timer are not controls.
  ASSERT_EQ(form.ChildrenCount(), 2);
  EXPECT_EQ(form.Child(0), form.pnl);
  EXPECT_EQ(form.Child(1)->Name(), "late");

  // Fields bound by name; values set; alignment done once loading ended.
  EXPECT_EQ(form.btn, form.FindComponent("btn"));
  ASSERT_NE(form.tmr, nullptr);
  EXPECT_EQ(form.tmr->Interval(), 100);
  EXPECT_FALSE(form.tmr->Enabled());
  // The layout gives pnl a height but no width. The 400 comes from Align = Top, which spreads it
  // over the client width of the form.
  EXPECT_FLOAT_EQ(form.pnl->Width(), 400);
  EXPECT_FLOAT_EQ(form.pnl->Height(), 50);
  EXPECT_FLOAT_EQ(form.btn->Position().X(), 10);
  EXPECT_EQ(form.btn->Cursor(), crHandPoint);
  EXPECT_FLOAT_EQ(form.btn->Margins().Left(), 2);
  EXPECT_EQ(form.btn->TagString, "rect_SMBG_File");

  // Events bound to the form's methods and callable.
  EXPECT_EQ(form.btn->OnClick.Object(), &form);
  // The events are called directly, without mouse or clock. Both OnClick and OnTimer are bound to
  // btnClick, so the counter reaches 2.
  form.btn->OnClick(form.btn);
  form.tmr->OnTimer(form.tmr);
  EXPECT_EQ(form.clicks, 2);
  EXPECT_TRUE(static_cast<bool>(form.btn->OnMouseDown));

  // A reference to a component written later is resolved at the end.
  auto* link = static_cast<TReaderLink*>(form.FindComponent("link"));
  EXPECT_EQ(link->Target, form.FindComponent("late"));

  // Loaded once for each, in creation order, and nothing left loading.
  EXPECT_EQ(LoadedLog(), (std::vector<std::string>{"pnl", "btn", "late"}));
  EXPECT_FALSE(form.IsLoading());
  for (TComponent* c : form.Components()) EXPECT_FALSE(c->IsLoading()) << c->Name();
}

TEST(LayoutReader, ResizeIsHeldBackWhileLoadingAndDeliveredOnce) {
  TTestForm form;
  form.Read(R"(object frmTest: TTestForm
  object pnl: TControl
    Size.Width = 10
    Size.Height = 20
    OnResize = pnlResize
    Size.Width = 30
  end
end
)");
  // The layout changes the size three times and sets OnResize in between. The handler is still
  // called once, with the last width written, 30, and the height 20.
  ASSERT_EQ(form.resizes.size(), 1u);
  EXPECT_EQ(form.resizes[0], (TSizeF{30, 20}));
  EXPECT_FALSE(form.resizedWhileLoading[0]);
  // With loading over, a change of size is reported at once, which brings the count to 2.
  form.pnl->SetWidth(40);
  EXPECT_EQ(form.resizes.size(), 2u);
}

TEST(LayoutReader, InlineFrameGetsTheHostsEntriesAfterItsConstructor) {
  RegisterTestClasses();
  THostForm host;
  ReadComponent(host,
                ParseLayout(R"(object frmHost: THostForm
  ClientWidth = 860
  ClientHeight = 385
  object lay: TControl
    Size.Width = 860
    Size.Height = 385
    inline fra: TReaderFrame
      Size.Width = 860
      Size.Height = 385
      inherited inner: TControl
        Size.Width = 860
      end
      object extra: TControl
      end
    end
  end
end
)",
                            "host.fmx"),
                "host.fmx");
  TReaderFrame* fra = host.fra;
  ASSERT_NE(fra, nullptr);
  EXPECT_EQ(fra->Name(), "fra");
  // Owner and parent differ: the host's read created the frame, so the host owns it, while the
  // enclosing block 'lay' is its parent.
  EXPECT_EQ(fra->Owner(), &host);
  EXPECT_EQ(fra->Parent(), host.FindComponent("lay"));

  // The constructor saw the frame's own stored values, and no resize yet.
  EXPECT_FLOAT_EQ(fra->widthInConstructor, 1044);
  EXPECT_FLOAT_EQ(fra->innerWidthInConstructor, 1044);
  EXPECT_TRUE(fra->loadingInConstructor);
  EXPECT_EQ(fra->resizesInConstructor, 0);

  // One resize right after the constructor with the frame's own size, one at
  // the end of the host's read with the host's size.
  EXPECT_EQ(fra->resizeHeights, (std::vector<float>{579, 385}));

  // The host's entries win; the frame still owns its components.
  EXPECT_FLOAT_EQ(fra->Width(), 860);
  EXPECT_FLOAT_EQ(fra->Height(), 385);
  ASSERT_NE(fra->inner, nullptr);
  // 'inner' was created by the frame's own read and belongs to the frame. 'extra' was written in
  // the host's layout, so the host owns it although its parent is the frame, and the frame's
  // component count stays at 1.
  EXPECT_EQ(fra->inner->Owner(), fra);
  // An inherited entry changes the component the frame already has and does not create a second
  // one. The width goes from 1044 to 860.
  EXPECT_FLOAT_EQ(fra->inner->Width(), 860);
  EXPECT_EQ(fra->ComponentCount(), 1);
  TComponent* extra = host.FindComponent("extra");
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(static_cast<TControl*>(extra)->Parent(), fra);
  EXPECT_FALSE(fra->IsLoading());
  EXPECT_FALSE(fra->inner->IsLoading());
}

TEST(LayoutReader, AnErrorLeavesNothingBehind) {
  RegisterTestClasses();
  // Each bad part follows two components that were already created and bound.
  const std::string head =
      "object frmTest: TTestForm\n"
      "  object pnl: TControl\n"
      "    object btn: TControl\n"
      "    end\n"
      "  end\n";
  struct TCase {
    const char* bad;
    const char* where;
    const char* fragment;
  };
  const TCase cases[] = {
      {"  object x: TNoSuch\n  end\n", "test.fmx:6:3", "unknown class 'TNoSuch'"},
      {"  object x: TReaderFailing\n  end\n", "test.fmx:6:3",
       "creating TReaderFailing: out of handles"},
      {"  Colour = 3\n", "test.fmx:6:3", "unknown property 'Colour' of TTestForm"},
      {"  object c: TControl\n    Visible = 3\n  end\n", "test.fmx:7:5", "True or False"},
      {"  object c: TControl\n    Align = Sideways\n  end\n", "test.fmx:7:5", "Sideways"},
      {"  Tag = 'x'\n", "test.fmx:6:3", "expected an integer"},
      {"  object c: TControl\n    OnClick = nothere\n  end\n", "test.fmx:7:5",
       "unknown method 'nothere'"},
      {"  object c: TControl\n    OnClick = btnDown\n  end\n", "test.fmx:7:5",
       "does not fit the event OnClick"},
      {"  object tmr: TControl\n  end\n", "test.fmx:6:3", "field 'tmr'"},
      {"  object l: TReaderLink\n    Target = nobody\n  end\n", "test.fmx:7:5",
       "unresolved reference to 'nobody'"},
      {"  object l: TReaderLink\n    Target = tmr\n  end\n  object tmr: TTimer\n  end\n",
       "test.fmx:7:5", "does not fit Target"},
      {"  object btn: TControl\n  end\n", "test.fmx:6:3", "already exists"},
      {"  object c: TControl\n    inherited btn: TControl\n    end\n  end\n", "test.fmx:7:5",
       "outside an inline frame"},
      {"  inline f: TReaderFrame\n    inherited nothing: TControl\n    end\n  end\n",
       "test.fmx:7:5", "no component 'nothing'"},
      {"  inline f: TReaderFrame\n    inherited inner: TTimer\n    end\n  end\n", "test.fmx:7:5",
       "not a TTimer"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.bad);
    // A fresh form for each case, so that leftovers of one failure cannot hide or cause another.
    TTestForm form;
    ExpectReadError([&] { form.Read(head + c.bad + "end\n"); }, c.where, c.fragment);
    // Checks each trace the two good components could leave: ownership, the list of children, the
    // bound fields and the loading state.
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_EQ(form.ChildrenCount(), 0);
    EXPECT_EQ(form.pnl, nullptr);
    EXPECT_EQ(form.btn, nullptr);
    EXPECT_EQ(form.tmr, nullptr);
    EXPECT_FALSE(form.IsLoading());
  }
}

// A frame whose own layout is broken.
class TReaderBrokenFrame : public TFrame {
  FMX_CLASS(TReaderBrokenFrame, TFrame)
 public:
  explicit TReaderBrokenFrame(TComponent* owner) : TFrame(owner) {
    ReadComponent(*this,
                  ParseLayout("object f: TFrame\n  object c: TControl\n  end\n  Nope = 1\nend\n",
                              "broken.fmx"),
                  "broken.fmx");
  }
};

TEST(LayoutReader, ErrorsInAFramesOwnLayoutNameThatLayout) {
  RegisterTestClasses();
  // The frame's own layout is fine; a broken one inside a frame constructor
  // reports its own resource and takes the frame away.
  TClassRegistry::Instance().Register<TReaderBrokenFrame>();
  TTestForm form;
  // The error already is an EReadError with a place, so it passes through the host's read
  // unchanged. Compare TReaderFailing, whose foreign exception is reported at the place in the
  // host's layout.
  ExpectReadError(
      [&] { form.Read("object h: TTestForm\n  inline f: TReaderBrokenFrame\n  end\nend\n"); },
      "broken.fmx:4:3", "unknown property 'Nope'");
  EXPECT_EQ(form.ComponentCount(), 0);
}

TEST(LayoutReader, CreatesStyleTreesOwnedByTheGivenOwner) {
  const std::string text =
      "object : TControl\n"
      "  StyleName = 'buttonstyle'\n"
      "  object : TControl\n"
      "    StyleName = 'text'\n"
      "  end\n"
      "end\n";
  TComponent owner;
  TControl host;
  TComponent* top =
      CreateFromStored(ParseLayout(text, "s.style"), &owner, &host, nullptr, "s.style");
  ASSERT_NE(top, nullptr);
  // Both levels of the tree belong to the given owner. Nesting shows in the parents alone: host,
  // then the top object, then the inner one.
  EXPECT_EQ(owner.ComponentCount(), 2);
  EXPECT_EQ(top->Owner(), &owner);
  auto* look = static_cast<TControl*>(top);
  EXPECT_EQ(look->Parent(), &host);
  ASSERT_EQ(look->ChildrenCount(), 1);
  EXPECT_EQ(look->Child(0)->StyleName(), "text");
  EXPECT_EQ(look->Child(0)->Owner(), &owner);
  EXPECT_FALSE(look->IsLoading());

  // Without an owner the top object owns the rest.
  std::unique_ptr<TComponent> alone(
      CreateFromStored(ParseLayout(text, "s.style"), nullptr, nullptr, nullptr, "s.style"));
  // The count is 1 because the top object does not count itself. Whoever holds the returned
  // pointer has to delete it, and here the smart pointer does so.
  EXPECT_EQ(alone->ComponentCount(), 1);

  // A broken tree leaves neither objects nor children behind.
  const std::string broken =
      "object : TControl\n  object : TControl\n    OnClick = someClick\n  end\nend\n";
  ExpectReadError(
      [&] { CreateFromStored(ParseLayout(broken, "b.style"), &owner, &host, nullptr, "b.style"); },
      "b.style:3:5", "someClick");
  // The counts are those left by the first tree, 2 and 1. The failed call added nothing and did
  // not disturb what was there.
  EXPECT_EQ(owner.ComponentCount(), 2);
  EXPECT_EQ(host.ChildrenCount(), 1);
}

// Forms and frames read their layouts through the reader the registry
// installed; without one they say so instead of reading nothing.
TEST(LayoutReader, FramesReadThroughTheInstalledLayoutReader) {
  struct TRecordingReader : ILayoutReader {
    std::vector<std::string> read;
    void ReadResource(TComponent&, const std::string& path) override { read.push_back(path); }
  } recording;
  // The using declaration makes ReadLayout callable from the test.
  struct TLayoutFrame : TFrame {
    using TFrame::ReadLayout;
  } frame;
  // The installed reader is a local object, so it has to be replaced before this function ends.
  SetLayoutReader(&recording);
  frame.ReadLayout("layouts/a.fmx");
  SetLayoutReader(nullptr);
  EXPECT_THROW(frame.ReadLayout("layouts/b.fmx"), EFmxError);
  // Puts the regular reader back, since the setting is shared by the process and later tests may
  // read layouts through it.
  InstallLayoutReader();
  EXPECT_EQ(recording.read, std::vector<std::string>{"layouts/a.fmx"});
}

TEST(LayoutReader, MissingResourceIsAReadErrorNamingIt) {
  TTestForm form;
  try {
    ReadComponentResource(form, "layouts/none.fmx");
    // Ends the test if the call returns normally. An error of any other type is not caught here
    // and fails the test too.
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_NE(std::string(e.what()).find("layouts/none.fmx"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace fmx
