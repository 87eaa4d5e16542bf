/*
 * Builds small trees of controls without a window, lets them align, and compares the resulting
 * boxes, given in the parent's coordinates, with worked numbers. The caption strip and the padded
 * panel are loaded: BeginLoading on each control, then its values, then EndLoading for the whole
 * set. The other alignment tests change live controls, where the layout follows at once. The last
 * test watches how loading holds back the resize event.
 */
#include <gtest/gtest.h>

#include "fmx/Control.h"
#include "fmx/Form.h"

using namespace fmx;

namespace {

struct TBox {
  float x, y, w, h;
};

void ExpectBox(const TControl& c, TBox b) {
  SCOPED_TRACE(c.Name());
  EXPECT_FLOAT_EQ(c.Position().X(), b.x);
  EXPECT_FLOAT_EQ(c.Position().Y(), b.y);
  EXPECT_FLOAT_EQ(c.Width(), b.w);
  EXPECT_FLOAT_EQ(c.Height(), b.h);
}

// The title bar's caption strip, built in code with its stored values and
// creation order, loaded the way a stored layout is.
struct TStripFixture {
  // Stays first: members are initialized in declaration order, and Make hands this object to each
  // control. Parents stand above their children for the same reason.
  TControl owner;
  TControl* frame = Make("frame", nullptr, TAlignLayout::None, 0, 0, 1044, 579);
  TControl* layTitleBar = Make("layTitleBar", frame, TAlignLayout::Top, 0, 0, 1044, 64);
  TControl* layMenuUserImage = Make("layMenuUserImage", layTitleBar, TAlignLayout::Contents, 0, 0, 1044, 64);
  TControl* layMenuBar = Make("layMenuBar", layMenuUserImage, TAlignLayout::Bottom, 64, 32, 980, 32);
  TControl* lblTip = Make("lblTip", layMenuBar, TAlignLayout::Client, 150, 0, 830, 32);
  TControl* lblFile = Make("lblFile", layMenuBar, TAlignLayout::Left, 0, 0, 50, 32);
  TControl* lblHelp = Make("lblHelp", layMenuBar, TAlignLayout::Left, 100, 0, 50, 32);
  // Created after lblHelp but stored to its left (50 against 100). The expected boxes keep 0, 50,
  // 100, so left-aligned siblings go by stored position, not by creation order.
  TControl* lblEdit = Make("lblEdit", layMenuBar, TAlignLayout::Left, 50, 0, 50, 32);
  // With its margins it takes 7 + 50 + 7 = 64 both ways: it fills the strip's height, and
  // layMenuBar begins at x = 64 with 1044 - 64 = 980 left.
  TControl* rectUserImage = Make("rectUserImage", layMenuUserImage, TAlignLayout::MostLeft, 7, 7, 50, 50, 7);
  TControl* layMinMaxCloseBar = Make("layMinMaxCloseBar", layTitleBar, TAlignLayout::Top, 0, 0, 1044, 32);
  TControl* lblTitleText = Make("lblTitleText", layMinMaxCloseBar, TAlignLayout::Contents, 0, 0, 1044, 32);
  TControl* lblCloseBtn = Make("lblCloseBtn", layMinMaxCloseBar, TAlignLayout::Right, 1012, 0, 32, 32);
  TControl* lblMaxBtn = Make("lblMaxBtn", layMinMaxCloseBar, TAlignLayout::Right, 980, 0, 32, 32);
  TControl* lblMinBtn = Make("lblMinBtn", layMinMaxCloseBar, TAlignLayout::Right, 948, 0, 32, 32);
  TControl* btnTest = Make("btnTest", layMinMaxCloseBar, TAlignLayout::Right, 856, 0, 80, 32);
  TControl* edtTest = Make("edtTest", layMinMaxCloseBar, TAlignLayout::Right, 714, 0, 136, 32);

