// The example battle-pass popup opened from the sample page and clicked
// through its recycled tier cells as a person does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SampleScene.h"
#include "framework/states/UIStateManager.h"
#include "platform/core/Log.h"
#include "platform/ui/UITest.h"
#include "samples/data/ExampleUserDataManager.h"
#include "samples/popups/ExampleUIBattlePassPopup.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExampleLocalizeManager.h"
#include "samples/shell/UISampleStates.h"
#include "samples/shell/UISampleToast.h"

namespace Zindle::UI {
namespace {

using sampletest::SampleScene;

// Opens the popup by clicking through the sample page, then claims rewards by clicking at screen
// positions. This helper requires the object hit at the centre to be the one intended, so a
// covered or scrolled-away cell fails the test. A test shapes the shared pass data first and calls
// Open, which finds the popup state and fills the view the other helpers read. Clicks are then
// judged by the claimed tiers in the data and by the toasts shown. When data changes under an open
// popup, the test calls OnRefresh before reading the view.
void PassClick(platform::GameObject* object) {
  ASSERT_NE(object, nullptr);
  ASSERT_TRUE(object->activeInHierarchy()) << object->name();
  auto centre = platform::UITest::ScreenCenter(object);
  ASSERT_TRUE(centre) << centre.message();
  EXPECT_EQ(platform::UITest::ClickAt(*centre), object) << object->name();
}

// SetUp takes the data before any popup exists, so a test can set stars and claimed tiers that the
// opening popup will show. Cell needs a view and so works only after a successful Open.
class ExampleBattlePassPopup : public SampleScene {
 protected:
  void SetUp() override {
    SampleScene::SetUp();
    data = UserData::ExampleUserDataManager::BattlePass()->battlePassData;
  }
  // Clicks the page's button, then looks for the popup state inside the current run state. Returns
  // null, with the view null too, when either is not there, so tests assert the result before
  // using the view.
  std::shared_ptr<ExampleUIBattlePassPopupState> Open() {
    sampletest::Click(std::string(sampletest::kSampleView) + "/Pages/Page3/BattlePassButton");
    auto run = std::dynamic_pointer_cast<Demo::UISampleRunState>(UIStateManager::Instance()->GetCurState());
    auto popup = run ? run->GetCurrentPopupState<ExampleUIBattlePassPopupState>() : nullptr;
    view = popup ? popup->View.get() : nullptr;
    // Cells move while the list jumps to its opening position, and clicks go to screen positions,
    // so the jump has to finish first.
    w->StepSeconds(0.2);  // the jump's tween
    return popup;
  }
  // The cell of the tier (from 1) in view.
  ExampleUIBaseBattlePassRewardElement* Cell(int tier) {
    // Tiers count from 1 and data indexes from 0: tier 4 is index 3. The result is null when the
    // list has no cell for that index or the cell is of another type.
    auto* cell = view->scroll->GetCellViewAtDataIndex(tier - 1);
    return dynamic_cast<ExampleUIBaseBattlePassRewardElement*>(cell);
  }
  // Toasts shown since the test began, newest last.
  std::string LastToast() {
    // Gives an empty string when the toast state, its view or its lines are missing, so a
    // comparison fails instead of crashing.
    auto toasts = UIStateManager::Instance()->GetSubState<Demo::UISampleToastState>();
    if (!toasts || !toasts->View) return "";
    auto lines = toasts->View->GetComponentsInChildren<Demo::ExampleUIToastText>();
    return lines.empty() ? "" : lines.back()->TextDescription->text();
  }
  // Lets a test show that a click added no toast, which the last text alone cannot tell.
  int Toasts() {
    auto toasts = UIStateManager::Instance()->GetSubState<Demo::UISampleToastState>();
    return toasts && toasts->View
               ? static_cast<int>(toasts->View->GetComponentsInChildren<Demo::ExampleUIToastText>().size())
               : 0;
  }
  // The expected wording goes through the same localization as the popup, so tests name keys and
  // not texts.
  static std::string Text(const char* key) { return Demo::ExampleLocalizeManager::Localize(key); }

