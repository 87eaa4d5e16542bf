// Styles: the container format, lookup order, restyles, styled settings, the
// form's background, style files from outside, triggers and animations, and
// the label and button built on them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "fmx/Bitmap.h"
#include "fmx/Form.h"
#include "fmx/Keys.h"
#include "fmx/LoadLimits.h"
#include "fmx/Platform.h"
#include "fmx/reader/Parser.h"
#include "fmx/reader/Reader.h"
#include "fmx/shapes/GlowEffect.h"
#include "fmx/shapes/Layout.h"
#include "fmx/shapes/Rectangle.h"
#include "fmx/shapes/Text.h"
#include "fmx/styles/Animation.h"
#include "fmx/styles/Button.h"
#include "fmx/styles/Label.h"
#include "fmx/styles/StyleBook.h"
#include "fmx/styles/StyleContainer.h"
#include "fmx/styles/StyleManager.h"
#include "support/TestEnvironment.h"

namespace fmx {
namespace {

namespace fs = std::filesystem;

// The tests read the shipped style files straight from the source tree, through a path the build
// passes in, so that tree must still be in place when the tests run.
const fs::path kSourceRoot = VELMORA_SOURCE_DIR;

// Binary mode keeps the bytes as they are on disk, which matters because a container's index gives
// sizes in bytes. A file that cannot be opened gives an empty string here, not an error.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the
// loader can open the finished file on the next line. Binary mode keeps '\n' one byte long on
// every platform, so sizes written into an index stay right.
void WriteText(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// A one-object look: `cls` with a StyleName and a few properties.
std::string Look(const std::string& cls, const std::string& props = "",
                 const std::string& kids = "") {
  // The pieces are only joined, so `props` and `kids` must bring their own indentation and final
  // newlines. Look("TRectangle", "  XRadius = 3\n") gives three lines: the object, the property
  // and the end.
  return "object : " + cls + "\n" + props + kids + "end\n";
}

// A label look whose text part has distinctive settings, marked by TagString.
std::string LabelLook(const std::string& tag, const std::string& textProps = "") {
  // The tests find the inner TText by its StyleName 'text', through FindStylePart. TagString sits
  // on the root, where a test reads it from StyleObject() to learn which container a look came
  // from. `textProps` goes inside the TText, so its lines need four spaces and a newline.
  return Look(
      "TLayout", "  TagString = '" + tag + "'\n",
      "  object : TText\n    StyleName = 'text'\n    Align = Client\n" + textProps + "  end\n");
}

std::shared_ptr<const TStyleContainer> Container(
    const std::vector<std::pair<std::string, std::string>>& entries) {
  // Going through Write and Read puts the test's looks through the same parser as a real file. A
  // mistake in a look therefore throws here, while the container is built, and not later when a
  // control asks for it.
  return TStyleContainer::Read(TStyleContainer::Write(entries), "test");
}

// Counts OnApplyStyleLookup calls and may act like a caption button's
// handler, which changes settings while the style is being applied.
class TLookupCounter : public TComponent {
 public:
  // Counts calls of Handler from whichever event it is attached to: the restyle tests attach it to
  // OnApplyStyleLookup, the keyboard test to OnClick.
  int calls = 0;
  // Must stay false unless the sender is a TLabel, because Handler casts without a check once this
  // is set.
  bool actLikeCaptionButton = false;
  void Handler(TObject* sender) {
    ++calls;
    if (!actLikeCaptionButton) return;
    auto* label = static_cast<TLabel*>(sender);
    // Family and Size are left out of the set, so the two setters below decide what is shown,
    // while font style and colour still come from the look being applied.
    label->SetStyledSettings(
        TStyledSettings::Of(TStyledSettings::Style | TStyledSettings::FontColor));
    label->TextSettings().SetFamily("Webdings");
    label->TextSettings().SetSize(16);
    // Makes the label square from its height: a label of 50 x 32 becomes 32 x 32. Running it again
    // changes nothing, so a restyle ends with the same size.
    label->SetWidth(label->Height());
    label->SetText("1");
  }
};

// Gives a test one form of 300 x 200, made on first use, and the built-in style as the starting
// point. The active style is shared by the whole process, so it is reset on both sides of a test.
// Controls and books made through the helpers belong to the form and go with it, so tests keep
// plain pointers and delete nothing.
class StyleTest : public ::testing::Test {
 protected:
  void SetUp() override { TStyleManager::ResetToDefault(); }
  void TearDown() override {
    // The form must go before the style is reset. A style change restyles open forms and runs
    // their OnApplyStyleLookup handlers, and the counters those handlers point to were locals of
    // the test body, which are gone by now.
    form_.reset();
    TStyleManager::ResetToDefault();
  }

  TForm& Form() {
    // The size is set once, when the form is made. The background test relies on these numbers
    // when it compares bounds and picks its pixels.
    if (!form_) {
      form_ = std::make_unique<TForm>();
      form_->SetClientSize(300, 200);
    }
    return *form_;
  }
  template <class T>
  T* Add(float x = 10, float y = 10) {
    // The form is both owner and parent: as owner it deletes the control, as parent it shows and
    // styles it. T needs a constructor that takes the owner.
    auto* c = new T(&Form());
    c->SetParent(&Form());
    c->Position().Set(x, y);
    return c;
  }
  // The book is owned by the form but not yet in use. It takes part in lookups only after the test
  // passes it to SetStyleBook.
  TStyleBook* Book(std::shared_ptr<const TStyleContainer> style) {
    auto* book = new TStyleBook(&Form());
    book->SetStyle(std::move(style));
    return book;
  }

  // Stays null until Form() is first called, so tests that need no form never create one.
  std::unique_ptr<TForm> form_;
};

// ====================================================================== container

TEST_F(StyleTest, ShippedStylesReadAndTheDarkBookListsItsEntriesInOrder) {
  // The comparison below covers order as well as content, so an entry added to, removed from or
  // moved within the dark book needs the same change at the same place in this list.
  const std::vector<std::string> darkOrder = {"switchstyle",
                                              "thumbbarstyle",
                                              "scrollbarvtrackstyle",
                                              "scrollbarhtrackstyle",
                                              "scrollbarleftbutton",
                                              "scrollbarrightbutton",
                                              "scrollbartopbutton",
                                              "scrollbarbottombutton",
                                              "hthumbstyle",
                                              "vthumbstyle",
                                              "trackstyle",
                                              "trackbarstyle",
                                              "scrollbarstyle",
                                              "smallscrollbarhtrackstyle",
                                              "smallscrollbarvtrackstyle",
                                              "smallscrollbarstyle",
                                              "scrollboxstyle",
                                              "framedscrollboxstyle",
                                              "backgroundstyle",
                                              "multiviewstyle",
                                              "panelstyle",
                                              "calloutpanelstyle",
                                              "calendarstyle",
                                              "calendarlabelstyle",
                                              "statusbarstyle",
                                              "toolbarstyle",
                                              "expandercheckboxstyle",
                                              "expanderstyle",
                                              "groupboxstyle",
                                              "imagecontrolstyle",
                                              "buttonstyle",
                                              "colorbuttonstyle",
                                              "circlebuttonstyle",
                                              "cornerbuttonstyle",
                                              "speedbuttonstyle",
                                              "arcdialstyle",
                                              "splitterstyle",
                                              "editstyle",
                                              "transparentbuttonstyle",
                                              "transparentcirclebuttonstyle",
                                              "spinboxstyle",
                                              "clearingeditstyle",
                                              "popupboxstyle",
                                              "memostyle",
                                              "numberboxstyle",
                                              "labelstyle",
                                              "valuelabelstyle",
                                              "listboxstyle",
                                              "listboxplainheader",
                                              "listboxfooter",
                                              "transparentlistboxstyle",
                                              "colorlistboxitemstyle",
                                              "listboxitemstyle",
                                              "tabitemstyle",
                                              "checkboxstyle",
                                              "radiobuttonstyle",
                                              "progressbarstyle",
                                              "sizegripstyle",
                                              "comboboxstyle",
                                              "comboeditstyle",
                                              "combopopupstyle",
                                              "expanderbuttonstyle",
                                              "treeviewstyle",
                                              "treeviewitemstyle",
                                              "treeviewexpanderbuttonstyle",
                                              "tabdotstyle",
                                              "tabcontrolstyle",
                                              "droptargetstyle",
                                              "textcellstyle",
                                              "checkcellstyle",
                                              "progresscellstyle",
                                              "popupcellstyle",
                                              "imagecellstyle",
                                              "headeritemstyle",
                                              "gridstyle",
                                              "menubarstyle",
                                              "menuviewstyle",
                                              "menubaritemstyle",
                                              "menuitemstyle",
                                              "menuseparatorstyle",
                                              "aniindicatorstyle",
                                              "timeeditstyle",
                                              "dateeditstyle",
                                              "spineditbutton"};
  auto dark = TStyleContainer::Read(ReadText(kSourceRoot / "resources/styles/dark.style"), "dark");
  EXPECT_EQ(dark->Names(), darkOrder);

  for (const char* file : {"resources/styles/blue.style", "resources/styles/warm.style",
                           "fmx/resources/default.style"}) {
    SCOPED_TRACE(file);
    // Read parses all the entries, not just the four looked up below, so a broken look anywhere in
    // one of these files throws here and fails the test.
    auto style = TStyleContainer::Read(ReadText(kSourceRoot / file), file);
    for (const char* name : {"backgroundstyle", "labelstyle", "buttonstyle", "checkboxstyle"})
      EXPECT_NE(style->Find(name), nullptr) << name;
  }
  // The built-in default is embedded and light.
  auto builtIn = TStyleManager::DefaultStyle();
  ASSERT_NE(builtIn->Find("backgroundstyle"), nullptr);
  // Every look of the book, and a few for controls the book leaves to it.
  EXPECT_GE(builtIn->Names().size(), darkOrder.size());
}

TEST_F(StyleTest, DarkBookKeepsItsTellingColours) {
  auto dark = TStyleContainer::Read(ReadText(kSourceRoot / "resources/styles/dark.style"), "dark");
  // Passed as the owner of the looks built below, so the test has no cleanup of its own. It has to
  // outlive the pointers taken from those looks.
  TComponent owner;
  auto* background =
      dynamic_cast<TRectangle*>(CreateStyleObject(*dark->Find("backgroundstyle"), &owner, "dark"));
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->Fill().Color(), 0xFF505050u);
  EXPECT_EQ(background->Stroke().Kind(), TBrushKind::None);
  EXPECT_FALSE(background->HitTest());

  TControl* label = CreateStyleObject(*dark->Find("labelstyle"), &owner, "dark");
  // The size of the child list is not checked separately; the test relies on the text part being
  // the first child of the look.
  ASSERT_TRUE(label && label->Is<TLayout>());
  auto* text = dynamic_cast<TText*>(label->Child(0));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->StyleName(), "text");
  EXPECT_EQ(text->TextSettings().FontColor(), 0xFFE0E0E0u);

