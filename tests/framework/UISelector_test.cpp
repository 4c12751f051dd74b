/*
 * Exercises single selection in a selector group and the way the menu tab group turns a selection
 * into anchor bands. A selection tells the listed items whether they are the chosen one and raises
 * onSelect; the tab group also lays its tabs and a highlight out side by side, through a tween or,
 * with OnSelectForce, at once. The probes record their notices in order, so the tests can check
 * both who was told and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "framework/widgets/UIBaseMenuTab.h"
#include "framework/widgets/UISelectorGroup.h"
#include "framework/widgets/UISelectorGroupMenuTab.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

using namespace platform;
using namespace Zindle;

// A plain item that records its notices.
struct Probe : IUISelector {
  std::vector<bool> notices;
  void OnSelectChange(bool isSelect) override { notices.push_back(isSelect); }
};

// A menu tab that records how it was told.
class ProbeTab : public UIBaseMenuTab {
 public:
  using UIBaseMenuTab::OnSelectChange;
  std::vector<std::pair<bool, bool>> notices;
  // Overriding this form alone would hide the one-argument overload; the using-declaration above
  // keeps it callable on a ProbeTab, which the last test needs.
  void OnSelectChange(bool isSelect, bool isAnimation) override { notices.emplace_back(isSelect, isAnimation); }
};

TEST(UISelectorGroup, SelectsOneAndTellsEveryItem) {
  test::TestWorld w;
  auto* group = GameObject::Create("Group")->AddComponent<UISelectorGroup>();
  Probe a, b, outsider;
  std::vector<IUISelector*> raised;
  group->onSelect = [&raised](IUISelector* s) { raised.push_back(s); };
  group->AddSelector(&a);
  group->AddSelector(&b);
  // A second add of the same item is ignored, so the count stays at 2 and the item is not told
  // twice per selection.
  group->AddSelector(&a);
  EXPECT_EQ(group->Count(), 2);
  EXPECT_EQ(group->GetSelector(), nullptr);

  group->OnSelect(1);
  group->OnSelect(&b);  // again: everyone hears it again
  EXPECT_EQ(a.notices, (std::vector<bool>{false, false}));
  EXPECT_EQ(b.notices, (std::vector<bool>{true, true}));
  EXPECT_EQ(raised, (std::vector<IUISelector*>{&b, &b}));
  EXPECT_EQ(group->GetSelector(), &b);

  // An item that was never added still reaches onSelect, and the listed items are told they are
  // not selected, but the outsider itself gets no notice.
  group->OnSelect(&outsider);
  EXPECT_EQ(a.notices.back(), false);
  EXPECT_EQ(b.notices.back(), false);
  EXPECT_TRUE(outsider.notices.empty());
  EXPECT_EQ(raised.back(), &outsider);
}

TEST(UISelectorGroup, IndexOutsideTheListIsIgnoredWithAWarning) {
  test::TestWorld w;
  auto* group = GameObject::Create("Group")->AddComponent<UISelectorGroup>();
  Probe a;
  int raised = 0;
  group->onSelect = [&raised](IUISelector*) { ++raised; };
  group->AddSelector(&a);
  group->OnSelect(0);
  LogCapture capture;
  // With one item, 1 is the first index past the end. A rejected index must leave the callback
  // count, the notices and the current selection as index 0 left them.
  for (int index : {-1, 1, 7}) group->OnSelect(index);
  EXPECT_EQ(capture.Count(LogType::Warning, "[Zindle UISelectorGroup]"), 3);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(a.notices.size(), 1u);
  EXPECT_EQ(group->GetSelector(), &a);
}

class MenuTabTest : public ::testing::Test {
 protected:
  MenuTabTest() {
    GameObject* root = GameObject::CreateWith<RectTransform>("Tabs");
    group = root->AddComponent<UISelectorGroupMenuTab>();
    // The selected tab's share of the width; the remaining 0.4 is split evenly among the other
    // tabs.
    group->minAnchorXRate = 0.6f;
    highlight = RectTransform::Require(GameObject::Create("Highlight"));
    // The highlight is a child of the group's object but is not added as a selector, so it gets a
    // band only in tests that set rtForgroundImage.
    highlight->SetParent(root->transform(), false);
  }
  // Tabs take their bands from left to right in the order of these calls.
  ProbeTab* AddTab(const std::string& name) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    go->transform()->SetParent(group->transform(), false);
    auto* tab = go->AddComponent<ProbeTab>();
    group->AddSelector(tab);
    tabs.push_back(tab);
    return tab;
  }
  void ExpectBand(RectTransform* rect, float x0, float x1) {
    EXPECT_NEAR(rect->anchorMin().x, x0, 1e-5f);
    EXPECT_EQ(rect->anchorMin().y, 0.0f);
    EXPECT_NEAR(rect->anchorMax().x, x1, 1e-5f);
    EXPECT_EQ(rect->anchorMax().y, 1.0f);
  }

  // Members are built before the constructor body runs, so the world already exists when the body
  // creates its objects.
  test::TestWorld w;
  UISelectorGroupMenuTab* group = nullptr;
  RectTransform* highlight = nullptr;
  std::vector<ProbeTab*> tabs;
};

TEST_F(MenuTabTest, ThreeTabsReachTheirBandsAfterTheTween) {
  for (const char* name : {"A", "B", "C"}) AddTab(name);
  group->rtForgroundImage = highlight;
  // A non-zero offset to start with, so that the zero offsets at the end show that placing the
  // highlight resets them.
  highlight->SetOffsetMin({5, 5});
  int raised = 0;
  group->onSelect = [&raised](IUISelector*) { ++raised; };
  ASSERT_EQ(tabs[0]->rectTransform(), tabs[0]->transform());

  group->OnSelect(2);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(tabs[0]->notices, (std::vector<std::pair<bool, bool>>{{false, true}}));
  EXPECT_EQ(tabs[2]->notices, (std::vector<std::pair<bool, bool>>{{true, true}}));
  w->StepFrames(6);
  EXPECT_GT(tabs[2]->rectTransform()->anchorMax().x, 0.5f);  // still on its way from the default 0.5
  EXPECT_LT(tabs[2]->rectTransform()->anchorMax().x, 0.99f);

  w->StepSeconds(0.3);
  // Tab 2 is selected: the others get (1 - 0.6) / 2 = 0.2 each, which puts it at 0.4 to 1.0.
  ExpectBand(tabs[0]->rectTransform(), 0.0f, 0.2f);
  ExpectBand(tabs[1]->rectTransform(), 0.2f, 0.4f);
  ExpectBand(tabs[2]->rectTransform(), 0.4f, 1.0f);
  ExpectBand(highlight, 0.4f, 1.0f);
  EXPECT_EQ(highlight->offsetMin(), Vector2::zero());
  EXPECT_EQ(highlight->offsetMax(), Vector2::zero());
}

TEST_F(MenuTabTest, ForcedSelectionPlacesAtOnce) {
  for (const char* name : {"A", "B", "C"}) AddTab(name);
  group->rtForgroundImage = highlight;
  int raised = 0;
  group->onSelect = [&raised](IUISelector*) { ++raised; };
  group->OnSelectForce(tabs[0]);
  EXPECT_EQ(raised, 1);
  // No time has been stepped since the selection, so the bands must be set within the call itself.
  // With the first tab chosen they are 0 to 0.6, then 0.2 for each of the others.
  ExpectBand(tabs[0]->rectTransform(), 0.0f, 0.6f);
  ExpectBand(tabs[1]->rectTransform(), 0.6f, 0.8f);
  ExpectBand(tabs[2]->rectTransform(), 0.8f, 1.0f);
  ExpectBand(highlight, 0.0f, 0.6f);
  EXPECT_EQ(tabs[1]->notices.back(), (std::pair<bool, bool>{false, false}));
}

TEST_F(MenuTabTest, OneTabTakesTheWholeWidth) {
  ProbeTab* only = AddTab("Only");
  Probe plain;  // takes no width
  group->AddSelector(&plain);
  group->minAnchorXRate = 0.3f;
  group->OnSelectForce(only);
  // While plain is still in the list, a rate of 0.3 ends the tab at 0.85 and not at the right
  // edge.
  ExpectBand(only->rectTransform(), 0.0f, 1.0f - 0.15f);
  EXPECT_EQ(plain.notices, (std::vector<bool>{false}));

  group->minAnchorXRate = 0.9f;
  // Removes plain, the last one added, so the tab is alone in the list and fills the width
  // whatever the rate.
  group->selectorList.pop_back();
  group->OnSelectForce(only);
  ExpectBand(only->rectTransform(), 0.0f, 1.0f);

  // The one-argument notice of a tab animates.
  only->OnSelectChange(true);
  EXPECT_EQ(only->notices.back(), (std::pair<bool, bool>{true, true}));
}

}  // namespace
