// What outlives what: event slots of destroyed objects, and destruction
// seen from derived destructors.
#include <gtest/gtest.h>

#include "fmx/Form.h"
#include "support/TestEnvironment.h"

using namespace fmx;

namespace {

// Counts clicks; a one-shot handler empties the slot it is called through.
class THandler : public TComponent {
 public:
  using TComponent::TComponent;
  void Clicked(TObject* sender) {
    ++clicks;
    if (oneShot) static_cast<TControl*>(sender)->OnClick = nullptr;
  }
  int clicks = 0;
  bool oneShot = false;
};

// A clickable control filling the form's top-left corner.
TControl* ButtonOn(TForm& form) {
  auto* button = new TControl(&form);
  button->SetBounds(0, 0, 50, 50);
  button->SetParent(&form);
  return button;
}

void Click(TForm& form) {
  form.MouseDown(TMouseButton::mbLeft, {}, 10, 10);
  form.MouseUp(TMouseButton::mbLeft, {}, 10, 10);
}

}  // namespace

TEST(EventSlots, ASlotOfADestroyedObjectReadsEmptyWhereverItWasCopied) {
  TForm form;
  TControl* button = ButtonOn(form);
  auto* handler = new THandler(&form);
  button->OnClick = TNotifyEvent(handler, &THandler::Clicked);
  const TNotifyEvent saved = button->OnClick;
  Click(form);
  ASSERT_EQ(handler->clicks, 1);
  ASSERT_TRUE(saved);

  delete handler;
  for (const TNotifyEvent& slot : {button->OnClick, saved}) {
    EXPECT_FALSE(slot);
    EXPECT_EQ(slot.Object(), nullptr);
    EXPECT_EQ(slot, TNotifyEvent());
  }
  // Clicking calls nothing (a dangling call would be caught by the
  // sanitizers of the CI run).
  Click(form);
  EXPECT_TRUE(test::UnhandledErrors().empty());
}

TEST(EventSlots, AHandlerMayEmptyTheSlotItIsCalledThrough) {
  TForm form;
  TControl* button = ButtonOn(form);
  auto* handler = new THandler(&form);
  handler->oneShot = true;
  button->OnClick = TNotifyEvent(handler, &THandler::Clicked);
  Click(form);
  Click(form);
  EXPECT_EQ(handler->clicks, 1);
  EXPECT_FALSE(button->OnClick);
  EXPECT_TRUE(test::UnhandledErrors().empty());
}

namespace {

// A panel that takes its header away in its own destructor, as a control
// that owns parts of itself does, and notes what it sees meanwhile.
class TPanelWithHeader : public TControl {
 public:
  TPanelWithHeader(TComponent* owner, bool& destroyingSeen)
      : TControl(owner), header(new TControl(owner)), seen_(destroyingSeen) {
    header->SetAlign(TAlignLayout::Top);
    header->SetHeight(20);
    header->SetParent(this);
  }
  ~TPanelWithHeader() override {
    seen_ = IsDestroying();
    delete header;
  }
  TControl* header;

 private:
  bool& seen_;
};

}  // namespace

TEST(Destruction, DerivedDestructorsRunWithTheComponentMarkedDestroying) {
  TForm form;
  bool destroyingSeen = false;
  auto* panel = new TPanelWithHeader(&form, destroyingSeen);
  panel->SetBounds(0, 0, 100, 100);
  panel->SetParent(&form);
  auto* body = new TControl(&form);  // outlives the panel: the form owns it
  body->SetAlign(TAlignLayout::Top);
  body->SetHeight(30);
  body->SetParent(panel);
  ASSERT_EQ(body->Position().Y(), 20);

  delete panel;
  EXPECT_TRUE(destroyingSeen);
  // The dying panel does not lay its children out again when the header
  // leaves: the body is detached where it was.
  EXPECT_EQ(body->Position().Y(), 20);
  EXPECT_EQ(body->Parent(), nullptr);
}