  TControl* separator = CreateStyleObject(*dark->Find("menuseparatorstyle"), &owner, "dark");
  ASSERT_TRUE(separator && separator->Is<TLayout>());
  EXPECT_EQ(separator->Margins().Rect(), TRectF(1, 1, 1, 1));
  auto* line = dynamic_cast<TShape*>(separator->Child(0));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Stroke().Color(), TAlphaColors::Silver);
  // The rectangle reads left, top, right, bottom: the line is inset by 3 at both sides and 2 at
  // the top, with nothing at the bottom.
  EXPECT_EQ(line->Margins().Rect(), TRectF(3, 2, 3, 0));
}

TEST_F(StyleTest, WriterAndReaderAgree) {
  std::vector<std::pair<std::string, std::string>> entries = {
      {"labelstyle", LabelLook("a")}, {"Button.Style-2", Look("TRectangle", "  XRadius = 3\n")}};
  std::string file = TStyleContainer::Write(entries);
  auto style = TStyleContainer::Read(file, "test");
  file.assign(file.size(), '#');  // a file's bytes go; what was read from them stays
  ASSERT_EQ(style->Entries().size(), 2u);
  EXPECT_EQ(style->Entries()[1].Name, "Button.Style-2");
  // An entry keeps its source text byte for byte, without reformatting, so writing it again gives
  // the same entry.
  EXPECT_EQ(style->Entries()[1].Text, entries[1].second);
  // Comparing addresses shows that Find returns a pointer into Entries() and not a copy. Such a
  // pointer is good only as long as the container is alive.
  EXPECT_EQ(style->Find("BUTTON.STYLE-2"), &style->Entries()[1]);  // names ignore case
  EXPECT_EQ(style->Find("nothing"), nullptr);
}

// The program's own containers are checked whole by the test above; read
// from the program, an entry is parsed only when a control looks it up.
TEST_F(StyleTest, ShippedContainersParseAnEntryWhenItIsFirstUsed) {
  // Write packs the text without parsing it, which lets the test build a container with a broken
  // look: its XRadius has no value and its object no end.
  const std::string text = TStyleContainer::Write(
      {{"labelstyle", LabelLook("a")}, {"brokenstyle", "object : TRectangle\n  XRadius = \n"}});
  // Read refuses the whole container because of one bad entry, although labelstyle is fine. The
  // next line shows that ReadShipped puts off only the parsing of looks: a wrong signature still
  // fails at once.
  EXPECT_THROW(TStyleContainer::Read(text, "book"), EReadError);
  EXPECT_THROW(TStyleContainer::ReadShipped("FMX_STYLE 2.4\n", "book"), EReadError);

  auto shipped = TStyleContainer::ReadShipped(text, "book");
  ASSERT_NE(shipped->Find("labelstyle"), nullptr);
  // A null tree means the entry has not been parsed. CreateStyleObject below fills it in and it
  // then stays with the entry, so a second control using the same look needs no new parse.
  EXPECT_EQ(shipped->Find("labelstyle")->tree, nullptr);
  TComponent owner;
  EXPECT_NE(CreateStyleObject(*shipped->Find("labelstyle"), &owner, "book"), nullptr);
  EXPECT_NE(shipped->Find("labelstyle")->tree, nullptr);
  EXPECT_EQ(shipped->Find("brokenstyle")->tree, nullptr);
  // The broken look fails only now, when it is used. The container itself was read without an
  // error and its other entry worked.
  EXPECT_THROW(CreateStyleObject(*shipped->Find("brokenstyle"), &owner, "book"), EReadError);
}

// ====================================================================== lookup

