// The standard controls, driven the way a person drives them: through the
// form's pointer and key dispatch at form coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fmx/Accessibility.h"
#include "fmx/Bitmap.h"
#include "fmx/Dialogs.h"
#include "fmx/Form.h"
#include "fmx/Keys.h"
#include "fmx/Platform.h"
#include "fmx/reader/Parser.h"
#include "fmx/reader/Reader.h"
#include "fmx/stdctrls/CalloutPanel.h"
#include "fmx/stdctrls/CheckBox.h"
#include "fmx/stdctrls/Edit.h"
#include "fmx/stdctrls/Expander.h"
#include "fmx/stdctrls/ListBox.h"
#include "fmx/stdctrls/Panel.h"
#include "fmx/stdctrls/ProgressBar.h"
#include "fmx/stdctrls/RadioButton.h"
#include "fmx/stdctrls/ScrollBar.h"
#include "fmx/stdctrls/SearchEditButton.h"
#include "fmx/stdctrls/Selection.h"
#include "fmx/stdctrls/Switch.h"
#include "fmx/stdctrls/TrackBar.h"
#include "fmx/styles/Button.h"
#include "fmx/styles/StyleBook.h"
#include "support/TestEnvironment.h"

using namespace fmx;

namespace {

// Counts the notifications it is given.
class TCounter : public TObject {
 public:
  void Notify(TObject*) { ++calls; }
  // Binds the event to this object's address, so a counter has to stay in place for as long as a
  // control may still raise the event.
  TNotifyEvent Slot() { return TNotifyEvent(this, &TCounter::Notify); }
  int calls = 0;
};

// The result is in the same coordinates as the rectangle. The callers pass a control's own
// rectangle, so they send the point through At before using it on the form.
TPointF Centre(const TRectF& r) {
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

class StdCtrlsTest : public ::testing::Test {
 protected:
  // Each test gets its own fixture object, and with it an unstyled form of a known size. Tests
  // that depend on a look's measurements call EnsureStyled themselves.
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetClientSize(800, 600);
  }
  // Tests leave their controls to the form, which Add names as the owner. They delete a control
  // themselves when a loop needs an empty form for its next case, or when the deletion is what
  // they test.
  void TearDown() override { delete form; }

  // Creates a control, gives it a parent first and its bounds second, so x and y count from that
  // parent. The form is the owner even when another control is the parent. A width or height of 0
  // keeps the size the control gave itself.
  template <class T>
  T* Add(float x, float y, float w = 0, float h = 0, TFmxObject* parent = nullptr) {
    auto* c = new T(form);
    c->SetParent(parent ? parent : form);
    c->SetBounds(x, y, w > 0 ? w : c->Width(), h > 0 ? h : c->Height());
    return c;
  }

  // A point given in a control's own coordinates, in the form's.
  static TPointF At(const TControl& c, TPointF local) { return c.LocalToAbsolute(local); }

  // Moves the pointer to the spot before pressing, because a real pointer has to arrive before its
  // button goes down. The button stays down until Release, which lets a test look at the state in
  // between.
  void Press(TPointF p, TShiftState shift = {}) {
    form->MouseMove(shift, p.X, p.Y);
    form->MouseDown(TMouseButton::mbLeft, shift, p.X, p.Y);
  }
  // Sends no move of its own, so a test that releases at another point than it pressed gives the
  // control no warning on the way.
  void Release(TPointF p, TShiftState shift = {}) {
    form->MouseUp(TMouseButton::mbLeft, shift, p.X, p.Y);
  }
  void Click(TPointF p, TShiftState shift = {}) {
    Press(p, shift);
    Release(p, shift);
  }
  // Press, move there in a few steps, release.
  void Drag(TPointF from, TPointF to) {
    Press(from);
    // Four even steps, the last exactly on the target, so the release adds no distance. A drag
    // from x = 20 to x = 120 moves to 45, 70, 95 and 120. Tests that count notifications during a
    // drag rely on there being more than one move.
    for (int i = 1; i <= 4; ++i) {
      float t = i / 4.0f;
      form->MouseMove({}, from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t);
    }
    Release(to);
  }
  // Sends the key-down half only. Plain text goes in as key 0 with a character, and command keys
  // mostly as a key code without one.
  void Key(int key, char32_t ch = 0, unsigned shift = 0) {
    TShiftState s;
    s.Bits = shift;
    form->KeyDown(key, ch, s);
  }
  // A char32_t holds one whole code point, so each character makes one key press however many
  // bytes it takes in UTF-8.
  void Type(const std::u32string& text) {
    for (char32_t c : text) Key(0, c);
  }

  TForm* form = nullptr;
};

// Plain bit values rather than a TShiftState, so that they can be combined with | and handed to
// Key or stored in a table of steps.
constexpr unsigned kShift = TShiftState::ssShift;
constexpr unsigned kCtrl = TShiftState::ssCtrl;

// ---------------------------------------------------------------- check box, radio, switch

TEST_F(StdCtrlsTest, CheckBoxTogglesOnClickAndOnSpace) {
  auto* chk = Add<TCheckBox>(10, 10);
  TCounter changes;
  chk->OnChange = changes.Slot();
  TPointF p = At(*chk, {10, chk->Height() / 2});

  Click(p);
  EXPECT_TRUE(chk->IsChecked());
  // The focus gained by the click is what carries the space key to the box further down; Key sends
  // its input to the form, not to a control.
  EXPECT_EQ(form->Focused(), chk);
  Click(p);
  EXPECT_FALSE(chk->IsChecked());
  Key(vkSpace, U' ');
  EXPECT_TRUE(chk->IsChecked());
  // Two clicks and one space. The counter is read before the cancelled press below, which is
  // checked through the box's state instead.
  EXPECT_EQ(changes.calls, 3);
  // Comparing with a filled optional makes an empty answer fail as well as a false one.
  EXPECT_EQ(chk->TriggerState("IsChecked"), std::optional<bool>(true));

  // A press that leaves the box before the release is no click.
  Press(p);
  Release({p.X + 300, p.Y});
  EXPECT_TRUE(chk->IsChecked());
}

TEST_F(StdCtrlsTest, RadioButtonsKeepOneCheckedPerGroup) {
  // r1, r2: no group name, same parent. r3: no group name, another parent.
  // g1, g2: group "g" on different parents of the same form.
  auto* panel = Add<TPanel>(300, 0, 300, 200);
  // Without a group name the parent decides who belongs together, so r1 and r2 exclude each other
  // while r3, at the same local position inside the panel, stands alone.
  auto* r1 = Add<TRadioButton>(10, 10);
  auto* r2 = Add<TRadioButton>(10, 40);
  auto* r3 = Add<TRadioButton>(10, 10, 0, 0, panel);
  auto* g1 = Add<TRadioButton>(10, 70);
  auto* g2 = Add<TRadioButton>(10, 40, 0, 0, panel);
  g1->SetGroupName("g");
  g2->SetGroupName("g");
  // The order has to match the columns of TStep::checked, because the loop below compares the two
  // by index.
  std::vector<TRadioButton*> all{r1, r2, r3, g1, g2};

  // The steps build on one another: each row starts from the state the row before it left.
  // Clicking r3 leaves r2 checked because their parents differ, while clicking g2 clears g1
  // although their parents differ too, since the name joins them.
  struct TStep {
    TRadioButton* clicked;
    std::vector<bool> checked;  // r1, r2, r3, g1, g2 afterwards
  };
  const TStep steps[] = {
      {r1, {true, false, false, false, false}},
      {r2, {false, true, false, false, false}},
      {r3, {false, true, true, false, false}},
      {g1, {false, true, true, true, false}},
      {g2, {false, true, true, false, true}},
      {g2, {false, true, true, false, true}},  // a checked radio stays checked
      {r1, {true, false, true, false, true}},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    Click(At(*steps[i].clicked, {8, 9}));
    // All five radios are compared after every click, so a change that spills over into a foreign
    // group shows up at the step that caused it.
    for (size_t k = 0; k < all.size(); ++k)
      EXPECT_EQ(all[k]->IsChecked(), steps[i].checked[k]) << "step " << i << ", radio " << k;
  }
}

TEST_F(StdCtrlsTest, SwitchSwitchesOnClickAndSlidesItsThumb) {
  auto* sw = Add<TSwitch>(10, 10);
  form->EnsureStyled();
  TCounter switched;
  sw->OnSwitch = switched.Slot();

  Click(At(*sw, {sw->Width() / 2, sw->Height() / 2}));
  EXPECT_TRUE(sw->IsChecked());
  EXPECT_EQ(switched.calls, 1);
  // The value and the notification come at once; only the thumb lags behind. Code that handles
  // OnSwitch can therefore read the new state while the slide is still running.
  EXPECT_TRUE(sw->Animating());
  EXPECT_LT(sw->ThumbPosition(), 1.0f);
  // Test timers move only when told to, so the slide stands still until here. The 50 ms on top
  // carry it past its last step.
  test::Timers().Advance(TSwitch::SlideMs + 50);
  EXPECT_FALSE(sw->Animating());
  EXPECT_EQ(sw->ThumbPosition(), 1.0f);
  EXPECT_GT(sw->ThumbRect().Left, sw->Width() / 2);

  // In code the thumb jumps.
  sw->SetIsChecked(false);
  // No time is advanced between the setter and this check, so a thumb that slid would still be
  // near 1. Setting the state in code raises OnSwitch just as a click does, hence the second call.
  EXPECT_EQ(sw->ThumbPosition(), 0.0f);
  EXPECT_EQ(switched.calls, 2);
}

// A fresh look shows the control's state at once: nothing animates after
// styling, whichever state the control is in.
TEST_F(StdCtrlsTest, AFreshLookShowsTheStateWithoutAnimating) {
  for (bool checked : {false, true}) {
    auto* sw = Add<TSwitch>(10, 10);
    auto* box = Add<TCheckBox>(10, 60);
    // The state is set before the look exists, so styling meets both an unchecked and a checked
    // control.
    sw->SetIsChecked(checked);
    box->SetIsChecked(checked);
    form->EnsureStyled();
    // Taken after styling, which may repaint as it likes. An animation running in the 500 ms that
    // follow would have to invalidate the form and raise the count.
    const long long before = form->InvalidateCount();
    test::Timers().Advance(500);
    EXPECT_EQ(form->InvalidateCount(), before) << "checked " << checked;
    delete sw;
    delete box;
  }
}

TEST_F(StdCtrlsTest, SwitchDragKeepsTheNearerSide) {
  struct TCase {
    bool startChecked;
    // Added to the thumb's centre, so the sign gives the direction. With 0.2 the release still
    // lands on the switch and yet the state stays off: a press that has turned into a drag must
    // not count as a click as well.
    float share;  // of the switch's width, signed
    bool expected;
  };
  const TCase cases[] = {
      {false, 0.7f, true},   // dragged most of the way across
      {false, 0.2f, false},  // not past the middle: back off
      {true, -0.7f, false},  {true, -0.15f, true},
      {false, -0.5f, false},  // against the end: nothing happens
  };
  for (const TCase& c : cases) {
    auto* sw = Add<TSwitch>(10, 10);
    form->EnsureStyled();
    sw->SetIsChecked(c.startChecked);
    // Read after SetIsChecked, which puts the thumb straight at its end. The drag then starts on
    // the thumb for both starting states.
    TPointF thumb = At(*sw, Centre(sw->ThumbRect()));
    Drag(thumb, {thumb.X + c.share * sw->Width(), thumb.Y});
    EXPECT_EQ(sw->IsChecked(), c.expected) << c.startChecked << " " << c.share;
    // After the release the thumb may still be on its way to the chosen side, or back to where it
    // came from, so its position is compared once a slide has had time to finish.
    test::Timers().Advance(TSwitch::SlideMs + 50);
    EXPECT_EQ(sw->ThumbPosition(), c.expected ? 1.0f : 0.0f);
    delete sw;
  }
}

// ---------------------------------------------------------------- list box

TEST_F(StdCtrlsTest, ListBoxScrollsWithTheWheelAndSelectsOnClick) {
  auto* lb = Add<TListBox>(20, 20, 200, 200);
  // A fixed height makes the sums below whole: 30 items of 28 give 840 of content, far more than a
  // list 200 high can show.
  lb->SetItemHeight(28);
  for (int i = 0; i < 30; ++i) lb->AddItem("item " + std::to_string(i));
  form->EnsureStyled();
  TCounter changes;
  lb->OnChange = changes.Slot();

  TRectF view = lb->ViewportRect();
  EXPECT_FLOAT_EQ(lb->ContentHeight(), 30 * 28);
  ASSERT_TRUE(lb->VScrollBar()->Visible());
  EXPECT_LE(lb->VScrollBar()->ViewportSize(), view.Height());

  // One notch down scrolls three items; the wheel over an item reaches the list.
  TPointF middle = At(*lb, {60, view.Top + 40});
  form->MouseMove({}, middle.X, middle.Y);
  // A notch is 120 wheel units, negative towards the user. Three items of 28 move the view by 84,
  // and the bar's value has to follow.
  form->MouseWheel({}, middle.X, middle.Y, -120);
  EXPECT_FLOAT_EQ(lb->ViewportPosition(), 3 * 28);
  EXPECT_FLOAT_EQ(lb->VScrollBar()->Value(), 3 * 28);
  // Fifty notches would ask for 4200, five times the whole content, so the position has to stop
  // where the last item meets the bottom of the view.
  form->MouseWheel({}, middle.X, middle.Y, -120 * 50);
  float bottom = lb->ContentHeight() - view.Height();
  EXPECT_FLOAT_EQ(lb->ViewportPosition(), bottom);
  form->MouseWheel({}, middle.X, middle.Y, 120);
  EXPECT_FLOAT_EQ(lb->ViewportPosition(), bottom - 3 * 28);

  // The item under the pointer is the one selected, wherever the list stands.
  int expected = static_cast<int>((40 + lb->ViewportPosition()) / 28);
  Click(middle);
  EXPECT_EQ(lb->ItemIndex(), expected);
  EXPECT_TRUE(lb->Selected()->IsSelected());
  EXPECT_EQ(form->Focused(), lb);
  // Counts the click alone: scrolling by wheel changes the view but not the selection, so it must
  // not report a change.
  EXPECT_EQ(changes.calls, 1);

  // Keys move the selection and keep it in view.
  Key(vkHome);
  EXPECT_EQ(lb->ItemIndex(), 0);
  EXPECT_FLOAT_EQ(lb->ViewportPosition(), 0);
  Key(vkDown);
  EXPECT_EQ(lb->ItemIndex(), 1);
  Key(vkEnd);
  EXPECT_EQ(lb->ItemIndex(), 29);
  EXPECT_FLOAT_EQ(lb->ViewportPosition(), bottom);
  // Home had selected this item, and moving on has to take the mark off it, not just change
  // ItemIndex.
  EXPECT_FALSE(lb->ItemByIndex(0)->IsSelected());
}

TEST_F(StdCtrlsTest, ListBoxThatFitsNeitherScrollsNorShowsABar) {
  auto* lb = Add<TListBox>(20, 20, 200, 200);
  for (int i = 0; i < 3; ++i) lb->AddItem("item");
  form->EnsureStyled();
  TPointF p = At(*lb, {50, 50});
  form->MouseWheel({}, p.X, p.Y, -120);
  EXPECT_EQ(lb->ViewportPosition(), 0);
  EXPECT_FALSE(lb->VScrollBar()->Visible());
  // Items given to the list box itself end up in its list, in order.
  auto* extra = new TListBoxItem(form);
  // The parent given here is the list box and not its scrolled content, the same as when a stored
  // layout nests items in a list box. The item still has to be counted, indexed and able to find
  // its list.
  extra->SetParent(lb);
  EXPECT_EQ(lb->Count(), 4);
  EXPECT_EQ(lb->ItemByIndex(3), extra);
  EXPECT_EQ(extra->ListBox(), lb);
  lb->SelectItem(extra);
  // The list has to let go of a selected item while it is being destroyed; otherwise Selected
  // would hand out a pointer to freed memory.
  delete extra;  // the selected item goes
  EXPECT_EQ(lb->Count(), 3);
  EXPECT_EQ(lb->Selected(), nullptr);
  // A selected item moved out of the list is no longer selected.
  lb->SetItemIndex(0);
  TListBoxItem* first = lb->ItemByIndex(0);
  // Leaving by a change of parent is a second way out besides deletion. Both ends are checked: the
  // item drops its own mark and the list falls back to index -1.
  first->SetParent(form);
  EXPECT_FALSE(first->IsSelected());
  EXPECT_EQ(lb->ItemIndex(), -1);
  // Put back so that Clear has to deal with an item that left and returned, together with those
  // that stayed.
  first->SetParent(lb);
  lb->Clear();
  EXPECT_EQ(lb->Count(), 0);
}

TEST_F(StdCtrlsTest, ListBoxHidesItsFocusGlowExceptFromTheKeys) {
  auto* lb = Add<TListBox>(20, 20, 200, 200);
  lb->SetCanFocus(true);
  lb->SetFocus();
  EXPECT_EQ(lb->TriggerState("IsFocused"), std::optional<bool>(true));
  lb->SetDisableFocusEffect(true);
  // Having the focus and showing it are two separate answers. Turning the effect off changes only
  // what the style's trigger sees; keys still go to the list.
  EXPECT_TRUE(lb->IsFocused());
  EXPECT_EQ(lb->TriggerState("IsFocused"), std::optional<bool>(false));
  // Tab away and back: whoever moves by the keys sees where the focus is.
  auto* other = Add<TButton>(20, 240, 80, 30);
  other->SetCanFocus(true);
  // With two focusable controls on the form, the first step goes from the list to the button and
  // the second wraps round to the list again.
  form->FocusNext();
  ASSERT_EQ(form->Focused(), other);
  form->FocusNext();
  ASSERT_EQ(form->Focused(), lb);
  EXPECT_EQ(lb->TriggerState("IsFocused"), std::optional<bool>(true));
  // A press focuses without the glow again.
  other->SetFocus();
  // SetFocus stands for the press here, as neither comes from key navigation. The glow shown after
  // FocusNext must not stick once the focus has been elsewhere.
  lb->SetFocus();
  EXPECT_EQ(lb->TriggerState("IsFocused"), std::optional<bool>(false));
}

// ---------------------------------------------------------------- track bar

TEST_F(StdCtrlsTest, TrackBarFollowsClicksAndDrags) {
  struct TCase {
    TOrientation orientation;
    // Measured from the left or from the top. A vertical bar has its maximum at the top, so its
    // expected values run the other way: 0 gives 100 and 1 gives 0.
    float along;  // where the press lands, as a share of the bar's length
    float expected;
  };
  const TCase cases[] = {
      {TOrientation::Horizontal, 0.0f, 0},  {TOrientation::Horizontal, 1.0f, 100},
      {TOrientation::Horizontal, 0.5f, 50}, {TOrientation::Vertical, 0.0f, 100},
      {TOrientation::Vertical, 1.0f, 0},    {TOrientation::Vertical, 0.5f, 50},
  };
  for (const TCase& c : cases) {
    auto* tb = Add<TTrackBar>(20, 20, 200, 20);
    tb->SetMax(100);
    tb->SetOrientation(c.orientation);
    form->EnsureStyled();
    bool horizontal = c.orientation == TOrientation::Horizontal;
    // Taken after the bar has been turned, from whichever side runs along its orientation.
    float length = horizontal ? tb->Width() : tb->Height();
    // Keeps the press half a pixel inside, as a point right on the edge might miss the bar. On a
    // length of 200 the ends become 0.5 and 199.5.
    float along = std::clamp(c.along * length, 0.5f, length - 0.5f);
    Click(At(*tb, horizontal ? TPointF{along, 10} : TPointF{10, along}));
    // The tolerance leaves room for the half-pixel inset above, which on a length of 200 alone is
    // worth 0.25 of the 0 to 100 range.
    EXPECT_NEAR(tb->Value(), c.expected, 1.5f) << horizontal << " " << c.along;
    delete tb;
  }
}

TEST_F(StdCtrlsTest, TrackBarThumbDragChangesValueAndReportsIt) {
  for (bool tracking : {true, false}) {
    auto* tb = Add<TTrackBar>(20, 20, 220, 20);
    tb->SetMax(100);
    tb->SetTracking(tracking);
    form->EnsureStyled();
    TCounter changes;
    tb->OnChange = changes.Slot();
    TRectF thumb = tb->ThumbRect();
    // The thumb can travel the bar's width less its own, so a quarter of that distance is a
    // quarter of the range: 25 of 100. Using the full width would overshoot.
    float travel = tb->Width() - thumb.Width();
    TPointF grab = At(*tb, {thumb.Left + 2, 10});  // off-centre: the grab point stays
    Drag(grab, {grab.X + travel / 4, grab.Y});
    EXPECT_NEAR(tb->Value(), 25, 0.5f);
    // With tracking on, the moves of the drag report as they happen. With it off, the value is
    // reported once for the whole drag.
    if (tracking)
      EXPECT_GE(changes.calls, 2);
    else
      EXPECT_EQ(changes.calls, 1);
    // Steps by frequency.
    tb->SetFrequency(10);
    // Setting the frequency also moves the present value onto the new grid: about 25 becomes 30.
    // From then on the right arrow steps by the frequency, to 40.
    EXPECT_FLOAT_EQ(tb->Value(), 30);
    tb->SetFocus();
    Key(vkRight);
    EXPECT_FLOAT_EQ(tb->Value(), 40);
    Key(vkEnd);
    EXPECT_FLOAT_EQ(tb->Value(), 100);
    delete tb;
  }
}

TEST_F(StdCtrlsTest, TrackBarCanHandItsFocusToTheParent) {
  auto* panel = Add<TPanel>(0, 0, 400, 100);
  // The parent has to be able to take the focus itself before the track bar can pass it on.
  panel->SetCanFocus(true);
  auto* tb = Add<TTrackBar>(20, 20, 200, 20, panel);
  tb->SetCanParentFocus(true);
  Click(At(*tb, {100, 10}));
  EXPECT_EQ(form->Focused(), panel);
}

// ---------------------------------------------------------------- scroll bar

TEST_F(StdCtrlsTest, ScrollBarArrowsStepAndRepeatWhileHeld) {
  struct TCase {
    float smallChange;
    float expectedStep;
  };
  // Without a small change the arrows still step, by a twentieth of the range.
  for (const TCase& c : {TCase{0, 5}, TCase{7, 7}}) {
    auto* sb = Add<TScrollBar>(20, 20, 200, 18);
    sb->SetSmallChange(c.smallChange);
    form->EnsureStyled();
    TCounter changes;
    sb->OnChange = changes.Slot();
    TPointF more = At(*sb, Centre(sb->MaxButtonRect()));
    TPointF less = At(*sb, Centre(sb->MinButtonRect()));

    Click(more);
    EXPECT_FLOAT_EQ(sb->Value(), c.expectedStep);
    Click(less);
    // The first click goes back from one step to 0, and this one finds nothing left to go. It must
    // neither pass below the minimum nor report, so the count stays at 2 for three clicks.
    Click(less);
    EXPECT_FLOAT_EQ(sb->Value(), 0);
    EXPECT_EQ(changes.calls, 2);

    // Held: one step at once, nothing more before the delay, then steps
    // until the release.
    Press(more);
    // Stops one interval short of the delay, when only the step made by the press itself may have
    // happened.
    test::Timers().Advance(TScrollBar::RepeatDelayMs - TScrollBar::RepeatIntervalMs);
    EXPECT_FLOAT_EQ(sb->Value(), c.expectedStep);
    test::Timers().Advance(3 * TScrollBar::RepeatIntervalMs);
    float held = sb->Value();
    // The clock now stands two intervals past the delay, which allows for at least two repeats on
    // top of the first step: 15 or more with a step of 5, 21 or more with 7.
    EXPECT_GE(held, 3 * c.expectedStep);
    Release(more);
    // A full second is many intervals long, so a repeat timer left running after the release would
    // show in the value.
    test::Timers().Advance(1000);
    EXPECT_FLOAT_EQ(sb->Value(), held);
    delete sb;
  }
}

TEST_F(StdCtrlsTest, ScrollBarPagesOnTheTrackAndDragsItsThumb) {
  auto* sb = Add<TScrollBar>(20, 20, 300, 18);
  sb->SetOrientation(TOrientation::Vertical);  // turning it swaps its sides
  ASSERT_EQ(sb->Width(), 18);
  ASSERT_EQ(sb->Height(), 300);
  sb->SetViewportSize(25);
  form->EnsureStyled();
  // The thumb's share of the track is the viewport's share of the range: 25 of 100, a quarter.
  EXPECT_NEAR(sb->ThumbRect().Height(), sb->TrackRect().Height() / 4, 0.5f);

  TRectF track = sb->TrackRect();
  Click(At(*sb, {9, track.Bottom - 2}));  // below the thumb: a page down
  EXPECT_FLOAT_EQ(sb->Value(), 25);
  // The value marks the start of the visible part, so it ends one viewport before the maximum: 100
  // - 25 = 75. A page on the track is one viewport as well, which is why the click above gave 25.
  EXPECT_FLOAT_EQ(sb->MaxValue(), 75);

  TPointF thumb = At(*sb, Centre(sb->ThumbRect()));
  Drag(thumb, {thumb.X, thumb.Y + 1000});
  EXPECT_FLOAT_EQ(sb->Value(), 75);
  // The thumb's rectangle is asked for again because the drag before has moved it. Both drags
  // overshoot the track by far to show that the value stops at either end.
  Drag(At(*sb, Centre(sb->ThumbRect())), {thumb.X, -1000});
  EXPECT_FLOAT_EQ(sb->Value(), 0);

  TPointF p = At(*sb, {9, 150});
  form->MouseWheel({}, p.X, p.Y, -120);
  EXPECT_GT(sb->Value(), 0);
}

// ---------------------------------------------------------------- selection

TEST_F(StdCtrlsTest, SelectionHandlesResizeAndTheBodyMoves) {
  using G = TSelection::TGrip;
  struct TCase {
    G grip;
    float dx, dy;
    // The larger relative change sets the scale. Dragging BottomRight by (100, 10) asks for 1.5
    // and 1.1, so both sides grow by 1.5 to 300 x 150. Dragging TopLeft by (-20, -20) asks for 1.1
    // and 1.2; 1.2 gives 240 x 120, grown from the fixed corner at (300, 200).
    bool proportional;
    // Edges in form coordinates. The sides opposite the handle stay put, even at the limit:
    // TopRight dragged by (-500, 500) keeps left 100 and bottom 200, and stops with right at 140
    // and top at 160 rather than turning inside out.
    TRectF expected;  // left, top, right, bottom
  };
  // Starts at (100, 100) 200 x 100 with MinSize 40.
  const TCase cases[] = {
      {G::BottomRight, 50, 20, false, {100, 100, 350, 220}},
      {G::TopLeft, 30, 10, false, {130, 110, 300, 200}},
      {G::Top, 0, -50, false, {100, 50, 300, 200}},
      {G::Left, 180, 0, false, {260, 100, 300, 200}},    // held at MinSize
      {G::Bottom, 0, -90, false, {100, 100, 300, 140}},  // held at MinSize
      {G::TopRight, -500, 500, false, {100, 160, 140, 200}},
      {G::Body, 15, 25, false, {115, 125, 315, 225}},
      {G::BottomRight, 100, 10, true, {100, 100, 400, 250}},  // the larger change wins
      {G::TopLeft, -20, -20, true, {60, 80, 300, 200}},
      {G::Right, -150, 0, true, {100, 130, 180, 170}},  // 2:1 kept, height at MinSize
  };
  // In the last row the width would shrink to 50 and the height to 25. The height is held at 40,
  // which makes the width 80, and since a side handle favours neither top nor bottom the frame
  // stays centred on y = 150, from 130 to 170.
  for (const TCase& c : cases) {
    auto* sel = Add<TSelection>(100, 100, 200, 100);
    sel->SetMinSize(40);
    sel->SetGripSize(4);
    sel->SetProportional(c.proportional);
    TCounter changes;
    sel->OnChange = changes.Slot();
    // The body is grabbed at (60, 30), well away from handles of size 4, so the drag moves the
    // frame and does not resize it.
    TPointF from = At(*sel, c.grip == G::Body ? TPointF{60, 30} : sel->GripCentre(c.grip));
    // Handles are centred on the frame's edge, so this makes sure that the press will reach the
    // selection before the result of the drag is judged.
    ASSERT_EQ(form->ObjectAtPoint(from), sel);
    Drag(from, {from.X + c.dx, from.Y + c.dy});
    TRectF r = sel->BoundsRect();
    EXPECT_TRUE(std::fabs(r.Left - c.expected.Left) < 0.01f &&
                std::fabs(r.Top - c.expected.Top) < 0.01f &&
                std::fabs(r.Right - c.expected.Right) < 0.01f &&
                std::fabs(r.Bottom - c.expected.Bottom) < 0.01f)
        << static_cast<int>(c.grip) << " " << c.dx << "," << c.dy << ": " << r.Left << " " << r.Top
        << " " << r.Right << " " << r.Bottom;
    // The drag makes four moves but reports once, and a drag held back by MinSize reports like the
    // others.
    EXPECT_EQ(changes.calls, 1);
    delete sel;
  }
}

TEST_F(StdCtrlsTest, SelectionHandlesStickOutButOnlyWhenShown) {
  auto* sel = Add<TSelection>(100, 100, 200, 100);
  sel->SetGripSize(6);
  EXPECT_EQ(form->ObjectAtPoint({97, 97}), sel);  // the top-left handle, outside the frame
  sel->SetShowHandles(false);
  // The point lies 3 outside the frame on both axes, so without handles it belongs to no control.
  // The form answers with null there, not with itself.
  EXPECT_EQ(form->ObjectAtPoint({97, 97}), nullptr);
  // With the handles hidden even the exact corner counts as body, so a drag begun there moves the
  // frame.
  EXPECT_EQ(sel->GripAt({0, 0}), TSelection::TGrip::Body);
}

// ---------------------------------------------------------------- expander

TEST_F(StdCtrlsTest, ExpanderHeaderExpandsAndCollapses) {
  auto* ex = Add<TExpander>(10, 10, 200, 25);
  ex->SetShowCheck(true);
  ex->SetContentSize(100);
  form->EnsureStyled();
  float header = ex->HeaderHeight();
  // The expander starts out expanded. The height set in Add does not last: it follows from the
  // header plus the content size.
  ASSERT_FLOAT_EQ(ex->Height(), header + 100);
  // Children stand in the content area below the header.
  auto* inside = Add<TPanel>(0, 0, 10, 10, ex);
  // Client alignment fills the area left to children, so the panel's top and height reveal where
  // the content area begins and how large it is.
  inside->SetAlign(TAlignLayout::Client);
  EXPECT_FLOAT_EQ(inside->AbsoluteRect().Top, ex->AbsoluteRect().Top + header);
  EXPECT_FLOAT_EQ(inside->Height(), 100);

  EXPECT_EQ(form->ObjectAtPoint(At(*ex, {50, header + 20})), inside);
  TCounter expanded;
  ex->OnExpandedChanged = expanded.Slot();
  // Far enough to the right to miss the check box, which takes clicks for itself.
  TPointF title = At(*ex, {150, header / 2});
  Click(title);
  EXPECT_FALSE(ex->IsExpanded());
  EXPECT_FLOAT_EQ(ex->Height(), header);
  EXPECT_NE(form->ObjectAtPoint(At(*ex, {50, header + 20})), inside);  // hidden with the content
  Click(title);
  EXPECT_TRUE(ex->IsExpanded());
  EXPECT_FLOAT_EQ(ex->Height(), header + 100);
  EXPECT_EQ(expanded.calls, 2);

  // The header's check box toggles the check, not the expansion.
  bool checked = ex->IsChecked();
  Click(At(*ex, Centre(ex->CheckRect())));
  EXPECT_EQ(ex->IsChecked(), !checked);
  EXPECT_TRUE(ex->IsExpanded());
  // A click in the content area does nothing to it.
  Click(At(*ex, {5, header + 50}));
  EXPECT_TRUE(ex->IsExpanded());
}

TEST_F(StdCtrlsTest, ExpanderWithNoContentKeepsItsHeaderHeight) {
  auto* ex = Add<TExpander>(10, 10, 200, 25);
  ex->SetContentSize(0);
  // Both states are entered in turn, because with no content the two heights have to come out the
  // same.
  ex->SetIsExpanded(false);
  EXPECT_FLOAT_EQ(ex->Height(), ex->HeaderHeight());
  ex->SetIsExpanded(true);
  EXPECT_FLOAT_EQ(ex->Height(), ex->HeaderHeight());
}

// ---------------------------------------------------------------- edit

TEST_F(StdCtrlsTest, EditTypesMovesTheCaretSelectsAndDeletes) {
  auto* ed = Add<TEdit>(10, 10, 300, 24);
  form->EnsureStyled();
  // Two events at two rates: OnChangeTracking fires for each edit as it is typed, while OnChange
  // waits until the change is confirmed, here by Enter.
  TCounter tracking, changes;
  ed->OnChangeTracking = tracking.Slot();
  ed->OnChange = changes.Slot();
  Click(At(*ed, {5, 12}));
  ASSERT_EQ(form->Focused(), ed);

  Type(U"abc d\u00e9\u6587");  // characters of one, two and three bytes
  EXPECT_EQ(ed->Text(), "abc d\u00e9\u6587");
  // Positions count characters, not bytes. The text has 7 characters but takes 10 bytes in UTF-8,
  // so a caret kept in bytes would stand at 10.
  EXPECT_EQ(ed->CaretPosition(), 7);
  EXPECT_EQ(tracking.calls, 7);

  // Each step goes on from the text, caret and selection the last one left. The anchor is set at 6
  // by the first step; Shift+Left takes the caret to 5 and Ctrl+Shift+Left to 4, selecting two
  // characters, and Backspace removes exactly those.
  struct TStep {
    int key;
    unsigned shift;
    std::string text;
    // SelStart is the lower end whichever side the caret is on. Shift+Home from 3 leaves the caret
    // at 0, Shift+End from 0 leaves it at 3, and both give start 0 and length 3.
    int caret, selStart, selLength;
  };
  const TStep steps[] = {
      {vkLeft, 0, "abc d\u00e9\u6587", 6, 6, 0},
      {vkLeft, kShift, "abc d\u00e9\u6587", 5, 5, 1},
      {vkLeft, kShift | kCtrl, "abc d\u00e9\u6587", 4, 4, 2},  // to the word's start
      {vkBack, 0, "abc \u6587", 4, 4, 0},                      // the selection goes
      {vkBack, 0, "abc\u6587", 3, 3, 0},
      {vkHome, kShift, "abc\u6587", 0, 0, 3},
      {vkRight, 0, "abc\u6587", 3, 3, 0},  // collapses to the selection's end
      {vkDelete, 0, "abc", 3, 3, 0},
      {vkDelete, 0, "abc", 3, 3, 0},  // nothing after the caret
      {vkHome, 0, "abc", 0, 0, 0},
      {vkEnd, kShift, "abc", 3, 0, 3},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const TStep& s = steps[i];
    Key(s.key, 0, s.shift);
    EXPECT_EQ(ed->Text(), s.text) << "step " << i;
    EXPECT_EQ(ed->CaretPosition(), s.caret) << "step " << i;
    EXPECT_EQ(ed->SelStart(), s.selStart) << "step " << i;
    EXPECT_EQ(ed->SelLength(), s.selLength) << "step " << i;
  }

  // Typing replaces the selection; Enter reports the change once.
  Type(U"xy");
  EXPECT_EQ(ed->Text(), "xy");
  Key(vkReturn, U'\r');
  // Nothing was edited since the first Enter, so the second has nothing to report. The carriage
  // return that comes with the key must not end up in the text either.
  Key(vkReturn, U'\r');
  EXPECT_EQ(changes.calls, 1);
  EXPECT_EQ(ed->Text(), "xy");
}

TEST_F(StdCtrlsTest, EditClipboardRoundTrip) {
  auto* ed = Add<TEdit>(10, 10, 300, 24);
  ed->SetText("copy me");
  ed->SetFocus();
  // The letter comes along with the key, as it does from a keyboard. With Ctrl held it has to act
  // as a command and not be typed over the text.
  Key(vkA, U'a', kCtrl);
  Key(vkC, U'c', kCtrl);
  EXPECT_EQ(platform::ClipboardText(), "copy me");
  // Drops the selection and puts the caret at the end. Without it the paste would replace the
  // selected text and leave it looking unchanged.
  Key(vkEnd);
  Key(vkV, U'v', kCtrl);
  EXPECT_EQ(ed->Text(), "copy mecopy me");

  ed->SetSelStart(0);
  ed->SetSelLength(5);
  Key(vkX, U'x', kCtrl);
  EXPECT_EQ(platform::ClipboardText(), "copy ");
  EXPECT_EQ(ed->Text(), "mecopy me");

  // A pasted line break does not split the one-line field.
  platform::SetClipboardText("a\nb");
  // The cut left the caret at 0, so the paste goes in front. The line break is dropped and the
  // letters on both sides of it join up.
  Key(vkV, 0, kCtrl);
  EXPECT_EQ(ed->Text(), "abmecopy me");

  // Paste, Backspace and typing reach the text by different routes, so each is tried against the
  // read-only state.
  ed->SetReadOnly(true);
  Key(vkV, 0, kCtrl);
  Key(vkBack);
  Type(U"z");
  EXPECT_EQ(ed->Text(), "abmecopy me");
}

TEST_F(StdCtrlsTest, EditMouseSetsTheCaretAndDragSelects) {
  auto* ed = Add<TEdit>(10, 10, 300, 24);
  ed->SetText("hello world");
  form->EnsureStyled();
  TRectF area = ed->TextArea();
  // A press to the right of the last letter puts the caret behind it, at 11 for "hello world".
  Click(At(*ed, {area.Right - 1, 12}));
  EXPECT_EQ(ed->CaretPosition(), 11);
  Drag(At(*ed, {area.Left, 12}), At(*ed, {area.Right - 1, 12}));
  EXPECT_EQ(ed->SelStart(), 0);
  EXPECT_EQ(ed->SelLength(), 11);
  // Shift+click extends from the anchor.
  Click(At(*ed, {area.Left, 12}));
  // Asks the edit itself which position lies there, so the expected length does not depend on the
  // font's widths. The assertion after it rules out an empty selection, which would prove nothing.
  int middle = ed->PositionAt(area.Left + (area.Width() / 6));
  ASSERT_GT(middle, 0);
  Click(At(*ed, {area.Left + area.Width() / 6, 12}), TShiftState{kShift});
  EXPECT_EQ(ed->SelStart(), 0);
  EXPECT_EQ(ed->SelLength(), middle);
  // A double-click selects the word under the pointer.
  TPointF word = At(*ed, {area.Left + 2, 12});
  // The last argument marks the press as the second of a double-click. Press cannot pass it, so
  // the form is called directly.
  form->MouseDown(TMouseButton::mbLeft, {}, word.X, word.Y, true);
  form->MouseUp(TMouseButton::mbLeft, {}, word.X, word.Y);
  EXPECT_EQ(ed->SelText(), "hello");
}

TEST_F(StdCtrlsTest, EditButtonsStandAtTheRightAndKeepTheFocusInTheEdit) {
  auto* ed = Add<TEdit>(10, 10, 200, 24);
  // The position of 0, 0 is only a start: the edit lays the button out itself and shortens its
  // text area to make room.
  auto* button = Add<TSearchEditButton>(0, 0, 0, 0, ed);
  form->EnsureStyled();
  EXPECT_FALSE(button->CanFocus());
  EXPECT_LE(button->BoundsRect().Right, ed->Width());
  EXPECT_GT(button->Position().X(), ed->Width() / 2);
  EXPECT_LE(ed->TextArea().Right, button->Position().X());
  TCounter clicks;
  button->OnClick = clicks.Slot();
  Click(At(*button, {5, 5}));
  EXPECT_EQ(clicks.calls, 1);
  // Nothing had the focus set in this test before the click, so the press on the button has to
  // bring it to the edit, not just leave it alone.
  EXPECT_EQ(form->Focused(), ed);
}

// ---------------------------------------------------------------- dialogs

TEST_F(StdCtrlsTest, OpenDialogReportsTheChoiceOrTheCancel) {
  // Lives on the stack although the form is its owner. It is destroyed at the end of the test
  // body, before TearDown deletes the form.
  TOpenDialog dialog(form);
  dialog.SetFilter("Style Files|*.style");
  dialog.SetInitialDir("C:\\styles\\Fmx");
  dialog.SetFileName("before");

  // The test dialogs take their answers from this queue, so an answer has to be in place before
  // Execute asks for one.
  test::Dialogs().answers.push_back("");  // cancelled
  EXPECT_FALSE(dialog.Execute());
  // A cancelled dialog leaves the earlier name as it was, so callers keep their old choice.
  EXPECT_EQ(dialog.FileName(), "before");

  test::Dialogs().answers.push_back("/tmp/blue.style");
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), "/tmp/blue.style");
  // The cancelled request is recorded too, so the second one is at index 1.
  ASSERT_EQ(test::Dialogs().requests.size(), 2u);
  EXPECT_EQ(test::Dialogs().requests[1].Filter, "Style Files|*.style");
  EXPECT_EQ(test::Dialogs().requests[1].InitialDir, "C:\\styles\\Fmx");

  ShowMessage(" Open File ");
  EXPECT_EQ(test::Dialogs().messages, std::vector<std::string>{" Open File "});
}

