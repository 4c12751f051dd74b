#include "platform/ui/ScrollSnap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UITestSupport.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/UITest.h"

using namespace platform;

namespace {

class ScrollSnapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::SetScreen(w.world());
    Canvas* canvas = uitest::MakeCanvas();
    // One 200 x 200 panel in view at a time, five of them.
    view = uitest::MakeRect(canvas->transform(), "Carousel", {}, {200, 200});
    view->gameObject()->AddComponent<Image>();
    content = uitest::MakeRect(view, "Content");
    auto* rect = view->gameObject()->AddComponent<ScrollRect>();
    rect->SetContent(content);
    rect->SetVertical(false);
    snap = view->gameObject()->AddComponent<ScrollSnap>();
    for (int i = 0; i < 5; ++i) uitest::MakeRect(content, "Panel" + std::to_string(i), {}, {200, 200});
    snap->onPanelChanged().AddListener([this](int i) { changes.push_back(i); });
    w->Step();  // Start sets it up
  }

  // The panel's centre is at the carousel's centre (the screen's).
  void ExpectCentred(int index) {
    auto* panel = snap->panels()[static_cast<size_t>(index)];
    EXPECT_NEAR(panel->position().x, 500.0f, 0.5f) << "panel " << index;
  }

  std::vector<int> changes;
  test::TestWorld w;
  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  ScrollSnap* snap = nullptr;
};

}  // namespace

TEST_F(ScrollSnapTest, GoToPanelReportsTheChangeOnceAndSnapsThere) {
  EXPECT_EQ(snap->numberOfPanels(), 5);
  EXPECT_EQ(snap->currentPanel(), 0);
  ExpectCentred(0);

  snap->GoToPanel(3);
  EXPECT_EQ(changes, (std::vector<int>{3}));
  EXPECT_TRUE(snap->isSnapping());
  w->StepSeconds(1.0);
  EXPECT_FALSE(snap->isSnapping());
  ExpectCentred(3);
  snap->GoToPanel(9);  // clamped to the last
  w->StepSeconds(1.0);
  EXPECT_EQ(snap->currentPanel(), 4);
  ExpectCentred(4);
  EXPECT_EQ(changes, (std::vector<int>{3, 4}));
}

TEST_F(ScrollSnapTest, DragsAndSwipesChangePanels) {
  // Dragged most of a panel to the left: the next one is nearer.
  ASSERT_TRUE(UITest::Drag("/Canvas/Carousel", {-150, 0}, 15));
  w->StepSeconds(1.0);
  EXPECT_EQ(snap->currentPanel(), 1);
  ExpectCentred(1);

  // A short but quick flick to the left still moves one on.
  InputScript::BeginTouch(0, {500, 500});
  w->Step();
  InputScript::MoveTouch(0, {470, 500});
  w->Step();
  InputScript::MoveTouch(0, {440, 500});
  w->Step();
  InputScript::EndTouch(0);
  w->StepSeconds(1.0);
  EXPECT_EQ(snap->currentPanel(), 2);
  ExpectCentred(2);

  // A slow short drag falls back.
  InputScript::BeginTouch(0, {500, 500});
  w->Step();
  for (int x = 498; x >= 470; x -= 2) {
    InputScript::MoveTouch(0, {static_cast<float>(x), 500});
    w->StepSeconds(0.1);
  }
  w->StepSeconds(0.5);
  InputScript::EndTouch(0);
  w->StepSeconds(1.0);
  EXPECT_EQ(snap->currentPanel(), 2);
  ExpectCentred(2);
  EXPECT_EQ(changes, (std::vector<int>{1, 2}));
}

TEST_F(ScrollSnapTest, SetupAgainTakesNewPanelsAndKeepsTheCurrentOne) {
  snap->GoToPanel(2);
  w->StepSeconds(1.0);
  uitest::MakeRect(content, "Panel5", {}, {200, 200});
  content->Find("Panel0")->gameObject()->SetActive(false);
  snap->Setup();
  EXPECT_EQ(snap->numberOfPanels(), 5);
  EXPECT_EQ(snap->currentPanel(), 2);
  ExpectCentred(2);
  EXPECT_EQ(snap->panels()[2]->name(), "Panel3");
  EXPECT_EQ(changes, (std::vector<int>{2}));
}
