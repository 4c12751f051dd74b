// The example popups opened from the sample screen by their events, clicked
// through the canvas as a person does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SampleScene.h"
#include "framework/events/EventName.h"
#include "framework/states/UIStateManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/ui/UITest.h"
#include "samples/popups/ExampleUIAlertPopup.h"
#include "samples/popups/ExampleUILockedPopups.h"
#include "samples/popups/ExampleUIRatingUsPopup.h"
#include "samples/popups/ExampleUIRewardPopup.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExampleResourceManager.h"
#include "samples/shell/UISampleStates.h"

namespace Zindle::UI {
namespace {

using Demo::ExampleEventName;
using Demo::UISampleRunState;
using platform::GameObject;
using sampletest::SampleScene;

// Presses the object as a person does; it must take the click.
void ClickObject(platform::GameObject* object) {
  // A failed ASSERT leaves only this helper, not the test that called it, so the test runs on and
  // may report further failures caused by the missed click.
  ASSERT_NE(object, nullptr);
  ASSERT_TRUE(object->activeInHierarchy());
  auto centre = platform::UITest::ScreenCenter(object);
  ASSERT_TRUE(centre) << centre.message();
  // ClickAt returns the object that took the click. If something else lies over the target, such
  // as a popup on top, the result differs and the check fails.
  EXPECT_EQ(platform::UITest::ClickAt(*centre), object);
}

class ExamplePopups : public SampleScene {
 protected:
  // The cast gives null when the current state is not the sample's run state. Current copes with
  // that, but the tests that call Run()-> directly depend on the sample screen being up.
  std::shared_ptr<UISampleRunState> Run() {
    return std::dynamic_pointer_cast<UISampleRunState>(UIStateManager::Instance()->GetCurState());
  }
  template <class TPopup>
  std::shared_ptr<TPopup> Current() {
    // Null means either that the run state is absent or that no popup of this type is current. The
    // tests use it both ways, and also compare the pointer with an earlier one to show that the
    // same popup stayed open.
    auto run = Run();
    return run ? run->template GetCurrentPopupState<TPopup>() : nullptr;
  }
};

TEST_F(ExamplePopups, TheAlertLoadsItsTemplateUnderThePopupRootWithItsTexts) {
  auto* param = ExampleUIAlertPopupParam::Create("Body text")->SetTitle("Title")->SetConfirmText("Yes");
  // The popup's name and path come from the parameter, so they can be checked before anything is
  // opened.
  EXPECT_EQ(param->popupPath + param->popupName, "Prefab/Template/TemplateUIAlertPopup");
  UIStateManager::Send(ExampleEventName::OpenAlertPopup, param);
  auto popup = Current<ExampleUIAlertPopupState>();
  ASSERT_NE(popup, nullptr);
  ExampleUIAlertPopupView* view = popup->View.get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->transform()->parent(), platform::GameObject::Find("/UIRootSample/PopupRoot")->transform());
  EXPECT_EQ(view->textTitle->text(), "Title");
  EXPECT_EQ(view->textDescription->text(), "Body text");
  EXPECT_EQ(view->textConfirm->text(), "Yes");
  // The cancel text is the one text the test did not set, so this is the default.
  EXPECT_EQ(view->textCancel->text(), "Cancel");
}

TEST_F(ExamplePopups, TheAlertFlagsChooseItsButtons) {
  struct Case {
    ExamplePopupButtonFlags flags;
    bool confirm, cancel, close;
  };
  using F = ExamplePopupButtonFlags;
  // One row per flag value under test. ConfirmOrCancel, for example, must show the confirm and
  // cancel buttons and hide the close button.
  for (const Case& c : {Case{F::ConfirmOrCancel, true, true, false}, Case{F::ConfirmOrClose, true, false, true},
                        Case{F::Cancel, false, true, false}}) {
    SCOPED_TRACE(static_cast<int>(c.flags));
    UIStateManager::Send(ExampleEventName::OpenAlertPopup,
                         ExampleUIAlertPopupParam::Create("x")->SetButtonType(c.flags));
    auto popup = Current<ExampleUIAlertPopupState>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->View.get(), nullptr);
    EXPECT_EQ(popup->View->goConfirmButton->activeSelf(), c.confirm);
    EXPECT_EQ(popup->View->goCancelButton->activeSelf(), c.cancel);
    EXPECT_EQ(popup->View->goCloseButton->activeSelf(), c.close);
    // The popup is closed before the next round, so that the next case does not open on top of it
    // and the lookup finds the new one.
    UIStateManager::Send(EventName::ClosePopup);
    EXPECT_TRUE(Run()->IsEmptyPopup());
  }
  // Opened without flags: the default, confirm and close.
  UIStateManager::Send(ExampleEventName::OpenAlertPopup, ExampleUIAlertPopupParam::Create("x"));
  auto popup = Current<ExampleUIAlertPopupState>();
  ASSERT_NE(popup, nullptr);
  // This matches the ConfirmOrClose row above: close is shown and cancel is hidden.
  EXPECT_TRUE(popup->View->goCloseButton->activeSelf());
  EXPECT_FALSE(popup->View->goCancelButton->activeSelf());
}