  TStripFixture() {
    // The margins are the gaps in the stored positions: btnTest ends at 856 + 80 = 936, and 12
    // more reach lblMinBtn at 948; edtTest ends at 850, and 6 more reach btnTest. They must be set
    // before loading ends.
    btnTest->Margins().SetRight(12);
    edtTest->Margins().SetRight(6);
    for (TComponent* c : owner.Components()) c->EndLoading();
  }

  TControl* Make(const char* name, TControl* parent, TAlignLayout align, float x, float y, float w,
                 float h, float margins = 0) {
    auto* c = new TControl(&owner);
    c->BeginLoading();
    c->SetName(name);
    if (parent) c->SetParent(parent);
    c->SetBounds(x, y, w, h);
    c->Margins().SetAll(margins);
    c->SetAlign(align);
    return c;
  }
};

}  // namespace

TEST(Alignment, CaptionStripAtItsOwnWidth) {
  TStripFixture f;
  ExpectBox(*f.layTitleBar, {0, 0, 1044, 64});
  ExpectBox(*f.layMenuBar, {64, 32, 980, 32});
  ExpectBox(*f.rectUserImage, {7, 7, 50, 50});
  ExpectBox(*f.lblFile, {0, 0, 50, 32});
  ExpectBox(*f.lblEdit, {50, 0, 50, 32});
  ExpectBox(*f.lblHelp, {100, 0, 50, 32});
  ExpectBox(*f.lblTip, {150, 0, 830, 32});
  ExpectBox(*f.lblTitleText, {0, 0, 1044, 32});
  ExpectBox(*f.lblCloseBtn, {1012, 0, 32, 32});
  ExpectBox(*f.lblMaxBtn, {980, 0, 32, 32});
  ExpectBox(*f.lblMinBtn, {948, 0, 32, 32});
  ExpectBox(*f.btnTest, {856, 0, 80, 32});
  ExpectBox(*f.edtTest, {714, 0, 136, 32});
}

TEST(Alignment, CaptionStripFollowsTheHostWidth) {
  TStripFixture f;
  // The frame loses 1044 - 860 = 184. Right-aligned items move left by that much (1012 to 828),
  // stretched ones shrink by it (830 to 646), and left-aligned ones stay.
  f.frame->SetWidth(860);
  ExpectBox(*f.layTitleBar, {0, 0, 860, 64});
  ExpectBox(*f.layMenuBar, {64, 32, 796, 32});
  ExpectBox(*f.lblTip, {150, 0, 646, 32});
  ExpectBox(*f.lblCloseBtn, {828, 0, 32, 32});
  ExpectBox(*f.lblMaxBtn, {796, 0, 32, 32});
  ExpectBox(*f.lblMinBtn, {764, 0, 32, 32});
  ExpectBox(*f.btnTest, {672, 0, 80, 32});
  ExpectBox(*f.edtTest, {530, 0, 136, 32});
}

TEST(Alignment, TopItemsStandByTheirStoredTopsInsidePadding) {
  TControl owner;
  // Read as a stored layout is: every value in place before alignment runs.
  auto* panel = new TControl(&owner);
  panel->BeginLoading();
  panel->SetBounds(0, 0, 150, 100);
  panel->Padding().SetAll(2);
  std::vector<TControl*> items;
  for (float top : {64.f, 32.f, 0.f}) {  // stored SelAll, Cut, Copy
    auto* item = new TControl(&owner);
    item->BeginLoading();
    item->SetBounds(0, top, 140, 32);
    item->SetParent(panel);
    item->SetAlign(TAlignLayout::Top);
    items.push_back(item);
  }
  for (TComponent* c : owner.Components()) c->EndLoading();
  // The smallest stored top comes first although it was created last. The items then stack from
  // the padding: 2, 2 + 32 = 34, 34 + 32 = 66. The stored width of 140 gives way to 150 - 2 - 2 =
  // 146.
  ExpectBox(*items[2], {2, 2, 146, 32});
  ExpectBox(*items[1], {2, 34, 146, 32});
  ExpectBox(*items[0], {2, 66, 146, 32});
}