TEST_F(StyleTest, LookupGoesBookThenApplicationStyleThenDefault) {
  auto bookStyle = Container({{"buttonstyle", LabelLook("book")}});
  auto appStyle = Container({{"buttonstyle", LabelLook("app")}, {"labelstyle", LabelLook("app")}});
  auto builtIn = TStyleManager::DefaultStyle();
  struct Case {
    const char* name;
    bool book;
    bool app;
    // The container that must answer, compared by pointer. Null means that no container has the
    // name.
    std::shared_ptr<const TStyleContainer> expected;
  };
  // The two containers overlap on purpose. With both active, buttonstyle is in both and the book
  // wins, labelstyle is only in the application style, and checkboxstyle is in neither and comes
  // from the default. "LabelStyle" shows that case is ignored on this path too.
  const Case cases[] = {
      {"buttonstyle", true, true, bookStyle}, {"labelstyle", true, true, appStyle},
      {"checkboxstyle", true, true, builtIn}, {"buttonstyle", false, true, appStyle},
      {"buttonstyle", false, false, builtIn}, {"LabelStyle", false, true, appStyle},
      {"nosuchstyle", true, true, nullptr},
  };
  // Made once and then attached or detached for each case, so a case depends only on its own two
  // flags and not on the order of the table.
  TStyleBook* book = Book(bookStyle);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.book ? " book" : "") + (c.app ? " app" : ""));
    Form().SetStyleBook(c.book ? book : nullptr);
    TStyleManager::SetStyle(c.app ? appStyle : nullptr);
    // Starts empty in each round and is filled with the container that owns the entry found.
    // Sharing ownership keeps that container alive while `entry` points into it; when nothing is
    // found it stays null.
    std::shared_ptr<const TStyleContainer> holder;
    const TStyleEntry* entry = FindStyleEntry(&Form(), c.name, holder);
    EXPECT_EQ(holder, c.expected);
    EXPECT_EQ(entry != nullptr, c.expected != nullptr);
  }
}

TEST_F(StyleTest, ControlTakesItsLookAsFirstChildAndFallsBackFromAnUnknownLookup) {
  Form().SetStyleBook(
      Book(Container({{"labelstyle", LabelLook("book")}, {"special", LabelLook("special")}})));
  TLabel* plain = Add<TLabel>();
  TLabel* special = Add<TLabel>();
  special->SetStyleLookup("special");
  TLabel* unknown = Add<TLabel>();
  unknown->SetStyleLookup("nosuchstyle");
  // This child is added while the label has no look yet, so it is the first child until the style
  // is applied. The last check of the test depends on that: the look must be put below it and not
  // appended.
  auto* child = new TRectangle(&Form());
  child->SetParent(plain);
  // Painting applies the styles on its way, so no separate EnsureStyled is needed before the looks
  // are inspected.
  Form().MakeScreenshot();

  EXPECT_EQ(plain->DefaultStyleLookupName(), "labelstyle");
  EXPECT_EQ(TButton().DefaultStyleLookupName(), "buttonstyle");
  // The unknown lookup expects the tag "book": with no entry called nosuchstyle, the label falls
  // back to its default name, labelstyle, which the book has.
  for (auto [label, tag] : {std::pair{plain, "book"}, {special, "special"}, {unknown, "book"}}) {
    SCOPED_TRACE(tag);
    ASSERT_TRUE(label->IsStyleApplied());
    auto* look = dynamic_cast<TControl*>(label->StyleObject());
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->TagString, tag);
    EXPECT_EQ(label->Child(0), look);
    EXPECT_EQ(look->Align(), TAlignLayout::Contents);
    // With hit testing off, the mouse reaches the control and not the look that covers it.
    EXPECT_FALSE(look->HitTest());
    EXPECT_TRUE(look->Locked());
    // The look owns its parts and the control deletes the look: a restyle
    // leaves nothing of the old look behind.
    EXPECT_EQ(look->Owner(), nullptr);
    EXPECT_EQ(label->ComponentCount(), 0);
    EXPECT_EQ(look->BoundsRect(), label->LocalRect());
    ASSERT_NE(label->FindStylePart<TText>("text"), nullptr);
    // The parts belong to the look's root, so deleting the root takes them along. A pointer from
    // FindStylePart must therefore not be kept across a restyle.
    EXPECT_EQ(label->FindStylePart<TText>("text")->Owner(), look);
  }
  EXPECT_EQ(plain->Child(1), child);  // the look goes below the control's own children
}

// ====================================================================== restyles

TEST_F(StyleTest, EveryRestyleRunsOnApplyStyleLookupAgain) {
  TLookupCounter counter;
  TLabel* label = Add<TLabel>();
  label->OnApplyStyleLookup = TNotifyEvent(&counter, &TLookupCounter::Handler);
  TStyleBook* book = Book(Container({{"labelstyle", LabelLook("book")}}));
  // Creating the label, setting its handler and making a book that is not attached apply no style.
  // The first application waits for EnsureStyled or a paint.
  EXPECT_EQ(counter.calls, 0);

  Form().EnsureStyled();
  EXPECT_EQ(counter.calls, 1);
  Form().EnsureStyled();  // already styled: nothing to do
  EXPECT_EQ(counter.calls, 1);

  // Taken before the book is attached, so the later check shows that a restyle also asks for a
  // repaint and does not just swap objects.
  long long invalidations = Form().InvalidateCount();
  Form().SetStyleBook(book);
  EXPECT_EQ(counter.calls, 2);
  EXPECT_GT(Form().InvalidateCount(), invalidations);
  Form().SetStyleBook(nullptr);
  EXPECT_EQ(counter.calls, 3);
  TStyleManager::SetStyle(Container({{"labelstyle", LabelLook("app")}}));
  EXPECT_EQ(counter.calls, 4);
  // The book was detached two steps earlier, so the application style is now the first place that
  // has labelstyle.
  EXPECT_EQ(dynamic_cast<TControl*>(label->StyleObject())->TagString, "app");
}

TEST_F(StyleTest, HandlerMayChangeSettingsWhileItsStyleIsApplied) {
  // The handler keeps the style's font colour but sets its own family and size.
  TLookupCounter counter;
  // Must be set before the first EnsureStyled, because the handler reads it on each call.
  counter.actLikeCaptionButton = true;
  Form().SetStyleBook(
      Book(Container({{"labelstyle", LabelLook("book",
                                               "    TextSettings.FontColor = xFFE0E0E0\n"
                                               "    TextSettings.Font.Family = 'Sans'\n")}})));
  TLabel* label = Add<TLabel>();
  label->SetSize(32, 32);
  // White differs from the look's E0E0E0. FontColor remains a styled setting in the handler, so
  // the look's colour must win over this one.
  label->TextSettings().SetFontColor(TAlphaColors::White);
  label->OnApplyStyleLookup = TNotifyEvent(&counter, &TLookupCounter::Handler);
  // Set before the style is applied, so that the handler has something to undo: it sets the width
  // back to the height, from 50 to 32.
  label->SetWidth(50);

  // The first round applies the style for the first time, the second rebuilds the look. The
  // results must be the same, so what the handler set has to survive the loss of the old look.
  for (int round = 0; round < 2; ++round) {
    if (round == 1) {
      Form().Restyle();
    } else {
      Form().EnsureStyled();
    }
    SCOPED_TRACE(round);
    const TTextSettings& shown = label->FindStylePart<TText>("text")->TextSettings();
    // The handler changed the family after the look was in place, so the change must have been
    // passed on to the text part straight away. Otherwise 'Sans' from the look would still show.
    EXPECT_EQ(shown.Font().Family, "Webdings");
    EXPECT_EQ(shown.Font().Size, 16);
    EXPECT_EQ(shown.FontColor(), 0xFFE0E0E0u);
    EXPECT_EQ(label->Width(), 32);
    EXPECT_EQ(label->FindStylePart<TText>("text")->Text(), "1");
  }
  // One call for each round: the setters used inside the handler must not start another style
  // application, which would call the handler again.
  EXPECT_EQ(counter.calls, 2);
}