// ---------------------------------------------------------------- stored layouts

TEST_F(StdCtrlsTest, StoredLayoutSetsTheSandboxSettings) {
  // A raw string, so the backslashes of the folder reach the parser as written. The parser keeps
  // them as ordinary characters, as the comparison with InitialDir further down shows.
  const char* layout = R"(object F: TForm
  object chk: TCheckBox
    Text = 'chk1'
    IsChecked = True
    TabOrder = 4
  end
  object rb: TRadioButton
    GroupName = 'g'
    IsChecked = True
  end
  object sw: TSwitch
    IsChecked = True
    AccessibleName = 'Night mode'
    AccessibleDescription = 'Darkens the window'
  end
  object sb: TScrollBar
    Orientation = Vertical
    SmallChange = 0
    Min = 10
    Max = 50
    Value = 20
    ViewportSize = 5
  end
  object tb: TTrackBar
    CanParentFocus = True
    Orientation = Horizontal
    Frequency = 2
    Tracking = False
    Max = 20
    Value = 7
  end
  object pb: TProgressBar
    Orientation = Vertical
    Value = 40
  end
  object sel: TSelection
    Color = claBrown
    GripSize = 6
    HideSelection = False
    MinSize = 100
    Proportional = True
    ShowHandles = False
  end
  object cp: TCalloutPanel
    Padding.Top = 11
    CalloutWidth = 23
    CalloutLength = 11
    CalloutPosition = Left
  end
  object ex: TExpander
    Size.Width = 200
    Size.Height = 25
    Text = 'Expander1'
    ShowCheck = False
    ContentSize = '0'
  end
  object lb: TListBox
    DisableFocusEffect = True
    ItemHeight = 28
    DefaultItemStyles.ItemStyle = ''
    DefaultItemStyles.GroupHeaderStyle = 'listboxplainheader'
    DefaultItemStyles.GroupFooterStyle = ''
    Viewport.Width = 441
    Viewport.Height = 669
    object it1: TListBoxItem
      Text = 'one'
    end
    object it2: TListBoxItem
      Text = 'two'
      IsSelected = True
    end
  end
  object ed: TEdit
    Text = 'abc'
    TextPrompt = 'type here'
    MaxLength = 5
    object sbtn: TSearchEditButton
      CanFocus = False
      Cursor = crArrow
    end
  end
  object od: TOpenDialog
    Filter = 'Style Files|*.style'
    InitialDir = 'C:\styles\Fmx'
  end
end
)";
  // Fills the form that already exists instead of making one. The children it creates are then
  // found by name, including those nested inside another control, such as sbtn within the edit.
  ReadComponent(*form, ParseLayout(layout, "sandbox"), "sandbox");
  auto find = [this](const char* name) { return form->FindComponent(name); };
  auto* chk = dynamic_cast<TCheckBox*>(find("chk"));
  ASSERT_NE(chk, nullptr);
  EXPECT_TRUE(chk->IsChecked());
  EXPECT_EQ(chk->Text(), "chk1");
  EXPECT_EQ(dynamic_cast<TRadioButton*>(find("rb"))->GroupName(), "g");
  EXPECT_TRUE(dynamic_cast<TSwitch*>(find("sw"))->IsChecked());
  auto* sb = dynamic_cast<TScrollBar*>(find("sb"));
  EXPECT_EQ(sb->Orientation(), TOrientation::Vertical);
  EXPECT_FLOAT_EQ(sb->Value(), 20);
  // The stored maximum less the viewport: 50 - 5 = 45.
  EXPECT_FLOAT_EQ(sb->MaxValue(), 45);
  EXPECT_FLOAT_EQ(sb->Width(), 100);  // stored sizes are not turned while loading
  auto* tb = dynamic_cast<TTrackBar*>(find("tb"));
  EXPECT_TRUE(tb->CanParentFocus());
  EXPECT_FALSE(tb->Tracking());
  // The stored 7 lies halfway between two steps of 2 and goes up to 8.
  EXPECT_FLOAT_EQ(tb->Value(), 8);  // on the frequency
  EXPECT_FLOAT_EQ(dynamic_cast<TProgressBar*>(find("pb"))->Value(), 40);
  auto* sel = dynamic_cast<TSelection*>(find("sel"));
  EXPECT_EQ(sel->Color(), TAlphaColors::Brown);
  EXPECT_FLOAT_EQ(sel->GripSize(), 6);
  EXPECT_FLOAT_EQ(sel->MinSize(), 100);
  EXPECT_TRUE(sel->Proportional());
  EXPECT_FALSE(sel->ShowHandles());
  auto* cp = dynamic_cast<TCalloutPanel*>(find("cp"));
  EXPECT_EQ(cp->CalloutPosition(), TCalloutPosition::Left);
  EXPECT_FLOAT_EQ(cp->CalloutWidth(), 23);
  auto* ex = dynamic_cast<TExpander*>(find("ex"));
  EXPECT_FALSE(ex->ShowCheck());
  // The layout stores this as quoted text, which is turned into a number on reading. A height of
  // 25 is then the header alone.
  EXPECT_FLOAT_EQ(ex->ContentSize(), 0);
  EXPECT_FLOAT_EQ(ex->Height(), 25);
  auto* lb = dynamic_cast<TListBox*>(find("lb"));
  EXPECT_TRUE(lb->DisableFocusEffect());
  EXPECT_FLOAT_EQ(lb->ItemHeight(), 28);
  EXPECT_EQ(lb->DefaultItemStyles().GroupHeaderStyle, "listboxplainheader");
  EXPECT_EQ(lb->Count(), 2);
  // IsSelected is stored on the second item, and the list has to take its own index from that.
  EXPECT_EQ(lb->ItemIndex(), 1);
  auto* ed = dynamic_cast<TEdit*>(find("ed"));
  EXPECT_EQ(ed->TextPrompt(), "type here");
  EXPECT_EQ(ed->MaxLength(), 5);
  EXPECT_EQ(dynamic_cast<TSearchEditButton*>(find("sbtn"))->Cursor(), crArrow);
  auto* od = dynamic_cast<TOpenDialog*>(find("od"));
  EXPECT_EQ(od->Filter(), "Style Files|*.style");
  EXPECT_EQ(od->InitialDir(), "C:\\styles\\Fmx");
  // A stored name and description are what a screen reader reads; without
  // them a control keeps the name it gives itself.
  const TAccessibleInfo sw = AccessibleInfo(*dynamic_cast<TControl*>(find("sw")));
  EXPECT_EQ(sw.Name, "Night mode");
  EXPECT_EQ(sw.Description, "Darkens the window");
  // With no stored name, the check box gives its caption.
  EXPECT_EQ(AccessibleInfo(*dynamic_cast<TControl*>(find("chk"))).Name, "chk1");
}