  std::shared_ptr<UserData::ExampleUserBattlePassData> data;
  // Null until Open has found the popup.
  platform::Ref<ExampleUIBattlePassPopupView> view;
};

TEST_F(ExampleBattlePassPopup, FreshDataClaimsTierOneFreeAndStaysAtTheStart) {
  ASSERT_NE(data, nullptr);
  auto popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(view.get(), nullptr);
  EXPECT_EQ(popup->Model->PopupPath() + popup->Model->PopupName(), "Prefab/Template/TemplateUIBattlePassPopup");
  platform::Scroller& list = *view->scroll;
  EXPECT_EQ(list.NumberOfCells(), data->GetBattlePassCount());
  EXPECT_EQ(view->GetCellViewSize(list, 0), 300.0f);
  EXPECT_EQ(view->GetCellViewSize(list, 1), view->cellSize);
  // Without this the two size checks above could pass with one size for all cells.
  EXPECT_NE(view->cellSize, 300.0f);
  EXPECT_EQ(list.StartDataIndex(), 0);
  EXPECT_TRUE(view->GoPremiumButton->activeSelf());

  ExampleUIBaseBattlePassRewardElement* tier1 = Cell(1);
  ASSERT_NE(tier1, nullptr);
  EXPECT_EQ(tier1->textNum->text(), "1");
  EXPECT_FALSE(tier1->goFreeDone->activeSelf());
  EXPECT_TRUE(tier1->goPremiumLock->activeSelf());
  // Fresh data already stands on tier 1, so its free reward can be claimed at once; the premium
  // track must not move with it.
  PassClick(tier1->freeRewardElement->gameObject());
  EXPECT_EQ(data->rewardFreeTier, 1);
  EXPECT_EQ(data->rewardPrimiumTier, 0);
  EXPECT_EQ(Toasts(), 0);
  w->StepSeconds(0.2);
  // The cell is looked up again because the list recycles its cells and tier1 may no longer show
  // this tier.
  EXPECT_TRUE(Cell(1)->goFreeDone->activeSelf());
  EXPECT_EQ(list.ScrollPosition(), 0.0f);  // the premium track is still at 0
  // The second click finds tier 1 already claimed and only brings a toast.
  PassClick(Cell(1)->freeRewardElement->gameObject());
  EXPECT_EQ(LastToast(), Text("ZindleLocalization_Toast_1"));
}

TEST_F(ExampleBattlePassPopup, TheFreeTrackClaimsOnlyTheNextReachedTier) {
  // Ten stars a tier: 25 stars give 25 / 10 + 1 = tier 3. With tier 1 claimed, tier 2 is the next
  // one to claim.
  data->SetStar(25);
  data->SetRewardFree(1);
  ASSERT_EQ(data->Tier(), 3);
  // Tier 4 has to be open today, so that its refusal below comes from too few stars and not from
  // the season's day.
  ASSERT_GE(data->MaxTier(), 4);
  auto popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(Cell(4), nullptr);

  // The refused clicks come before the claim of tier 2, since that claim would make tier 3 the
  // next one.
  PassClick(Cell(3)->freeRewardElement->gameObject());  // tier 2 not yet claimed
  EXPECT_EQ(LastToast(), Text("ZindleLocalization_Toast_2"));
  EXPECT_EQ(data->rewardFreeTier, 1);
  PassClick(Cell(4)->freeRewardElement->gameObject());  // not reached
  EXPECT_EQ(LastToast(), Text("ZindleLocalization_Toast_3"));
  EXPECT_EQ(data->rewardFreeTier, 1);
  // Earlier toasts may still be showing, so the claim is checked against the count just before it.
  const int toasts = Toasts();
  PassClick(Cell(2)->freeRewardElement->gameObject());
  EXPECT_EQ(data->rewardFreeTier, 2);
  EXPECT_EQ(Toasts(), toasts);

  // Without premium every unclaimed premium reward is locked.
  for (int tier : {1, 2, 3, 4}) {
    SCOPED_TRACE(tier);
    // The answer is the same for the reached tiers 1 to 3 and for tier 4, which is not reached.
    PassClick(Cell(tier)->premiumRewardElement->gameObject());
    EXPECT_EQ(LastToast(), Text("ZindleLocalization_Toast_3"));
  }
  EXPECT_EQ(data->rewardPrimiumTier, 0);
}

TEST_F(ExampleBattlePassPopup, TheProgressShowsTheTierStarsAndMaxAtTheCap) {
  data->SetStar(25);
  auto popup = Open();
  ASSERT_NE(popup, nullptr);
  ExampleUIBattlePassProgress& progress = *view->battlePassProgress;
  EXPECT_EQ(progress.textTier->text(), "3");
  EXPECT_EQ(progress.textStarRange->text(), "5/10");
  EXPECT_FLOAT_EQ(progress.tmageFill->fillAmount(), 0.5f);
  // The star cap, (MaxTier - 1) x 10: a MaxTier of 12 gives 110. No stars are left over above the
  // tier there, so the bar is empty although the text says MAX.
  data->SetStar(data->MaxTier() * 10 - 10);
  view->OnRefresh();
  EXPECT_EQ(progress.textStarRange->text(), "MAX");
  EXPECT_EQ(progress.tmageFill->fillAmount(), 0.0f);
  // One star under the cap, to pin the exact point where the text changes.
  data->SetStar(data->MaxTier() * 10 - 11);
  view->OnRefresh();
  EXPECT_NE(progress.textStarRange->text(), "MAX");
}

TEST_F(ExampleBattlePassPopup, ThePremiumButtonBuysNothingAndSaysPremiumIsUnavailable) {
  auto popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->Model->isPremium);
  sampletest::Click(std::string(sampletest::kSampleView).substr(0, 0) + "/UIRootSample/PopupRoot/" +
                    view->gameObject()->name() + "/Body/PremiumButton");
  EXPECT_EQ(LastToast(), Text("ZindleLocalization_Toast_3"));
  EXPECT_FALSE(data->IsPremiumIsPurchased());
  EXPECT_FALSE(popup->Model->isPremium);
  EXPECT_TRUE(view->GoPremiumButton->activeSelf());
}

TEST_F(ExampleBattlePassPopup, AClaimedTierPastTheTableJumpsToTheLastCell) {
  // Both tracks are set because the jump follows the lower one; with premium left at 0 the list
  // would stay at the start. Five past the row count is an index without a cell, which the jump
  // must bring back to the last one.
  data->SetRewardFree(data->GetBattlePassCount() + 5);
  data->SetRewardPremium(data->GetBattlePassCount() + 5);
  // Starts before Open so that errors logged during the jump are counted.
  platform::LogCapture log;
  auto popup = Open();
  ASSERT_NE(popup, nullptr);
  platform::Scroller& list = *view->scroll;
  EXPECT_EQ(list.EndDataIndex(), list.NumberOfCells() - 1);
  EXPECT_EQ(list.ScrollPosition(), list.ScrollSize());
  EXPECT_EQ(log.Count(platform::LogType::Error, ""), 0);
}

}  // namespace
}  // namespace Zindle::UI