TEST_F(StyleTest, StyledSettingsDecideWhichSettingsComeFromTheStyle) {
  Form().SetStyleBook(
      Book(Container({{"labelstyle", LabelLook("book",
                                               "    TextSettings.Font.Family = 'StyleFamily'\n"
                                               "    TextSettings.Font.Size = 9\n"
                                               "    TextSettings.Font.Style = [fsItalic]\n"
                                               "    TextSettings.FontColor = xFFE0E0E0\n"
                                               "    TextSettings.HorzAlign = Center\n")}})));
  TLabel* label = Add<TLabel>();
  // The label's own values all differ from the look's, so a shown value tells which side it came
  // from. Bold against italic does the same for the font style.
  label->TextSettings().SetFamily("OwnFamily");
  label->TextSettings().SetSize(20);
  label->TextSettings().SetStyle({.Bold = true});
  label->TextSettings().SetFontColor(TAlphaColors::Red);
  label->TextSettings().SetHorzAlign(TTextAlign::Trailing);
  Form().EnsureStyled();

  using S = TStyledSettings;
  struct Case {
    // A mask of TStyledSettings bits. A bit that is set takes the setting from the look, a clear
    // bit takes it from the label; 0 shows the label's own values throughout.
    unsigned styled;
    const char* family;
    float size;
    bool italic;
    TAlphaColor color;
    TTextAlign align;
  };
  // Horizontal alignment has no bit of its own and follows Other. So the last row shows Center
  // from the look while font and colour are the label's, and the third row, without Other, keeps
  // Trailing.
  const Case cases[] = {
      {S::Family | S::Size | S::Style | S::FontColor | S::Other, "StyleFamily", 9, true, 0xFFE0E0E0,
       TTextAlign::Center},
      {0, "OwnFamily", 20, false, TAlphaColors::Red, TTextAlign::Trailing},
      {S::Family | S::Size | S::Style, "StyleFamily", 9, true, TAlphaColors::Red,
       TTextAlign::Trailing},
      {S::Style | S::FontColor, "OwnFamily", 20, true, 0xFFE0E0E0, TTextAlign::Trailing},
      {S::Other, "OwnFamily", 20, false, TAlphaColors::Red, TTextAlign::Center},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.styled);
    // Changing the set updates the text part of the existing look at once. The cases run one after
    // another on the same label without a restyle.
    label->SetStyledSettings(S::Of(c.styled));
    const TTextSettings& shown = label->FindStylePart<TText>("text")->TextSettings();
    EXPECT_EQ(shown.Font().Family, c.family);
    EXPECT_EQ(shown.Font().Size, c.size);
    EXPECT_EQ(shown.Font().Style.Italic, c.italic);
    // The look is italic and not bold, the label bold and not italic. Exactly one of them holds,
    // since the font style is taken whole from one side and not merged.
    EXPECT_EQ(shown.Font().Style.Bold, !c.italic);
    EXPECT_EQ(shown.FontColor(), c.color);
    EXPECT_EQ(shown.HorzAlign(), c.align);
  }
  // The control's own settings show at once, where they are not styled.
  label->SetStyledSettings(S::Of(S::Family));
  label->TextSettings().SetFontColor(TAlphaColors::Gold);
  EXPECT_EQ(label->FindStylePart<TText>("text")->TextSettings().FontColor(), TAlphaColors::Gold);
  label->TextSettings().SetFamily("Other");
  // The label accepts "Other" as its own family, but Family is still styled, so the resulting
  // settings go on giving the look's family.
  EXPECT_EQ(label->ResultingTextSettings().Font().Family, "StyleFamily");
}

// ====================================================================== background

TEST_F(StyleTest, BackgroundObjectIsTheFormsFirstChildFromTheFirstPaintOn) {
  auto* layout = new TLayout(&Form());
  layout->SetParent(&Form());
  layout->SetAlign(TAlignLayout::Contents);
  // Attaching a child does not create the background, so until the first paint the layout really
  // is child 0. The background then has to be put in front of a child that is already there.
  EXPECT_EQ(Form().BackgroundObject(), nullptr);
  EXPECT_EQ(Form().Child(0), layout);

  Form().SetStyleBook(
      Book(TStyleContainer::Read(ReadText(kSourceRoot / "resources/styles/dark.style"), "dark")));
  // This paint creates the background. The layout lies on top of it but draws nothing, so the
  // middle pixel shows the dark book's plain fill.
  TBitmap shot = Form().MakeScreenshot();
  TControl* background = Form().BackgroundObject();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(Form().Child(0), background);
  EXPECT_EQ(background->Align(), TAlignLayout::Contents);
  EXPECT_FALSE(background->HitTest());
  EXPECT_EQ(background->BoundsRect(), TRectF(0, 0, 300, 200));
  EXPECT_EQ(shot.Pixel(150, 100), 0xFF505050u);

  // A restyle rebuilds it from the new style and keeps it first; a new
  // client size stretches it.
  Form().SetStyleBook(nullptr);
  Form().SetClientSize(400, 250);
  shot = Form().MakeScreenshot();
  ASSERT_NE(Form().BackgroundObject(), nullptr);
  EXPECT_EQ(Form().Child(0), Form().BackgroundObject());
  EXPECT_EQ(Form().BackgroundObject()->BoundsRect(), TRectF(0, 0, 400, 250));
  // The point (390, 240) lies outside the old 300 x 200 area, so it can show the light colour only
  // if the new background was stretched to 400 x 250.
  EXPECT_NE(shot.Pixel(390, 240), 0xFF505050u);
  // Colours are ARGB, so shifting by 16 and masking gives the red channel. Asking for more than
  // 0xC0 leaves the exact shade of the default style open.
  EXPECT_GT((shot.Pixel(390, 240) >> 16) & 0xFF, 0xC0u);  // the default style is light
}

// ====================================================================== style files