TEST_F(StdCtrlsTest, StoredLayoutRejectsBadSettings) {
  // Each text is well formed apart from a single value: a word where a number belongs, or a name
  // its enumeration does not have.
  const char* bad[] = {
      "object F: TForm\n object ex: TExpander\n ContentSize = 'ten'\n end\nend\n",
      "object F: TForm\n object sb: TScrollBar\n Orientation = Diagonal\n end\nend\n",
      "object F: TForm\n object cp: TCalloutPanel\n CalloutPosition = Middle\n end\nend\n",
  };
  for (const char* text : bad) {
    EXPECT_THROW(ReadComponent(*form, ParseLayout(text, "bad"), "bad"), EReadError) << text;
    // A failed read has to take back the control it had begun to create. The same form is used for
    // the next text, so a leftover would count against that one.
    EXPECT_EQ(form->ComponentCount(), 0) << text;
  }
}

// ---------------------------------------------------------------- looks

// Every sandbox control in one form, in a few telling states.
struct TSandbox {
  // Pointers for looking at the controls after they are built. The form owns them, so they are
  // valid only while it lives.
  TCheckBox* checked = nullptr;
  TCheckBox* unchecked = nullptr;
  TSwitch* on = nullptr;
  TSwitch* off = nullptr;
  TProgressBar* progress = nullptr;
  TListBox* list = nullptr;
};