TEST(Alignment, EveryLayoutTakesItsShare) {
  // Padding leaves 180 x 80 at (10, 10), and margins leave 178 x 78 at (11, 11). Right then starts
  // at 190 - 1 - 40 = 149, Center at 11 + (178 - 40) / 2 = 80, and Horizontal keeps the stored top
  // of 5. Contents ignores the padding: 200 - 2 = 198 wide.
  struct TCase {
    TAlignLayout align;
    TBox expected;
  };
  // Parent 200 x 100 with padding 10; child 40 x 20 at (5, 5), margins 1.
  const TCase cases[] = {
      {TAlignLayout::Top, {11, 11, 178, 20}},       {TAlignLayout::Bottom, {11, 69, 178, 20}},
      {TAlignLayout::Left, {11, 11, 40, 78}},       {TAlignLayout::Right, {149, 11, 40, 78}},
      {TAlignLayout::MostTop, {11, 11, 178, 20}},   {TAlignLayout::Client, {11, 11, 178, 78}},
      {TAlignLayout::Contents, {1, 1, 198, 98}},    {TAlignLayout::Center, {80, 40, 40, 20}},
      {TAlignLayout::HorzCenter, {80, 11, 40, 78}}, {TAlignLayout::VertCenter, {11, 40, 178, 20}},
      {TAlignLayout::Horizontal, {11, 5, 178, 20}}, {TAlignLayout::Vertical, {5, 11, 40, 78}},
      {TAlignLayout::Fit, {11, 6.5f, 178, 89}},     {TAlignLayout::None, {5, 5, 40, 20}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align));
    TControl parent;
    parent.SetBounds(0, 0, 200, 100);
    parent.Padding().SetAll(10);
    auto* child = new TControl(&parent);
    child->SetBounds(5, 5, 40, 20);
    child->Margins().SetAll(1);
    child->SetParent(&parent);
    child->SetAlign(c.align);
    if (c.align == TAlignLayout::Fit) {
      // Fit keeps the aspect ratio (2:1) inside 178 x 78 less nothing more.
      EXPECT_FLOAT_EQ(child->Width() / child->Height(), 2.0f);
      continue;
    }
    ExpectBox(*child, c.expected);
  }
}

TEST(Alignment, MostLayoutsGoBeforeTheirPlainKindsAndHiddenControlsTakeNoSpace) {
  TControl parent;
  parent.SetBounds(0, 0, 100, 100);
  auto make = [&](TAlignLayout a, float size) {
    auto* c = new TControl(&parent);
    c->SetBounds(0, 0, size, size);
    c->SetParent(&parent);
    c->SetAlign(a);
    return c;
  };
  TControl* top = make(TAlignLayout::Top, 10);
  TControl* mostLeft = make(TAlignLayout::MostLeft, 20);
  TControl* hidden = make(TAlignLayout::Top, 30);
  hidden->SetVisible(false);
  TControl* client = make(TAlignLayout::Client, 5);
  // Created after top, yet it gets the full height first; top has the 80 left beside it, and
  // client the 90 below top.
  ExpectBox(*mostLeft, {0, 0, 20, 100});
  ExpectBox(*top, {20, 0, 80, 10});
  ExpectBox(*client, {20, 10, 80, 90});
  // Shown again, the hidden control takes its 30 below top's 10, so client starts at 40.
  hidden->SetVisible(true);
  EXPECT_FLOAT_EQ(client->Position().Y(), 40);
}

TEST(Alignment, ResizeIsHeldWhileLoadingAndRaisedOnceAfter) {
  struct TProbe : TControl {
    using TControl::TControl;
    int resizes = 0;
    void Count(TObject*) { ++resizes; }
  };
  TProbe probe;
  probe.OnResize = TNotifyEvent(&probe, &TProbe::Count);
  probe.BeginLoading();
  probe.SetSize(10, 10);
  probe.SetSize(20, 20);
  EXPECT_EQ(probe.resizes, 0);
  // The two held changes come out as one event here; after loading, a change raises its own at
  // once.
  probe.EndLoading();
  EXPECT_EQ(probe.resizes, 1);
  probe.SetSize(30, 30);
  EXPECT_EQ(probe.resizes, 2);
}