class StyleFileTest : public StyleTest {
 protected:
  void SetUp() override {
    StyleTest::SetUp();
    // The process id in the name keeps test processes that run at the same time from writing into
    // each other's folder.
    dir_ = fs::temp_directory_path() / ("velmora-styles-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    // One test takes all permissions from this file, and they are given back before the folder is
    // removed. The calls take an error code because in the other tests the file does not exist,
    // and a throw here would skip the rest of the cleanup.
    fs::permissions(dir_ / "unreadable.style", fs::perms::owner_all, ec);
    fs::remove_all(dir_, ec);
    StyleTest::TearDown();
  }
  fs::path dir_;
};

TEST_F(StyleFileTest, LoadingAStyleFileRestylesEveryForm) {
  TLabel* label = Add<TLabel>();
  // A form outside the fixture, alive until the end of the test body. Its label shows that a new
  // style reaches every open form and not just one.
  TForm second;
  auto* other = new TLabel(&second);
  other->SetParent(&second);
  Form().EnsureStyled();
  second.EnsureStyled();

  fs::path file = dir_ / "mine.style";
  WriteText(file, TStyleContainer::Write({{"labelstyle", LabelLook("file")}}));
  // Neither form has a style book, so the application style loaded here is the first place their
  // labels look. The swap happens within the call; no paint or EnsureStyled is needed before the
  // checks.
  EXPECT_NO_THROW(TStyleManager::SetStyleFromFile(file.string()));
  EXPECT_FALSE(TStyleManager::IsDefaultActive());
  EXPECT_EQ(dynamic_cast<TControl*>(label->StyleObject())->TagString, "file");
  EXPECT_EQ(dynamic_cast<TControl*>(other->StyleObject())->TagString, "file");
  // Entries a file lacks come from the built-in default.
  EXPECT_NE(Form().BackgroundObject(), nullptr);
}

TEST_F(StyleFileTest, BadFilesRaiseTheLoadErrorAndChangeNothing) {
  const std::string good = LabelLook("good");
  const std::string goodFile = TStyleContainer::Write({{"labelstyle", good}});
  // A blank line ends the index, and adding 2 steps over both newlines. The part before this
  // offset is a valid signature and index, which lets the noise case fail on its contents alone.
  const size_t goodIndexEnd = goodFile.find("\n\n") + 2;
  std::string deep;
  // Far deeper than the loader's nesting limit of 256, so the reader must stop early with an error
  // and not recurse through all 5000 levels.
  for (int i = 0; i < 5000; ++i) deep += "object : TLayout\n";
  for (int i = 0; i < 5000; ++i) deep += "end\n";
  // A fixed seed gives the same noise in every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string noise(4096, '\0');
  for (char& ch : noise) ch = static_cast<char>(random());

  struct Case {
    const char* name;
    std::string content;
  };
  // The index counts bytes, and `good` is 107 bytes long. Saying 106 leaves one byte over, saying
  // 108 asks for one too many. The huge size does not fit into 32 bits. The duplicate differs only
  // in case, which names ignore. The text in the UTF-8 case starts a two-byte character but goes
  // on with a plain '('. Noise after the header is cut to the length of `good`, so the sizes agree
  // and only the look is bad.
  const std::vector<Case> cases = {
      {"signature.style", "FMX_STYLE 2.4\nlabelstyle 1\n\nx"},
      {"no-signature.style", goodFile.substr(goodFile.find('\n') + 1)},
      {"truncated-index.style", "FMX_STYLE 2.5\nlabelstyle 12"},
      {"index-syntax.style", "FMX_STYLE 2.5\nlabelstyle twelve\n\n" + good},
      {"size-short.style",
       "FMX_STYLE 2.5\nlabelstyle " + std::to_string(good.size() - 1) + "\n\n" + good},
      {"size-long.style",
       "FMX_STYLE 2.5\nlabelstyle " + std::to_string(good.size() + 1) + "\n\n" + good},
      {"size-huge.style", "FMX_STYLE 2.5\nlabelstyle 99999999999\n\n" + good},
      {"duplicate.style", TStyleContainer::Write({{"labelstyle", good}, {"LabelStyle", good}})},
      {"bad-name.style", TStyleContainer::Write({{"label/style", good}})},
      {"no-entries.style", "FMX_STYLE 2.5\n\n"},
      {"unknown-class.style", TStyleContainer::Write({{"labelstyle", Look("TNoSuchClass")}})},
      {"unknown-property.style",
       TStyleContainer::Write({{"labelstyle", Look("TLayout", "  Colour = 1\n")}})},
      {"bad-value.style",
       TStyleContainer::Write({{"labelstyle", Look("TLayout", "  Opacity = 'high'\n")}})},
      {"form-inside.style", TStyleContainer::Write({{"labelstyle", Look("TForm")}})},
      {"not-a-control.style", TStyleContainer::Write({{"labelstyle", Look("TGlowEffect")}})},
      {"event.style",
       TStyleContainer::Write({{"labelstyle", Look("TLayout", "  OnClick = btn1Click\n")}})},
      {"deep.style", TStyleContainer::Write({{"labelstyle", deep}})},
      {"utf8.style",
       TStyleContainer::Write({{"labelstyle", Look("TText", "  Text = '\xC3\x28'\n")}})},
      {"noise.style", noise},
      {"noise-after-header.style", goodFile.substr(0, goodIndexEnd) + noise.substr(0, good.size())},
      {"empty.style", ""},
  };

  // A known application style and a styled form to compare against.
  TStyleManager::SetStyle(Container({{"labelstyle", LabelLook("before")}}));
  TLookupCounter counter;
  TLabel* label = Add<TLabel>();
  label->OnApplyStyleLookup = TNotifyEvent(&counter, &TLookupCounter::Handler);
  Form().EnsureStyled();
  // Style, look and background are remembered as pointers, so the checks below notice even a
  // rebuild that gives equal objects. A load that fails must leave these very ones in place.
  const auto style = TStyleManager::ActiveStyle();
  TFmxObject* look = label->StyleObject();
  TControl* background = Form().BackgroundObject();

  std::vector<fs::path> files;
  for (const Case& c : cases) {
    files.push_back(dir_ / c.name);
    WriteText(files.back(), c.content);
  }
  // Never created, so this one fails because the file does not exist. The entry after it is a
  // folder with a style file's name.
  files.push_back(dir_ / "missing.style");
  files.push_back(dir_ / "folder.style");
  fs::create_directories(files.back());
  files.push_back(dir_ / "huge.style");  // sparse: takes no disk space
  { std::ofstream(files.back()) << ""; }
  // Makes the file 300 MiB long without writing its contents. resize_file needs an existing file,
  // which is why an empty one is created first.
  fs::resize_file(files.back(), 300u << 20);
#ifdef _WIN32
  // Windows' devices, which answer to these names in every folder.
  for (const char* device : {"NUL", "CON", "COM1"}) files.push_back(device);
  files.push_back(dir_ / "con.style");
#else
  // Root can read a file whatever its permissions, so as root the load would succeed and this case
  // is left out.
  if (::geteuid() != 0) {
    files.push_back(dir_ / "unreadable.style");
    // The contents are valid, so the permissions are the one thing that can make this load fail.
    WriteText(files.back(), goodFile);
    fs::permissions(files.back(), fs::perms::none);
  }
#endif

  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    try {
      TStyleManager::SetStyleFromFile(file.string());
      ADD_FAILURE() << "no error";
    } catch (const EStyleError& e) {
      // One line: the file named once, then the reason.
      const std::string what = e.what();
      // Searching backwards from position 0 can match only at the very start, so this is a test
      // for the prefix.
      EXPECT_EQ(what.rfind("Cannot load style from file " + file.string() + ": ", 0), 0u) << what;
      EXPECT_EQ(what.find(file.string(), 1), what.find(file.string())) << what;
      EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
    EXPECT_EQ(TStyleManager::ActiveStyle(), style);
    EXPECT_EQ(label->StyleObject(), look);
    EXPECT_EQ(Form().BackgroundObject(), background);
    // The single call comes from the EnsureStyled before the loop. A failed load must not restyle
    // the form, not even with the old style.
    EXPECT_EQ(counter.calls, 1);
  }
}

// The message names the file as the system writes paths: a dialog on
// Windows answers with forward slashes, the message shows backslashes;
// elsewhere a backslash is part of a file's name and stays.
TEST_F(StyleFileTest, TheMessageWritesThePathAsTheSystemDoes) {
  const std::string dir = dir_.generic_string();  // forward slashes everywhere
#ifdef _WIN32
  std::string shownDir = dir;
  std::replace(shownDir.begin(), shownDir.end(), '/', '\\');
  const struct {
    std::string path, shown, reason;
  } cases[] = {
      {dir + "/styles/CON", shownDir + "\\styles\\CON", "it is not a regular file"},
      {dir + "/missing.style", shownDir + "\\missing.style", "it does not exist"},
      {dir + "\\mixed/missing.style", shownDir + "\\mixed\\missing.style", "it does not exist"},
  };
#else
  // Here the path must come back unchanged. The first name holds a real backslash, which is no
  // separator on these systems; the second holds bytes that are not valid UTF-8 and still have to
  // reach the message intact.
  const struct {
    std::string path, shown, reason;
  } cases[] = {
      {dir + "/back\\slash.style", dir + "/back\\slash.style", "it does not exist"},
      {dir + "/\xFF\xFE.style", dir + "/\xFF\xFE.style", "it does not exist"},
  };
#endif
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      TStyleManager::SetStyleFromFile(c.path);
      ADD_FAILURE() << "no error";
    } catch (const EStyleError& e) {
      // Compares the whole message, so the path's spelling, the separator and the reason are all
      // fixed here.
      EXPECT_EQ(std::string(e.what()), "Cannot load style from file " + c.shown + ": " + c.reason);
    }
  }
}