// The positions are part of the contract with the screenshot test, which samples pixels at fixed
// places. Moving a check box or the progress bar means moving those samples too.
TSandbox BuildSandbox(TForm& form) {
  TSandbox s;
  // Works like the fixture's Add, but for a free function: a size of 0 keeps the control's own,
  // and the pointer comes back with its concrete type so that setters can follow directly.
  auto add = [&form](auto* c, float x, float y, float w = 0, float h = 0,
                     TFmxObject* parent = nullptr) {
    c->SetParent(parent ? parent : &form);
    c->SetBounds(x, y, w > 0 ? w : c->Width(), h > 0 ? h : c->Height());
    return c;
  };
  auto* button = add(new TButton(&form), 20, 16, 120, 30);
  button->SetText("Button");
  s.checked = add(new TCheckBox(&form), 20, 60);
  s.checked->SetText("Checked");
  s.checked->SetIsChecked(true);
  s.unchecked = add(new TCheckBox(&form), 20, 86);
  s.unchecked->SetText("Unchecked");
  auto* radio1 = add(new TRadioButton(&form), 20, 112);
  radio1->SetText("Radio one");
  radio1->SetIsChecked(true);
  add(new TRadioButton(&form), 20, 138)->SetText("Radio two");
  s.on = add(new TSwitch(&form), 20, 170);
  s.on->SetIsChecked(true);
  s.off = add(new TSwitch(&form), 110, 170);
  s.progress = add(new TProgressBar(&form), 20, 220, 180, 20);
  s.progress->SetValue(60);
  auto* track = add(new TTrackBar(&form), 20, 250, 180, 20);
  track->SetMax(100);
  track->SetValue(30);
  auto* scroll = add(new TScrollBar(&form), 20, 284, 180, 18);
  scroll->SetViewportSize(25);
  scroll->SetValue(40);
  auto* vtrack = add(new TTrackBar(&form), 220, 220, 100, 20);
  vtrack->SetOrientation(TOrientation::Vertical);
  vtrack->SetValue(7);
  auto* vscroll = add(new TScrollBar(&form), 250, 220, 100, 18);
  // Given as 100 x 18 and turned afterwards, which swaps the sides and leaves it 18 wide and 100
  // high.
  vscroll->SetOrientation(TOrientation::Vertical);
  vscroll->SetViewportSize(20);
  auto* edit = add(new TEdit(&form), 20, 320, 180, 24);
  edit->SetText("Edit me");
  add(new TSearchEditButton(&form), 0, 0, 0, 0, edit);
  auto* prompt = add(new TEdit(&form), 20, 354, 180, 24);
  prompt->SetTextPrompt("Search");
  auto* expander = add(new TExpander(&form), 290, 16, 200, 25);
  expander->SetText("Expander");
  expander->SetShowCheck(false);
  expander->SetContentSize(80);
  add(new TCheckBox(&form), 10, 10, 0, 0, expander)->SetText("Inside");
  auto* collapsed = add(new TExpander(&form), 290, 130, 200, 25);
  collapsed->SetText("Collapsed");
  collapsed->SetIsExpanded(false);
  add(new TPanel(&form), 290, 170, 120, 80);
  auto* callout = add(new TCalloutPanel(&form), 420, 170, 127, 55);
  callout->Padding().SetTop(11);
  s.list = add(new TListBox(&form), 520, 16, 160, 150);
  s.list->SetItemHeight(28);
  for (int i = 1; i <= 8; ++i) s.list->AddItem("Item " + std::to_string(i));
  s.list->SetItemIndex(1);
  auto* selection = add(new TSelection(&form), 400, 280, 160, 90);
  selection->SetColor(TAlphaColors::Brown);
  selection->SetGripSize(6);
  // The focus comes first and the selection second, so the picture shows an edit with focus and
  // its whole text selected.
  form.SetFocused(edit);
  edit->SelectAll();
  return s;
}

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty string rather than an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Whether any pixel of `r` (form coordinates) differs clearly from `base`.
bool Marked(const TBitmap& shot, const TRectF& r, TAlphaColor base) {
  // Right and bottom are left out, so {25, 64, 35, 75} covers 10 x 11 pixels. Fractions are cut
  // off.
  for (int y = static_cast<int>(r.Top); y < static_cast<int>(r.Bottom); ++y)
    for (int x = static_cast<int>(r.Left); x < static_cast<int>(r.Right); ++x) {
      TAlphaColor p = shot.Pixel(x, y);
      int d = 0;
      // Adds up the differences of the three low bytes and leaves out the top one, the alpha.
      for (int shift = 0; shift < 24; shift += 8)
        d += std::abs(static_cast<int>((p >> shift) & 0xFF) -
                      static_cast<int>((base >> shift) & 0xFF));
      // Small shifts from smoothing stay below the limit: 30 in each channel makes exactly 90 and
      // does not count, 31 in each makes 93 and does. A single such pixel is enough.
      if (d > 90) return true;
    }
  return false;
}