TEST_F(ExamplePopups, ThePageAlertButtonAsksConfirmOrCancel) {
  // Goes through the button on the page instead of sending the event, so it covers the parameter
  // that the page itself builds.
  sampletest::Click(std::string(sampletest::kSampleView) + "/Pages/Page3/AlertButton");
  auto popup = Current<ExampleUIAlertPopupState>();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->View.get(), nullptr);
  EXPECT_EQ(popup->View->textDescription->text(), "Hello World");
  EXPECT_TRUE(popup->View->goConfirmButton->activeSelf());
  EXPECT_TRUE(popup->View->goCancelButton->activeSelf());
  EXPECT_FALSE(popup->View->goCloseButton->activeSelf());
  // Cancel closes the popup by itself; no event has to be sent.
  ClickObject(popup->View->goCancelButton.get());
  EXPECT_TRUE(Run()->IsEmptyPopup());
}

TEST_F(ExamplePopups, TheAlertConfirmRunsItsActionOnceAndStaysTheCloseButtonCloses) {
  int confirmed = 0;
  int closed = 0;
  UIStateManager::Send(
      ExampleEventName::OpenAlertPopup,
      ExampleUIAlertPopupParam::Create("x")->SetConfirmCallback([&] { ++confirmed; })->AddCloseCallback([&] {
        ++closed;
      }));
  auto popup = Current<ExampleUIAlertPopupState>();
  ASSERT_NE(popup, nullptr);
  // A Ref is held instead of a raw pointer because the popup is closed during the test, and a Ref
  // reads as null once its object is destroyed.
  platform::Ref<ExampleUIAlertPopupView> view(popup->View.get());
  ClickObject(view->goConfirmButton.get());
  // The second click still lands on the button, as ClickObject checks, but the action must not run
  // again: the counter stays at 1.
  ClickObject(view->goConfirmButton.get());
  EXPECT_EQ(confirmed, 1);
  // The same state object is still current, so confirming neither closed the popup nor opened
  // another.
  EXPECT_EQ(Current<ExampleUIAlertPopupState>(), popup);
  ClickObject(view->goCloseButton.get());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Run()->IsEmptyPopup());
}

TEST_F(ExamplePopups, RatingNeedsAStarBeforeItSubmitsAndShowsTheStarsPicked) {
  sampletest::Click(std::string(sampletest::kSampleView) + "/Pages/Page3/RatingUsButton");
  auto popup = Current<ExampleUIRatingUsPopupState>();
  ASSERT_NE(popup, nullptr);
  platform::Ref<ExampleUIRatingUsPopupView> view(popup->View.get());
  ASSERT_NE(view.get(), nullptr);
  EXPECT_EQ(popup->Model->PopupPath() + popup->Model->PopupName(), "Prefab/Template/TemplateUIRatingUsPopup");
  ASSERT_EQ(view->goStars.size(), 5u);
  auto* resources = Demo::ExampleResourceManager::Instance();
  EXPECT_EQ(view->imageSubmissionButton->sprite(), resources->GetSprite("Button_Gray"));
  // Without this check the comparison above would also pass if the sprite failed to load and both
  // sides were null.
  ASSERT_NE(resources->GetSprite("Button_Gray"), nullptr);

  int confirmed = 0;
  // The page button opened the popup with its own parameter, so the callback is added through the
  // model afterwards. That works because it is looked up when the button is clicked.
  popup->Model->Param()->SetConfirmCallback([&] { ++confirmed; });
  ClickObject(view->imageSubmissionButton->gameObject());  // no star yet: nothing
  EXPECT_EQ(confirmed, 0);
  EXPECT_EQ(Current<ExampleUIRatingUsPopupState>(), popup);

  // The objects in goStars are switched on and off to show the choice, so the click goes to the
  // parent, which stays active.
  ClickObject(view->goStars[2]->transform()->parent()->gameObject());
  // Picking index 2 means three stars: 0, 1 and 2 are on, 3 and 4 are off.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(view->goStars[i]->activeSelf(), i < 3) << i;
  EXPECT_EQ(view->imageSubmissionButton->sprite(), resources->GetSprite("Button_Green"));

  // The same button that ignored the first click now submits, and unlike the alert's confirm it
  // also closes the popup.
  ClickObject(view->imageSubmissionButton->gameObject());
  EXPECT_EQ(confirmed, 1);
  EXPECT_TRUE(Run()->IsEmptyPopup());
  // The state leaves the popup stack at once, but the view object is gone only after a step.
  w->Step();
  EXPECT_EQ(view.get(), nullptr);  // the view went with the popup
}