// A PNG header that claims `width` x `height` pixels (its pixels never follow).
std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
  // PNG stores a CRC with each chunk. It has to be right here, so that a decoder gets as far as
  // the claimed size and does not stop at a damaged chunk.
  auto crc32 = [](const std::string& bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
      c ^= b;
      // Handles one bit per step. `0u - (c & 1u)` is all ones when the lowest bit is set and zero
      // otherwise, so the polynomial is mixed in only for a set bit, without a branch.
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
  };
  // PNG writes its numbers with the highest byte first: 9000 is 0x2328 and becomes the bytes 00 00
  // 23 28.
  auto be32 = [](std::uint32_t v) {
    return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  };
  auto chunk = [&](const std::string& type, const std::string& data) {
    // The length counts the data alone, while the CRC covers the type and the data. An empty chunk
    // such as IEND therefore still has a CRC over its type.
    return be32(static_cast<std::uint32_t>(data.size())) + type + data + be32(crc32(type + data));
  };
  // The byte strings are given their lengths because some contain zero bytes, where a plain C
  // string would end. The IHDR data must come to 13 bytes: 4 for the width, 4 for the height and 5
  // more.
  return std::string("\x89PNG\r\n\x1A\n", 8) +
         chunk("IHDR", be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5)) +
         chunk("IDAT", std::string("\x78\x9C\x03\x00\x00\x00\x00\x01", 8)) + chunk("IEND", "");
}

// Writes bytes as the digit pairs that a stored picture has between braces: 0x89 becomes "89".
// Looping over unsigned char matters, since a signed value of 0x80 or more would give a negative
// index.
std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// Every bound on a load stops it with an error that names the bound, says
// where in the file it was met and names the file once.
TEST_F(StyleFileTest, EveryLimitNamesItself) {
  auto flat = [](std::size_t objects) {
    std::string kids;
    for (std::size_t i = 1; i < objects; ++i) kids += "  object : TLayout\n  end\n";
    return Look("TLayout", "", kids);
  };
  std::vector<std::pair<std::string, std::string>> manyEntries;
  // The `<=` makes one entry more than allowed: 4097 against a limit of 4096. The number in the
  // name keeps the entries from failing as duplicates first.
  for (std::size_t i = 0; i <= TLoadLimits::Entries; ++i)
    manyEntries.emplace_back(std::string("e").append(std::to_string(i)), LabelLook("x"));
  std::vector<std::pair<std::string, std::string>> manyObjects;
  // The limits are 100000 objects in a style and 1000 in a look, so this makes 101 full looks. The
  // looks e0 to e99 use up the total exactly, and the very first object of e100 goes over it,
  // without any look breaking its own limit.
  for (std::size_t i = 0; i <= TLoadLimits::Objects / TLoadLimits::ObjectsPerLook; ++i)
    manyObjects.emplace_back(std::string("e").append(std::to_string(i)),
                             flat(TLoadLimits::ObjectsPerLook));
  std::string deep;
  for (int i = 0; i <= TLoadLimits::Depth; ++i) deep += "object : TLayout\n";
  for (int i = 0; i <= TLoadLimits::Depth; ++i) deep += "end\n";

  struct Case {
    const char* name;
    std::string content;
    // The pictures break different halves of one limit. 9000 x 100 is too wide, though it has just
    // 900000 pixels; 8192 x 4096 fits on both sides but has 33554432 pixels, twice what is
    // allowed.
    std::string reason;  // what follows the file name
  };
  // The columns point at where the value starts: in `  Text = '` the quote is column 10, in `
  // Bitmap = {` the brace is column 12. The joined text reaches the limit exactly with its two
  // halves, so the final 'x' is at fault; the quotes and plus signs before it add up to column
  // TextBytes + 20. Two hex digits make a byte, so 2 * BinaryBytes + 2 digits are one byte too
  // many.
  const std::vector<Case> cases = {
      {"entries", TStyleContainer::Write(manyEntries), "more entries than the limit of 4096"},
      {"look", TStyleContainer::Write({{"labelstyle", flat(TLoadLimits::ObjectsPerLook + 1)}}),
       "entry 'labelstyle', line 2000, column 3: the look holds more objects than the limit of "
       "1000"},
      {"objects", TStyleContainer::Write(manyObjects),
       "entry 'e100', line 1, column 1: the style holds more objects than the limit of 100000"},
      {"depth", TStyleContainer::Write({{"labelstyle", deep}}),
       "entry 'labelstyle', line 257, column 1: blocks nested deeper than the limit of 256 levels"},
      {"text",
       TStyleContainer::Write(
           {{"labelstyle",
             Look("TText", "  Text = '" + std::string(TLoadLimits::TextBytes + 1, 'x') + "'\n")}}),
       "entry 'labelstyle', line 2, column 10: a string longer than the limit of 1 MiB"},
      {"joined text",
       TStyleContainer::Write(
           {{"labelstyle",
             Look("TText", "  Text = '" + std::string(TLoadLimits::TextBytes / 2, 'x') + "' + '" +
                               std::string(TLoadLimits::TextBytes / 2, 'x') + "' + 'x'\n")}}),
       "entry 'labelstyle', line 2, column " + std::to_string(TLoadLimits::TextBytes + 20) +
           ": a string longer than the limit of 1 MiB"},
      {"binary",
       TStyleContainer::Write(
           {{"labelstyle",
             Look("TImage",
                  "  Bitmap = {" + std::string(2 * TLoadLimits::BinaryBytes + 2, 'A') + "}\n")}}),
       "entry 'labelstyle', line 2, column 12: binary data larger than the limit of 8 MiB"},
      {"picture",
       TStyleContainer::Write(
           {{"labelstyle", Look("TImage", "  Bitmap = {" + Hex(PngClaiming(9000, 100)) + "}\n")}}),
       "entry 'labelstyle', line 2, column 3: Bitmap: Cannot load picture stored picture: 9000 x "
       "100 pixels, larger than the limit of 8192 x 8192 and 16777216 pixels"},
      {"picture pixels",
       TStyleContainer::Write(
           {{"labelstyle", Look("TImage", "  Bitmap = {" + Hex(PngClaiming(8192, 4096)) + "}\n")}}),
       "entry 'labelstyle', line 2, column 3: Bitmap: Cannot load picture stored picture: 8192 x "
       "4096 pixels, larger than the limit of 8192 x 8192 and 16777216 pixels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir_ / "limit.style";
    // The same file is overwritten for each case, so the file name in the expected message does
    // not change.
    WriteText(file, c.content);
    try {
      TStyleManager::SetStyleFromFile(file.string());
      ADD_FAILURE() << "no error";
    } catch (const EStyleError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Cannot load style from file " + file.string() + ": " + c.reason);
    }
  }

  // The time a load may take, here none at all.
  const fs::path file = dir_ / "good.style";
  WriteText(file, TStyleContainer::Write({{"labelstyle", LabelLook("good")}}));
  {
    // The limit holds while this object lives, hence the inner block. With no time at all, the
    // load already stops at the first object of the first entry.
    TLoadTimeScope none(std::chrono::milliseconds(0));
    try {
      TStyleManager::SetStyleFromFile(file.string());
      ADD_FAILURE() << "no error";
    } catch (const EStyleError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot load style from file " + file.string() +
                                           ": entry 'labelstyle', line 1, column 1: loading took "
                                           "longer than the limit of 0 ms");
    }
  }
  // The same file loads once the scope has ended. That shows both that its contents were good and
  // that the usual time limit is back.
  EXPECT_NO_THROW(TStyleManager::SetStyleFromFile(file.string()));
}