TEST_F(StdCtrlsTest, SandboxLooksInTheDefaultAndTheDarkStyle) {
  const std::string root = VELMORA_SOURCE_DIR;
  auto* book = new TStyleBook(form);
  book->LoadFromText(ReadFile(root + "/resources/styles/dark.style"), "dark.style");

  form->SetClientSize(700, 400);
  TSandbox s = BuildSandbox(*form);
  // The default look has to come first, as the style book stays on the form once it is set. The
  // same controls are then styled anew, which also tests the change of style on a form in use.
  for (const char* name : {"default", "dark"}) {
    if (std::string(name) == "dark") form->SetStyleBook(book);
    form->EnsureStyled();
    test::Timers().Advance(1000);  // let the looks' animations settle
    TBitmap shot = form->MakeScreenshot();
    // Written out so that the two looks can be examined by eye when a pixel check fails.
    shot.SaveToFile(std::string("/tmp/stdctrls_") + name + ".png");

    // The tick shows in the checked box only: both boxes against the empty
    // box's own fill.
    TAlphaColor boxFill = shot.Pixel(30, 95);
    EXPECT_TRUE(Marked(shot, {25, 64, 35, 75}, boxFill)) << name << ": no tick in the checked box";
    EXPECT_FALSE(Marked(shot, {25, 90, 35, 101}, boxFill)) << name << ": a tick in the empty box";
    // The progress bar is filled up to 60 % of its length, and no further.
    TAlphaColor track = shot.Pixel(190, 230);
    EXPECT_TRUE(Marked(shot, {118, 228, 122, 232}, track))
        << name << ": progress short of its value";
    EXPECT_FALSE(Marked(shot, {135, 228, 185, 232}, track)) << name << ": progress past its value";
    // The switch that is on has its thumb on the right, the other on the left.
    EXPECT_GT(s.on->ThumbRect().Left, s.off->ThumbRect().Left);
  }
}

}  // namespace