// A null view or a wrong path gives null, which ClickObject reports as a failed assertion, so a
// renamed template node shows up as a test failure and not as a crash.
GameObject* Child(platform::Component* view, const std::string& path) {
  platform::Transform* t = view ? view->transform()->Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}

TEST_F(ExamplePopups, TheNetworkCheckStaysOpenWithoutTheInternetAndClosesOnceItIsBack) {
  // Set before the popup opens, so that it finds no connection from the start.
  w.world().application().reachability = platform::NetworkReachability::NotReachable;
  sampletest::Click(std::string(sampletest::kSampleView) + "/Pages/Page3/NetworkCheckButton");
  auto popup = Current<ExampleUINetworkCheckPopupState>();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->View.get(), nullptr);
  EXPECT_EQ(popup->Model->PopupPath() + popup->Model->PopupName(), "Prefab/Template/TemplateUINetworkCheckPopup");
  EXPECT_TRUE(popup->IsLockClose());
  // Two ways out are tried while offline, the popup's own confirm button and the general close
  // event, and neither may work.
  ClickObject(Child(popup->View.get(), "Body/ConfirmButton"));
  UIStateManager::Send(EventName::ClosePopup);
  EXPECT_EQ(Current<ExampleUINetworkCheckPopupState>(), popup);

  int confirmed = 0;
  // Set only after the refused click, so the count below belongs to the second click alone.
  popup->Model->Param()->SetConfirmCallback([&] { ++confirmed; });
  // Any route to the internet will do for this check; the test uses carrier data, not a local
  // network.
  w.world().application().reachability = platform::NetworkReachability::ReachableViaCarrierDataNetwork;
  ClickObject(Child(popup->View.get(), "Body/ConfirmButton"));
  EXPECT_EQ(confirmed, 1);
  EXPECT_TRUE(Run()->IsEmptyPopup());
}

TEST_F(ExamplePopups, TheTermsIgnoreAnUnforcedCloseUntilAgreedAndOpenTheirPages) {
  sampletest::Click(std::string(sampletest::kSampleView) + "/Pages/Page3/TermsAgreeButton");
  auto popup = Current<ExampleUITermsAgreePopupState>();
  ASSERT_NE(popup, nullptr);
  platform::Component* view = popup->View.get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(popup->Model->PopupPath() + popup->Model->PopupName(), "Prefab/Template/TemplateUITermsAgreePopup");
  UIStateManager::Send(EventName::ClosePopup);
  // The close button is visible and takes the click, yet it is held back just like the event sent
  // above.
  ClickObject(Child(view, "Body/CloseButton"));
  EXPECT_EQ(Current<ExampleUITermsAgreePopupState>(), popup);

  ClickObject(Child(view, "Body/TermsOfUseButton"));
  ClickObject(Child(view, "Body/PrivacyPolicyButton"));
  // The whole list is compared, so the pages must open once each, in the order of the clicks, and
  // nothing else may have been opened.
  EXPECT_EQ(w.world().application().openedUrls,
            (std::vector<std::string>{popup->View->termsOfUseUrl, popup->View->privacyPolicyUrl}));
  // Guards the comparison above, which would also hold if the template had left the addresses
  // blank.
  EXPECT_FALSE(popup->View->termsOfUseUrl.empty());

  int agreed = 0;
  popup->Model->Param()->SetConfirmCallback([&] { ++agreed; });
  ClickObject(Child(view, "Body/ConfirmButton"));
  EXPECT_EQ(agreed, 1);
  EXPECT_EQ(Current<ExampleUITermsAgreePopupState>(), popup);  // agreeing alone does not close
  // This is the same event that was ignored at the start; the agreement is what lets it through
  // now.
  UIStateManager::Send(EventName::ClosePopup);
  EXPECT_TRUE(Run()->IsEmptyPopup());
}

TEST_F(ExamplePopups, TheTrackingPromptRunsItsConfirmAfterItCloses) {
  sampletest::Click(std::string(sampletest::kSampleView) + "/Pages/Page3/AttPromptButton");
  auto popup = Current<ExampleUIAttPromptPopupState>();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->View.get(), nullptr);
  EXPECT_EQ(popup->Model->PopupPath() + popup->Model->PopupName(), "Prefab/Template/TemplateUIAttPromptPopup");
  bool closedFirst = false;
  int asked = 0;
  popup->Model->Param()->SetConfirmCallback([&] {
    ++asked;
    // Samples the popup stack at the moment the callback runs. Checking after the click would not
    // reveal the order, since the popup is closed by then either way.
    closedFirst = Run()->IsEmptyPopup();
  });
  // The button is named for closing, but in this popup a click on it also runs the confirm
  // callback.
  ClickObject(Child(popup->View.get(), "Body/CloseButton"));
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(closedFirst);
}