// ====================================================================== animations

TEST_F(StyleTest, AnimationsRunOnTheSharedTicker) {
  struct Case {
    const char* what;
    // Seconds to wait before the first change, with the clock of the test running on. At 0.5 s the
    // value is still untouched after 400 ms, and the animation counts as running while it waits;
    // by 800 ms both the wait and the 200 ms run are over.
    float delay;
    // The way back takes as long as the way there, so one round needs 400 ms. After 600 ms it has
    // ended at the start value.
    bool autoReverse;
    bool loop;
    // Swaps the two ends: the run goes from 20 down to 10 and stops there.
    bool inverse;
    // Time on the simulated clock, given to Advance; the test does not really wait.
    int advanceMs;
    // The opacity in per cent, compared to within one point. 96 ms are six frames and 0.48 of the
    // duration, which gives 10 + 0.48 * 10 = 14.8. The looping case is 192 ms into its fifth
    // round, at about 19.6.
    float expected;
    bool running;
  };
  // From 10 to 20 (per cent) in 0.2 s; frames every 16 ms, so 1000 ms is 992 ms of frames.
  const Case cases[] = {
      {"halfway", 0, false, false, false, 96, 14.8f, true},
      {"done", 0, false, false, false, 400, 20, false},
      {"inverse", 0, false, false, true, 400, 10, false},
      {"waiting for its delay", 0.5f, false, false, false, 400, 100, true},  // untouched
      {"after its delay", 0.5f, false, false, false, 800, 20, false},
      {"there and back", 0, true, false, false, 600, 10, false},
      {"looping", 0, false, true, false, 1000, 10 + 10 * (992 % 200) / 200.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new target for each case, declared inside the loop so that it takes its animation along at
    // the end of the round. Two cases are still running at that point, which gives the count after
    // the loop something to prove.
    TLayout target;
    auto* a = new TFloatAnimation(&target);
    a->SetParent(&target);
    a->SetPropertyName("Opacity");
    a->SetStartValue(0.10f);
    a->SetStopValue(0.20f);
    a->SetDuration(0.2f);
    a->SetDelay(c.delay);
    a->SetAutoReverse(c.autoReverse);
    a->SetLoop(c.loop);
    a->SetInverse(c.inverse);
    // Started last, once values, duration, delay and flags are all set.
    a->Start();
    test::Timers().Advance(c.advanceMs);
    EXPECT_NEAR(target.Opacity() * 100, c.expected, 1.0f);
    EXPECT_EQ(a->Running(), c.running);
  }
  EXPECT_EQ(TAnimation::RunningCount(), 0);  // destroyed ones leave the ticker
  // The four channels are mixed one by one, alpha included. Half of 0xFF is 127.5 and rounds up to
  // 0x80, 0x80 gives 0x40 and 0x40 gives 0x20.
  EXPECT_EQ(InterpolateColor(0xFF000000, 0x00FF8040, 0.5f), 0x80804020u);
}

TEST_F(StyleTest, ButtonLookFollowsHoverPressAndFocus) {
  Form().SetStyleBook(
      Book(TStyleContainer::Read(ReadText(kSourceRoot / "resources/styles/dark.style"), "dark")));
  TButton* button = Add<TButton>(50, 50);
  TButton* other = Add<TButton>(50, 120);
  Form().EnsureStyled();
  auto* highlight = button->FindStylePart<TRectangle>("highlight");
  auto* background = button->FindStylePart<TRectangle>("background");
  ASSERT_TRUE(highlight && background);
  EXPECT_EQ(background->XRadius(), 3);
  EXPECT_EQ(background->Stroke().Color(), 0xFF222222u);
  // An assertion that ends the test, because the next lines index both points.
  ASSERT_EQ(background->Fill().Gradient().Points.size(), 2u);
  EXPECT_EQ(background->Fill().Gradient().Points[0].Color, 0xFF505050u);
  EXPECT_EQ(background->Fill().Gradient().Points[1].Color, 0xFF303030u);
  TGlowEffect* glow = nullptr;
  // The glow is found by its type among the direct children of the look, unlike the two
  // rectangles, which are found by name.
  for (TFmxObject* o : button->StyleObject()->Children()) {
    if (auto* g = dynamic_cast<TGlowEffect*>(o)) glow = g;
  }
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->GlowColor(), 0xFFF69E2Du);

  // The highlight changes through an animation, so its final colour can be read only after time
  // has passed. Half a second on the simulated clock is enough for it to finish.
  auto settle = [] { test::Timers().Advance(500); };
  EXPECT_EQ(AlphaOf(highlight->Fill().Color()), 0);
  EXPECT_FALSE(glow->Enabled());
  // The button's corner is at (50, 50), so this point is inside it, while (5, 5) further down is
  // outside both buttons.
  Form().MouseMove({}, 60, 60);
  settle();
  EXPECT_EQ(highlight->Fill().Color(), 0xFF707070u);
  Form().MouseDown(TMouseButton::mbLeft, {}, 60, 60);
  settle();
  EXPECT_EQ(highlight->Fill().Color(), 0xFF404040u);
  // The press also gave the button the focus, and that is what the glow shows. It is not a sign of
  // the press itself.
  EXPECT_TRUE(glow->Enabled());
  Form().MouseUp(TMouseButton::mbLeft, {}, 60, 60);
  settle();
  // After the release the mouse is still over the button, so the highlight goes back to the hover
  // colour and not to transparent.
  EXPECT_EQ(highlight->Fill().Color(), 0xFF707070u);
  Form().MouseMove({}, 5, 5);
  settle();
  EXPECT_EQ(AlphaOf(highlight->Fill().Color()), 0);
  // A restyle while focused gives the new look its glow at once.
  auto lookGlow = [&]() -> TGlowEffect* {
    // Searches again on each call. The restyle below deletes the old look, so `glow`, `highlight`
    // and `background` from above must not be used after it.
    for (TFmxObject* o : button->StyleObject()->Children())
      if (auto* g = dynamic_cast<TGlowEffect*>(o)) return g;
    return nullptr;
  };
  Form().Restyle();
  ASSERT_NE(lookGlow(), nullptr);
  EXPECT_TRUE(lookGlow()->Enabled());
  other->SetFocus();
  // Read without settle(): the glow goes off together with the focus, while the highlight needs
  // time to fade.
  EXPECT_FALSE(lookGlow()->Enabled());
}

