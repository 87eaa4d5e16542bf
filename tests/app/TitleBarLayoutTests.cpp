// The title bar as construction leaves it, inside the real main window.
#include <algorithm>
#include <string>
#include <vector>

#include "MainFormFixture.h"
#include "fmx/Canvas.h"

using namespace fmx;

namespace {

using TitleBarLayout = MainFormTest;

// Ten controls are listed by hand and the panels and items are gathered by name, so every tag the
// handlers compare against is pinned here. An empty tag means the control plays no role in the
// menus.
TEST_F(TitleBarLayout, RoleTagsAfterConstruction) {
  struct Case {
    TFmxObject* control;
    std::string tag;
  };
  std::vector<Case> cases = {{bar->lblFile, "mainmenuitemstyle"},
                             {bar->lblEdit, "mainmenuitemstyle"},
                             {bar->lblHelp, "mainmenuitemstyle"},
                             {bar->lblMinBtn, "minstyle"},
                             {bar->lblMaxBtn, "maxstyle"},
                             {bar->lblCloseBtn, "closestyle"},
                             {bar->rectUserImage, "userheadimagestyle"},
                             {bar->lblTip, ""},
                             {bar->lblTitleText, ""},
                             {bar->layTitleBar, ""}};
  // rfind with position 0 can match only at the very start of the name, which makes it a prefix
  // test.
  for (TComponent* c : bar->Components()) {
    const std::string& n = c->Name();
    if (n.rfind("rect_SMBG_", 0) == 0)
      cases.push_back({dynamic_cast<TFmxObject*>(c), "submenubackgroundstyle"});
    // BrushesAndItemsAtRest selects its items by this same spelling, so the tag and both tests
    // have to change together.
    if (n.rfind("rect_ITEM_", 0) == 0)
      cases.push_back({dynamic_cast<TFmxObject*>(c), "submenusitemtyle"});
  }
  // The count keeps the name search honest: a panel or item renamed away from its prefix would
  // otherwise just drop out of the check. Seven panels and sixteen items must join the ten fixed
  // rows.
  ASSERT_EQ(cases.size(), 10u + 7u + 16u);
  for (const Case& c : cases) EXPECT_EQ(c.control->StyleName(), c.tag) << c.control->Name();
}

TEST_F(TitleBarLayout, TagComparisonTrimsLowerCasesAndNeedsTheClass) {
  // The \x01 at the end shows that trimming takes control characters as well as spaces, tabs and
  // line breaks.
  EXPECT_EQ(RoleTagOf(" \t\r\nMAINMenuItemStyle \x01"), "mainmenuitemstyle");
  EXPECT_EQ(RoleTagOf("  "), "");
  // The UTF-8 bytes of these characters are all above 0x7F and turn negative in a signed char. A
  // trim that compared them with a space as plain char would eat the text.
  EXPECT_EQ(RoleTagOf(" 打开 "), "打开");

  // Entering a control classifies it: only a label carrying the main menu
  // tag, in whatever case and padding, gets the highlight bar.
  struct Case {
    TControl* control;
    std::string tag;
    bool classified;
  };
  const Case cases[] = {
      {bar->lblTitleText, "  MainMenuItemStyle\t", true},
      {bar->layMenuBar, "mainmenuitemstyle", false},  // a layout is no label
      {bar->lblTip, "mainmenuitemstyles", false},     // one letter more
      {bar->rectTitleBarSeparateBar, "mainmenuitemstyle", false},
  };
  for (const Case& c : cases) {
    c.control->SetStyleName(c.tag);
    // The handler is called directly with the control as sender, so neither hit testing nor
    // pointer position has a say in the result.
    probe->MenuEnter()(c.control);
    // Each row asks only whether the bar went to that row's own control. After the first row the
    // bar may still sit on lblTitleText, and the later rows do not mind.
    EXPECT_EQ(probe->Bar()->Parent() == c.control, c.classified) << c.control->Name();
  }

  // Hiding all panels recognises panels by class first, then by the
  // trimmed, lower-cased tag.
  bar->rectTitleBarSeparateBar->SetStyleName(" SUBMENUBACKGROUNDSTYLE ");
  // This tag matches exactly, so only the class can keep the layout visible, while the rectangle
  // above has the right class and needs its tag normalised.
  bar->layMenuBar->SetStyleName("submenubackgroundstyle");
  probe->HideAll();
  EXPECT_FALSE(bar->rectTitleBarSeparateBar->Visible());
  EXPECT_TRUE(bar->layMenuBar->Visible());
}

// A panel knows its opener only by name, through TagString: the first three name a label on the
// strip, the other four an item inside another panel. Renaming an opener therefore breaks the link
// unless the string changes too.
TEST_F(TitleBarLayout, PanelsAreLinkedSizedAndHidden) {
  struct Case {
    TRectangle* panel;
    std::string opener;
    float height;
  };
  // The heights follow from items 32 high and a padding of 2 at top and bottom: one item gives 32
  // + 4 = 36, three give 96 + 4 = 100, four give 128 + 4 = 132. Adding or removing an item changes
  // its panel's number by 32.
  const Case cases[] = {
      {bar->rect_SMBG_File, "lblFile", 132},
      {bar->rect_SMBG_Edit, "lblEdit", 100},
      {bar->rect_SMBG_Help, "lblHelp", 36},
      {bar->rect_SMBG_FileOpen, "rect_ITEM_FileOpen", 100},
      {bar->rect_SMBG_FileNew, "rect_ITEM_FileNew", 100},
      {bar->rect_SMBG_DelAbout, "rect_ITEM_OpenDel", 36},
      {bar->rect_SMBG_CutAbout, "rect_ITEM_OpenCut", 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel->Name());
    EXPECT_EQ(c.panel->TagString, c.opener);
    EXPECT_FALSE(c.panel->Visible());
    EXPECT_EQ(c.panel->Width(), 150);
    EXPECT_EQ(c.panel->Height(), c.height);
    EXPECT_EQ(c.panel->Padding().Rect(), TRectF(2, 2, 2, 2));
    EXPECT_EQ(c.panel->Stroke().Color(), 0x99B0C4DEu);
    EXPECT_EQ(c.panel->Fill().Color(), TAlphaColors::Black);
    // Nested panels are children of the bar as well, not of the item that opens them.
    EXPECT_EQ(c.panel->Parent(), bar);
  }
}

TEST_F(TitleBarLayout, BrushesAndItemsAtRest) {
  EXPECT_EQ(probe->HighlightFill().Kind(), TBrushKind::Solid);
  // Fill and stroke share one RGB value and differ in alpha: 0x33 is 51 of 255, or 0.2, and 0x99
  // is 153 of 255, or 0.6.
  EXPECT_EQ(probe->HighlightFill().Color(), 0x33708090u);
  EXPECT_EQ(probe->HighlightStroke().Kind(), TBrushKind::Solid);
  EXPECT_EQ(probe->HighlightStroke().Color(), 0x99708090u);
  EXPECT_EQ(probe->StandardFill().Kind(), TBrushKind::None);
  EXPECT_EQ(probe->StandardFill().Color(), 0x00000000u);
  EXPECT_EQ(probe->StandardStroke().Kind(), TBrushKind::None);
  EXPECT_EQ(probe->StandardStroke().Color(), 0x00000000u);

  int items = 0;
  for (TComponent* c : bar->Components()) {
    auto* item = dynamic_cast<TRectangle*>(c);
    // The tag is compared raw here, without RoleTagOf, so construction has to store it already
    // trimmed and in lower case.
    if (!item || item->StyleName() != "submenusitemtyle") continue;
    ++items;
    SCOPED_TRACE(item->Name());
    EXPECT_TRUE(item->HitTest());
    EXPECT_EQ(item->Padding().Rect(), TRectF(3, 3, 3, 3));
    EXPECT_EQ(item->Fill().Kind(), TBrushKind::None);
    EXPECT_EQ(item->Fill().Color(), 0u);
    EXPECT_EQ(item->Stroke().Kind(), TBrushKind::None);
    EXPECT_EQ(item->Stroke().Color(), 0u);
    EXPECT_EQ(item->OnClick, probe->ItemClick());
    EXPECT_EQ(item->OnMouseEnter, probe->MenuEnter());
    EXPECT_EQ(item->OnMouseLeave, probe->MenuLeave());
    // The icon is reached by its index, so the order of an item's children matters. The assertion
    // stops the test before a null icon is dereferenced.
    auto* icon = dynamic_cast<TImage*>(item->Child(1));
    ASSERT_NE(icon, nullptr);
    // An icon that took hits would become the control under the pointer in place of its item,
    // whose enter, leave and click handlers are the ones wired up.
    EXPECT_FALSE(icon->HitTest());
    EXPECT_TRUE(icon->Locked());
    EXPECT_EQ(icon->BitmapMargins().Rect(), TRectF(1, 2, 1, 0));
  }
  // Without this count the loop would pass even if no component carried the tag.
  EXPECT_EQ(items, 16);
  for (TLabel* l : {bar->lblFile, bar->lblEdit, bar->lblHelp}) {
    EXPECT_TRUE(l->HitTest());
    // The labels act on the press, whereas the items above act on the completed click.
    EXPECT_EQ(l->OnMouseDown, probe->MenuDown());
    EXPECT_EQ(l->OnMouseEnter, probe->MenuEnter());
    EXPECT_EQ(l->OnMouseLeave, probe->MenuLeave());
  }
}

// The opacity is scaled to 0..255 and put in place of the old alpha: 0.2 gives 51, which is 0x33.
// The row with 0x12345678 shows that the old alpha is dropped and not multiplied in, since opacity
// 1 yields 0xFF and not 0x12.
TEST_F(TitleBarLayout, ColourRoutineReplacesOnlyTheAlpha) {
  const struct {
    TAlphaColor in;
    float opacity;
    TAlphaColor out;
  } cases[] = {
      {0xFF708090, 0.2f, 0x33708090}, {0xFF708090, 0.6f, 0x99708090},
      {0xFFB0C4DE, 0.6f, 0x99B0C4DE}, {0x12345678, 1.0f, 0xFF345678},
      {0xFF345678, 0.0f, 0x00345678},
  };
  for (const auto& c : cases)
    EXPECT_EQ(probe->ChangeAlpha(c.in, c.opacity), c.out) << std::hex << c.in;
}

TEST_F(TitleBarLayout, HighlightBarBelongsToNobodyUntilUsed) {
  TRectangle* hl = probe->Bar();
  ASSERT_NE(hl, nullptr);
  EXPECT_EQ(hl->Owner(), nullptr);
  // The bar gets a parent only when a handler classifies the entered control as a main menu label.
  EXPECT_EQ(hl->Parent(), nullptr);
  EXPECT_FALSE(hl->Visible());
  // The bar lies over the label it marks, so it must let the pointer through to that label.
  EXPECT_FALSE(hl->HitTest());
  EXPECT_TRUE(hl->Locked());
  // Contents alignment makes the bar fill whatever parent it is given, so one bar serves labels of
  // different sizes.
  EXPECT_EQ(hl->Align(), TAlignLayout::Contents);
  EXPECT_EQ(hl->Fill().Color(), 0x33708090u);
  EXPECT_EQ(hl->Stroke().Color(), 0x99708090u);
  const auto& owned = bar->Components();
  EXPECT_EQ(std::find(owned.begin(), owned.end(), hl), owned.end());
}

TEST_F(TitleBarLayout, CaptionStripAfterConstruction) {
  EXPECT_FALSE(bar->lblTip->Visible());
  EXPECT_FALSE(bar->edtTest->Visible());
  EXPECT_FALSE(bar->btnTest->Visible());
  EXPECT_FALSE(bar->tmrMenu->Enabled());
  EXPECT_EQ(bar->tmrMenu->Interval(), 100);
  EXPECT_FALSE(bar->InnerGlowEffect->Enabled());
  EXPECT_FALSE(bar->layMenuBar->ClipChildren());
  EXPECT_EQ(bar->rectTitleBarBG->Fill().Color(), TAlphaColors::Black);
  EXPECT_FLOAT_EQ(bar->rectTitleBarBG->Opacity(), 0.3f);
  // Children are painted in order, so the first one lies behind everything else and the last one
  // in front. Inserting a control at either end breaks these three checks.
  EXPECT_EQ(bar->Child(0), bar->rectTitleBarBG);
  EXPECT_EQ(bar->Children().back(), bar->layTitleBar);
  EXPECT_EQ(bar->rectUserImage->Parent()->Children().back(), bar->rectUserImage);
  EXPECT_FALSE(probe->MenuShown());
  EXPECT_FALSE(probe->MouseLeft());
  EXPECT_FALSE(probe->MouseDowned());

  // The title keeps its own size whatever the style says.
  EXPECT_FALSE(bar->lblTitleText->StyledSettings().Has(TStyledSettings::Size));
  EXPECT_EQ(bar->lblTitleText->TextSettings().Font().Size, 16);
  // Until the style is applied, only the label's own setting has been tested.
  // ResultingTextSettings then shows what remains after own and styled values are merged.
  form->EnsureStyled();
  EXPECT_EQ(bar->lblTitleText->ResultingTextSettings().Font().Size, 16);
}

TEST_F(TitleBarLayout, HostEntriesAndAlignmentPlaceTheStrip) {
  // The resize held back while loading reaches the frame: a 64-pixel strip
  // from the first paint on.
  EXPECT_EQ(bar->Width(), 860);
  EXPECT_EQ(bar->Height(), 64);
  EXPECT_EQ(bar->rectTitleBarBG->Height(), 64);
  // The menu row takes the lower half of the strip and starts right of the 64-pixel square with
  // the avatar: 860 - 64 = 796.
  EXPECT_EQ(bar->layMenuBar->BoundsRect(), TRectF::FromSize(64, 32, 796, 32));
  // The glyphs are packed from the right edge in steps of 32: 860 - 32 = 828, then 796, then 764.
  EXPECT_EQ(bar->lblCloseBtn->Position().X(), 828);
  EXPECT_EQ(bar->lblMaxBtn->Position().X(), 796);
  EXPECT_EQ(bar->lblMinBtn->Position().X(), 764);
  // A margin of 7 on each side of 50 fills the strip's height: 7 + 50 + 7 = 64.
  EXPECT_EQ(bar->rectUserImage->BoundsRect(), TRectF::FromSize(7, 7, 50, 50));
  // Stored File, Help, Edit; they stand File, Edit, Help.
  EXPECT_LT(bar->lblFile->Position().X(), bar->lblEdit->Position().X());
  EXPECT_LT(bar->lblEdit->Position().X(), bar->lblHelp->Position().X());
  // Stored SelAll, Cut, Copy; they stand Copy, Cut, SelAll inside the
  // panel's padding of 2.
  EXPECT_EQ(bar->rect_ITEM_EditCopy->BoundsRect(), TRectF::FromSize(2, 2, 146, 32));
  EXPECT_EQ(bar->rect_ITEM_EditCut->Position().Y(), 34);
  EXPECT_EQ(bar->rect_ITEM_EditSelAll->Position().Y(), 66);

  // The host stores the icons again; three pictures differ.
  EXPECT_EQ(bar->imgNewCopy->Bitmap().Source(), "icons/28/add-files-to-archive.png");
  EXPECT_EQ(bar->imgNewCut->Bitmap().Source(), "icons/28/tools-check-spelling.png");
  EXPECT_EQ(bar->imgNewDel->Bitmap().Source(), "icons/28/system-run.png");
  EXPECT_EQ(bar->imgFileOpen->Bitmap().Width(), 80);
  EXPECT_EQ(bar->imgAbout->Bitmap().Width(), 28);
  EXPECT_TRUE(bar->imgOpenCut->Bitmap().IsEmpty());

  // Resizing the window keeps the strip 64 high across the whole width.
  form->SetClientSize(1200, 700);
  EXPECT_EQ(bar->Width(), 1200);
  EXPECT_EQ(bar->Height(), 64);
}

// The window never gets so narrow that the strip's parts run into each other.
class TitleBarMinimumWidth : public MainFormTest {
 protected:
  // Horizontal extents of the parts, in form coordinates.
  struct TSpan {
    float left, right;
  };
  // Absolute rectangles are used because the parts have different parents, and their local
  // positions could not be compared.
  static TSpan Span(const TControl& c) {
    TRectF r = c.AbsoluteRect();
    return {r.Left, r.Right};
  }
  // Measures the text itself, because the label may be much wider than what it shows. The text is
  // taken as centred: in a label from 0 to 200, a text 80 wide spans 60 to 140. The result depends
  // on the resulting font, so the form has to be styled first.
  TSpan TitleInk() const {
    TRectF r = bar->lblTitleText->AbsoluteRect();
    float w =
        MeasureText(bar->lblTitleText->Text(), bar->lblTitleText->ResultingTextSettings()).Width;
    float centre = (r.Left + r.Right) / 2;
    return {centre - w / 2, centre + w / 2};
  }
  // Touching counts as apart: spans 0 to 10 and 10 to 20 pass.
  static bool Apart(TSpan a, TSpan b) { return a.right <= b.left || b.right <= a.left; }
  // Every pair of parts that share a row stands apart, and nothing runs off
  // the window.
  bool PartsApart() const {
    TSpan title = TitleInk();
    bool apart = Apart(title, Span(*bar->rectUserImage)) && Apart(title, Span(*bar->lblMinBtn)) &&
                 Apart(Span(*bar->lblFile), Span(*bar->lblEdit)) &&
                 Apart(Span(*bar->lblEdit), Span(*bar->lblHelp)) &&
                 Span(*bar->lblMinBtn).left >= Span(*bar->rectUserImage).right;
    for (const TControl* label : {bar->lblFile, bar->lblEdit, bar->lblHelp})
      apart = apart && Span(*label).right <= static_cast<float>(form->ClientWidth());
    return apart;
  }
};

TEST_F(TitleBarMinimumWidth, ShownTheWindowKeepsThePartsApart) {
  // At 200 pixels the title covers the minimize glyph.
  form->EnsureStyled();
  // The form is not shown yet and still accepts this width. The failure expected here proves that
  // PartsApart can detect a collision at all.
  form->SetClientSize(200, 300);
  EXPECT_FALSE(PartsApart());

  form->SetClientSize(860, 385);
  form->Show();
  // The minimum is read only after Show and is not written down as a number, since it depends on
  // the measured text.
  const int narrowest = form->MinClientWidth();
  EXPECT_GT(narrowest, 200);
  EXPECT_EQ(form->MinClientHeight(), 64);
  // Both values lie below the minimum, so the form must clamp width and height separately.
  form->SetClientSize(100, 10);
  EXPECT_EQ(form->ClientWidth(), narrowest);
  EXPECT_EQ(form->ClientHeight(), 64);
  EXPECT_TRUE(PartsApart());
  // Not wider than it must be: a few pixels less and the parts meet.
  form->SetMinClientSize(narrowest - 20, 64);
  form->SetClientSize(narrowest - 20, 64);
  EXPECT_FALSE(PartsApart());
  form->Hide();
}

}  // namespace