TEST_F(ExamplePopups, OneRewardTakesTheSingleTemplateAndThreeFillTheFirstThreeSlots) {
  const ExampleRewardData gold(Demo::RewardType::Gold, 100);
  UIStateManager::Send(ExampleEventName::OpenRewardPopup, ExampleUIRewardPopupParam::Create(gold));
  auto popup = Current<ExampleUIRewardPopupState>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Model->PopupPath() + popup->Model->PopupName(), "Prefab/Template/TemplateUIRewardSinglePopup");
  // The view is held by a common type, so the cast is what proves that the template for one reward
  // was loaded with its own view class.
  auto* single = dynamic_cast<ExampleUIRewardSinglePopupView*>(popup->View.get());
  ASSERT_NE(single, nullptr);
  EXPECT_NE(single->rewardElement.get(), nullptr);
  ClickObject(Child(single, "Body/ConfirmButton"));
  EXPECT_TRUE(Run()->IsEmptyPopup());
  // Lets the closed view go away before the second popup opens.
  w->Step();

  UIStateManager::Send(ExampleEventName::OpenRewardPopup, ExampleUIRewardPopupParam::Create({gold, gold, gold}));
  popup = Current<ExampleUIRewardPopupState>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Model->PopupName(), "TemplateUIRewardMultiPopup");
  auto* multi = dynamic_cast<ExampleUIRewardMultiPopupView*>(popup->View.get());
  ASSERT_NE(multi, nullptr);
  ASSERT_EQ(multi->rewardElements.size(), 5u);
  // The template has five slots, so with three rewards slots 0 to 2 are shown and slots 3 and 4
  // are hidden.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(multi->rewardElements[i]->gameObject()->activeSelf(), i < 3) << i;

  ExampleUIRewardPopupModel& model = *popup->Model;
  EXPECT_FALSE(model.IsSingle());
  // Three rewards with the first one current leave two still to come.
  EXPECT_EQ(model.GetRemainRewardCount(), 2);
  EXPECT_TRUE(model.IsNextRewardData());
  // Index 3 is one past the last of three rewards and must give null instead of reading beyond the
  // list.
  model.currentIndex = 3;
  EXPECT_EQ(model.GetCurrentRewardData(), nullptr);
  model.currentIndex = 2;
  ASSERT_NE(model.GetCurrentRewardData(), nullptr);
  // Index 2 is the last reward: it can be read, but there is none after it.
  EXPECT_FALSE(model.IsNextRewardData());
}

TEST_F(ExamplePopups, AnEmptyRewardListShowsNothingAndCloses) {
  platform::LogCapture log;
  sampletest::Click(std::string(sampletest::kSampleView) + "/Pages/Page3/RewardMultiButton");
  // The popup is opened and gives up by itself, with no click or close event from the test; the
  // step gives it time to finish.
  w->Step();
  EXPECT_TRUE(Run()->IsEmptyPopup());
  // Checks the scene as well as the state, so a view left behind under the root would be caught.
  EXPECT_EQ(platform::GameObject::Find("/UIRootSample/PopupRoot")->transform()->childCount(), 0);
  EXPECT_EQ(log.Count(platform::LogType::Error, ""), 0);
}

TEST_F(ExamplePopups, ARewardSlotRunsTheClickItWasGivenUntilEnteredAgain) {
  UIStateManager::Send(ExampleEventName::OpenRewardPopup,
                       ExampleUIRewardPopupParam::Create(ExampleRewardData(Demo::RewardType::Gem, 5)));
  auto popup = Current<ExampleUIRewardPopupState>();
  ASSERT_NE(popup, nullptr);
  auto* single = dynamic_cast<ExampleUIRewardSinglePopupView*>(popup->View.get());
  ASSERT_NE(single, nullptr);
  int clicks = 0;
  single->rewardElement->SetClickCallback([&] { ++clicks; });
  ClickObject(single->rewardElement->gameObject());
  EXPECT_EQ(clicks, 1);
  // Entering again with no data resets the slot, including its callback. A reused slot therefore
  // needs SetClickCallback called after OnEnter, not before.
  single->rewardElement->OnEnter(nullptr);
  ClickObject(single->rewardElement->gameObject());
  // The slot still takes the click, as ClickObject checks, but nothing is attached to it any more,
  // so the count stays at 1.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Zindle::UI