// A focus change repaints where a look shows it (the button's glow, by its
// trigger) and nowhere else: controls with no focus look stay as painted.
TEST_F(StyleTest, AFocusChangeRepaintsOnlyWhereALookShowsIt) {
  Form().SetStyleBook(
      Book(TStyleContainer::Read(ReadText(kSourceRoot / "resources/styles/dark.style"), "dark")));
  auto focusable = [&](float y) {
    TRectangle* r = Add<TRectangle>(200, y);
    r->SetCanFocus(true);
    return r;
  };
  TRectangle* first = focusable(10);
  TRectangle* second = focusable(80);
  TButton* button = Add<TButton>(20, 20);
  Form().EnsureStyled();
  first->SetFocus();
  // Taking the area also clears it, so what is collected from here on belongs to the focus changes
  // alone.
  Form().TakeInvalidatedArea();
  const long long before = Form().InvalidateCount();

  second->SetFocus();
  // Neither rectangle has a look that shows focus, so moving the focus between them must not ask
  // for a single repaint.
  EXPECT_EQ(Form().InvalidateCount(), before);

  button->SetFocus();
  const TRectF asked = Form().TakeInvalidatedArea();
  const TRectF shown = button->AbsoluteRect();
  // Asks only that the area covers the button, not that it equals it, because a glow may reach
  // beyond the button's edges.
  EXPECT_TRUE(asked.Left <= shown.Left && asked.Top <= shown.Top && asked.Right >= shown.Right &&
              asked.Bottom >= shown.Bottom);
  // The rectangles start at x = 200, well to the right of the button, so an area that ends before
  // them cannot include the one that lost the focus.
  EXPECT_LT(asked.Right, second->AbsoluteRect().Left);  // not the rectangle that lost it
}

// ====================================================================== label and button

TEST_F(StyleTest, ButtonTextColourFollowsItsState) {
  TButton* button = Add<TButton>(50, 50);
  TButton* other = Add<TButton>(50, 120);
  // FontColor is left out, which hands the text colour to the button. Only then do the colours for
  // its states have an effect.
  button->SetStyledSettings(TStyledSettings::Of(TStyledSettings::Family | TStyledSettings::Size |
                                                TStyledSettings::Style));
  button->SetFontColorForState({.Normal = TAlphaColors::Slategray,
                                .Hot = TAlphaColors::Yellow,
                                .Pressed = TAlphaColors::Red,
                                .Focused = TAlphaColors::Tomato});
  Form().EnsureStyled();
  // Looks the text part up on each call and so reads what is shown at that moment. The checks need
  // no timer, because these colours switch at once.
  auto shown = [&] { return button->FindStylePart<TText>("text")->TextSettings().FontColor(); };

  EXPECT_EQ(shown(), TAlphaColors::Slategray);
  Form().MouseMove({}, 60, 60);
  EXPECT_EQ(shown(), TAlphaColors::Yellow);
  Form().MouseDown(TMouseButton::mbLeft, {}, 60, 60);
  EXPECT_EQ(shown(), TAlphaColors::Red);
  Form().MouseUp(TMouseButton::mbLeft, {}, 60, 60);
  // The click has left the button focused as well as hovered, and Hot wins over Focused. The
  // Focused colour appears only when the mouse leaves.
  EXPECT_EQ(shown(), TAlphaColors::Yellow);
  Form().MouseMove({}, 5, 5);
  EXPECT_EQ(shown(), TAlphaColors::Tomato);  // still focused
  other->SetFocus();
  EXPECT_EQ(shown(), TAlphaColors::Slategray);
  // With the font colour styled the states do not apply.
  button->SetStyledSettings(TStyledSettings());
  EXPECT_NE(shown(), TAlphaColors::Slategray);
}

TEST_F(StyleTest, FocusedButtonClicksOnSpaceAndEnter) {
  TLookupCounter counter;
  TButton* button = Add<TButton>();
  // The counter serves as a click handler here. Its actLikeCaptionButton flag is false, so it
  // counts and returns before it would treat the button as a label.
  button->OnClick = TNotifyEvent(&counter, &TLookupCounter::Handler);
  EXPECT_TRUE(button->CanFocus());
  button->SetFocus();
  // Space and Enter click, the letter does not, which makes two clicks from three keys. It shows
  // that a focused button does not react to just any key.
  for (auto [key, ch] : {std::pair{vkSpace, U' '}, {vkReturn, U'\r'}, {vkA, U'a'}}) {
    int k = key;
    char32_t c = ch;
    Form().KeyDown(k, c, {});
  }
  EXPECT_EQ(counter.calls, 2);
}

TEST_F(StyleTest, LabelAutoSizeFollowsItsText) {
  TLabel* label = Add<TLabel>();
  EXPECT_FALSE(label->HitTest());
  // The height is too small for even one line, so any growth must come from the automatic sizing.
  label->SetSize(200, 5);
  label->SetText("A fairly long text that will wrap somewhere along the way");
  label->SetAutoSize(true);
  const float wrappedHeight = label->Height();
  EXPECT_EQ(label->Width(), 200);  // word wrap: only the height follows
  EXPECT_GT(wrappedHeight, 5);
  // A narrower label breaks the text into more lines. The height must follow by itself, without
  // another call of SetAutoSize.
  label->SetWidth(80);
  EXPECT_GT(label->Height(), wrappedHeight);

  label->TextSettings().SetWordWrap(false);
  // Leaves just the font colour to the style, so the label's own settings, word wrap among them,
  // decide the layout. Without wrapping it is the width that follows the text.
  label->SetStyledSettings(TStyledSettings::Of(TStyledSettings::FontColor));
  const float oneLine = label->Width();
  EXPECT_GT(oneLine, 200);
  label->SetText(label->Text() + " and further");
  EXPECT_GT(label->Width(), oneLine);
}

TEST_F(StyleTest, StyleBookInALayoutReadsItsResource) {
  TForm form;
  // The form names its book one line before the book is declared, so the reader has to resolve
  // such a reference after the objects exist. The resource path selects the built-in default
  // style.
  ReadComponent(form,
                ParseLayout("object f: TForm\n"
                            "  StyleBook = book\n"
                            "  object book: TStyleBook\n"
                            "    Resource = ':/fmx/default.style'\n"
                            "  end\n"
                            "  object lbl: TLabel\n"
                            "    Text = 'x'\n"
                            "  end\n"
                            "end\n",
                            "test"),
                "test");
  ASSERT_NE(form.StyleBook(), nullptr);
  // Finding an entry shows that setting Resource has loaded the container; a book that had merely
  // stored the path would return null.
  EXPECT_NE(dynamic_cast<TStyleBook&>(*form.StyleBook()).Find("labelstyle"), nullptr);
  auto* label = dynamic_cast<TLabel*>(form.FindComponent("lbl"));
  ASSERT_NE(label, nullptr);
  form.EnsureStyled();
  EXPECT_NE(label->StyleObject(), nullptr);

  // A resource that cannot be found must stop the reading with an error. Otherwise the layout
  // would load with an empty book and the controls would quietly look different.
  EXPECT_THROW(ReadComponent(form,
                             ParseLayout("object f: TForm\n  object b2: TStyleBook\n"
                                         "    Resource = 'no/such.style'\n  end\nend\n",
                                         "test"),
                             "test"),
               EReadError);
}

}  // namespace
}  // namespace fmx
