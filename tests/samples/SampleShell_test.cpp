// The sample application shell, started headless from its scene: the screen
// with page 3 and the toast layer, the tabs sliding pages in and out, toasts
// that rise, fade and go back to their pool, and the open events routed to the
// example popups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SampleScene.h"
#include "framework/events/EventName.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/pools/Pool.h"
#include "framework/states/GameStateManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExamplePoolManager.h"
#include "samples/shell/ExamplePopupRoutes.h"
#include "samples/shell/ExampleUIManager.h"
#include "samples/shell/GameSampleStates.h"
#include "samples/shell/UISampleStates.h"
#include "samples/shell/UISampleToast.h"

namespace sampleshelltest {

// A popup that only records what it was opened with.
struct ProbePopup : Zindle::BaseUISubState<> {
  // Null when the open event carried no parameters, which the test tells apart from a popup opened
  // with 5.
  Zindle::EventParamPtr opened;
  void OnEnter() override { opened = StateParams; }
};

}  // namespace sampleshelltest

namespace Zindle::Demo {
namespace {

using platform::GameObject;
using platform::Vector2;
using sampletest::Click;
using sampletest::kSampleView;
using sampletest::SampleScene;
using sampletest::TextAt;

// Anchors are fractions of the parent, so 0 to 1 fills it and 1.5 to 2.5 is a page of full width
// lying one and a half widths to the right. They get a tolerance because a slide computes them;
// the offsets must be exactly zero, or the page would be shifted or resized beyond its anchors. A
// null rect ends this helper, not the calling test.
void ExpectAnchors(platform::RectTransform* rect, Vector2 min, Vector2 max) {
  ASSERT_NE(rect, nullptr);
  EXPECT_NEAR(rect->anchorMin().x, min.x, 1e-4f);
  EXPECT_NEAR(rect->anchorMin().y, min.y, 1e-4f);
  EXPECT_NEAR(rect->anchorMax().x, max.x, 1e-4f);
  EXPECT_NEAR(rect->anchorMax().y, max.y, 1e-4f);
  EXPECT_EQ(rect->offsetMin(), Vector2::zero());
  EXPECT_EQ(rect->offsetMax(), Vector2::zero());
}

using ShellStart = SampleScene;

TEST_F(ShellStart, ReachesTheRunScreenWithPageThreeAndTheToastLayer) {
  // The fixture has run two frames by now. The game states and the UI states are kept by separate
  // managers, so both are checked.
  EXPECT_NE(std::dynamic_pointer_cast<GameSampleRunState>(GameStateManager::Instance()->GetCurrentState()), nullptr);
  UIStateManager* ui = UIStateManager::Instance();
  EXPECT_NE(std::dynamic_pointer_cast<UISampleRunState>(ui->GetCurState()), nullptr);
  EXPECT_TRUE(ui->IsState<UISampleState>());
  EXPECT_TRUE(ui->IsState<UISample3State>());
  EXPECT_TRUE(ui->IsState<UISampleToastState>());
  EXPECT_FALSE(ui->IsState<UISample1State>());
  auto screen = Screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<UISample3State>(screen->curState), nullptr);
  // Page 3 is the first page, not one switched to, so there is no page before it.
  EXPECT_EQ(screen->prevState, nullptr);

  // The header shows the first-start records; tab 3 is the selected one.
  EXPECT_EQ(TextAt(std::string(kSampleView) + "/Header/Level"), "1");
  EXPECT_EQ(TextAt(std::string(kSampleView) + "/Header/Exp"), "0 / 100");
  EXPECT_EQ(TextAt(std::string(kSampleView) + "/Header/Gold"), "100");
  EXPECT_EQ(TextAt(std::string(kSampleView) + "/Header/Gem"), "1");
  UISampleView* view = ExampleUIManager::Instance()->UISampleView();
  ASSERT_NE(view, nullptr);
  // The cast gives both sides the same pointer type, so the comparison is about the same selector
  // object.
  EXPECT_EQ(view->toggleGroup->GetSelector(), static_cast<IUISelector*>(view->toggleTab3.get()));
  // A tab shows its name by scale: one when selected, zero otherwise.
  EXPECT_EQ(view->toggleTab3->textName->transform()->localScale(), platform::Vector3::one());
  EXPECT_EQ(view->toggleTab1->textName->transform()->localScale(), platform::Vector3::zero());

  // The toast layer's pooled view sits under the toast root.
  auto toasts = ui->GetSubState<UISampleToastState>();
  ASSERT_NE(toasts, nullptr);
  ASSERT_NE(toasts->View.get(), nullptr);
  EXPECT_EQ(toasts->View->transform()->parent(), ExampleUIManager::Instance()->UIToastRoot());
  EXPECT_EQ(toasts->View->gameObject()->name(), "UISampleToastView");
}

using PageTabs = SampleScene;

TEST_F(PageTabs, TabFourFromPageTwoSlidesInFromTheRightAndBackFromTheLeft) {
  ClickTab(2);
  // Half a second outlasts a slide, so page 2 is at rest and page 3 is gone before the switch
  // under test begins.
  w->StepSeconds(0.5);
  ExpectAnchors(PageRect(2), {0, 0}, {1, 1});
  EXPECT_FALSE(UIStateManager::Instance()->IsState<UISample3State>());  // gone once out of sight

  ClickTab(4);
  auto screen = Screen();
  EXPECT_NE(std::dynamic_pointer_cast<UISample4State>(screen->curState), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<UISample2State>(screen->prevState), nullptr);
  // Checked before a frame runs: the click alone has placed page 4 out of sight on the right,
  // while page 2 has not moved yet.
  ExpectAnchors(PageRect(4), {1.5f, 0}, {2.5f, 1});
  ExpectAnchors(PageRect(2), {0, 0}, {1, 1});
  w->StepSeconds(0.15);
  // At 0.15 s the page is under way, strictly between its start at 1.5 and its goal at 0. A jump
  // straight to the end would fail here.
  EXPECT_GT(PageRect(4)->anchorMin().x, 0.0f);
  EXPECT_LT(PageRect(4)->anchorMin().x, 1.5f);
  EXPECT_EQ(PageRect(4)->offsetMin(), Vector2::zero());
  EXPECT_TRUE(UIStateManager::Instance()->IsState<UISample2State>());  // still sliding out
  // Now 0.45 s after the click, and the slide is over. Page 2 has left to the side opposite the
  // one page 4 came from, and its state has been removed.
  w->StepSeconds(0.3);
  ExpectAnchors(PageRect(4), {0, 0}, {1, 1});
  ExpectAnchors(PageRect(2), {-1.5f, 0}, {-0.5f, 1});
  EXPECT_FALSE(UIStateManager::Instance()->IsState<UISample2State>());
  EXPECT_EQ(TextAt(std::string(kSampleView) + "/Tabs/Tab4/Name"), "Tab 4");
  EXPECT_EQ(ExampleUIManager::Instance()->UISampleView()->toggleGroup->GetSelector(),
            static_cast<IUISelector*>(ExampleUIManager::Instance()->UISampleView()->toggleTab4.get()));

  // The lower number comes in from the left, so both pages retrace their way: page 2 from -1.5 to
  // 0, page 4 from 0 to 1.5.
  ClickTab(2);
  ExpectAnchors(PageRect(2), {-1.5f, 0}, {-0.5f, 1});
  ExpectAnchors(PageRect(4), {0, 0}, {1, 1});
  w->StepSeconds(0.5);
  ExpectAnchors(PageRect(2), {0, 0}, {1, 1});
  ExpectAnchors(PageRect(4), {1.5f, 0}, {2.5f, 1});
  EXPECT_FALSE(UIStateManager::Instance()->IsState<UISample4State>());
}

TEST_F(PageTabs, AQuickSwitchBackKeepsThePagesStateAndTheCurrentTabDoesNothing) {
  ClickTab(2);
  w->StepSeconds(0.5);
  // Holding the state itself lets the test compare identity; a new state of the same type would
  // pass a plain IsState check.
  auto page2 = UIStateManager::Instance()->GetSubState<UISample2State>();
  ASSERT_NE(page2, nullptr);

  ClickTab(4);
  // Short enough that page 2 is still sliding out, so its state has not been removed yet.
  w->StepSeconds(0.1);
  ClickTab(2);
  EXPECT_EQ(UIStateManager::Instance()->GetSubState<UISample2State>(), page2);  // re-used, not made anew
  EXPECT_EQ(Screen()->curState, page2);
  // The wait goes past the moment at which the first slide would have removed page 2. If that
  // removal were still pending, it would take away the page now on screen.
  w->StepSeconds(0.5);
  EXPECT_TRUE(UIStateManager::Instance()->IsState<UISample2State>());  // its removal went with the stopped slide
  EXPECT_EQ(UIStateManager::Instance()->GetSubState<UISample2State>(), page2);
  EXPECT_FALSE(UIStateManager::Instance()->IsState<UISample4State>());
  ExpectAnchors(PageRect(2), {0, 0}, {1, 1});

  ClickTab(2);  // the page shown already
  EXPECT_EQ(Screen()->curState, page2);
  // Clicking the current tab must not start a slide either, which the unchanged state alone would
  // not show.
  EXPECT_FALSE(platform::Tweens::IsTweening(PageRect(2)));
  // Sent as an event because there is no tab to click for it; an unknown number leaves the current
  // page in place.
  UIStateManager::Send(ExampleEventName::OnMenuTab, 7);  // no such page
  EXPECT_EQ(Screen()->curState, page2);
}

using Toasts = SampleScene;

TEST_F(Toasts, AToastRisesFadesOnRealTimeAndGoesBackToItsPoolAfterGameTime) {
  // Two clocks are at work, and at scale 1 they would agree, so a mix-up would go unseen.
  // StepSeconds counts real time here: a step of 1.0 is 0.5 s for the game.
  platform::Time::SetTimeScale(0.5f);  // real time runs twice as fast as game time
  Click(std::string(kSampleView) + "/Pages/Page3/ToastButton");
  auto* view = UIStateManager::Instance()->GetSubState<UISampleToastState>()->View.get();
  ASSERT_NE(view, nullptr);
  auto lines = view->GetComponentsInChildren<ExampleUIToastText>();
  ASSERT_EQ(lines.size(), 1u);
  // A Ref, since the test goes on asking about the line after it has left the screen.
  platform::Ref<ExampleUIToastText> line(lines.front());
  EXPECT_EQ(line->TextDescription->text(), "Toast Text");
  EXPECT_EQ(line->TextDescription->fontSize(), 36);
  EXPECT_EQ(line->rectTransform->rect().width, 1500.0f);
  EXPECT_EQ(line->rectTransform->rect().height, 100.0f);
  EXPECT_EQ(line->CanvasGroup->alpha(), 1.0f);
  // Taken before the first step, so that the rise is measured from where the toast appeared.
  const float startY = line->transform()->position().y;

  w->StepSeconds(1.0);
  // One unit up after one real second. The fade is only about to begin, hence the looser tolerance
  // on alpha.
  EXPECT_NEAR(line->transform()->position().y, startY + 1.0f, 1e-3f);
  EXPECT_NEAR(line->CanvasGroup->alpha(), 1.0f, 0.05f);
  // 1.5 s of real time: partly faded. By game time just 0.75 s have passed.
  w->StepSeconds(0.5);
  EXPECT_GT(line->CanvasGroup->alpha(), 0.0f);
  EXPECT_LT(line->CanvasGroup->alpha(), 1.0f);
  // 2.05 s of real time: fully faded, although the game clock stands at about 1.03 s. A fade on
  // game time would not be finished.
  w->StepSeconds(0.55);
  EXPECT_EQ(line->CanvasGroup->alpha(), 0.0f);
  w->StepSeconds(2.05);  // 4.1 s of real time, 2.05 s of game time
  // Invisible but still active, because the return to the pool waits for the game clock. This
  // check and the next ones pin the return between 2.05 and 2.1 s of game time.
  EXPECT_TRUE(line->gameObject()->activeSelf());
  w->StepSeconds(0.1);  // 2.1 s of game time
  EXPECT_FALSE(line->gameObject()->activeSelf());
  // Inactive is not enough: a line that was merely hidden would still count as spawned and could
  // not be handed out again.
  EXPECT_FALSE(ExamplePoolManager::UIPool()->IsSpawned(line.get()));
}

TEST_F(Toasts, AToastIsCentredOnItsPositionAndOtherParametersShowNothing) {
  auto* view = UIStateManager::Instance()->GetSubState<UISampleToastState>()->View.get();
  // A string is not a SampleToastParam, and the next event has no parameter at all; neither may
  // produce a line.
  UIStateManager::Send(ExampleEventName::OnToast, std::string("plain text"));
  UIStateManager::Send(ExampleEventName::OnToast);
  EXPECT_TRUE(view->GetComponentsInChildren<ExampleUIToastText>().empty());

  UIStateManager::Send(ExampleEventName::OnToast, SampleToastParam::Create("corner")
                                                      .SetPivot({0, 1})
                                                      .SetAnchorMin({0, 1})
                                                      .SetAnchorMax({0, 1})
                                                      .SetPosition({100, -50, 0})
                                                      .SetFontSize(24));
  auto lines = view->GetComponentsInChildren<ExampleUIToastText>();
  ASSERT_EQ(lines.size(), 1u);
  platform::RectTransform* rect = lines.front()->rectTransform.get();
  // The pivot asked for was {0, 1}, yet the toast keeps its centre as pivot, so the position names
  // its middle. The anchors, position and font size are taken as given.
  EXPECT_EQ(rect->pivot(), (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(rect->anchorMin(), (Vector2{0, 1}));
  EXPECT_EQ(rect->localPosition(), (platform::Vector3{100, -50, 0}));
  EXPECT_EQ(lines.front()->TextDescription->fontSize(), 24);
}

using PopupRoutes = SampleScene;

TEST_F(PopupRoutes, AnOpenEventPushesItsPopupWithTheEventsParameters) {
  using sampleshelltest::ProbePopup;
  // The example popups' own routes step aside for the probe and come back after.
  struct Cleanup {
    // Both routes are read when the struct is created, before the removals below; moving it after
    // them would save nothing to restore.
    StateType rating = ExamplePopupRoutes::Find(ExampleEventName::OpenRatingUsPopup);
    StateType alert = ExamplePopupRoutes::Find(ExampleEventName::OpenAlertPopup);
    // Runs on an early return from a failed ASSERT as well, so the probe's route does not leak
    // into later tests.
    ~Cleanup() {
      // The probe's route has to go first, because Add refuses an event that already has one.
      ExamplePopupRoutes::Remove(ExampleEventName::OpenRatingUsPopup);
      if (rating) ExamplePopupRoutes::Add(ExampleEventName::OpenRatingUsPopup, rating);
      if (alert) ExamplePopupRoutes::Add(ExampleEventName::OpenAlertPopup, alert);
    }
  } cleanup;
  ExamplePopupRoutes::Remove(ExampleEventName::OpenRatingUsPopup);
  ExamplePopupRoutes::Remove(ExampleEventName::OpenAlertPopup);
  ASSERT_TRUE(ExamplePopupRoutes::Add<ProbePopup>(ExampleEventName::OpenRatingUsPopup));
  {
    platform::LogCapture log;
    EXPECT_FALSE(ExamplePopupRoutes::Add<ProbePopup>(ExampleEventName::OpenRatingUsPopup));  // one popup per event
    EXPECT_FALSE(ExamplePopupRoutes::Add<ProbePopup>("OnTab"));                              // not an open event
    // One error for each refusal, so neither is silent.
    EXPECT_EQ(log.Count(platform::LogType::Error, "[ExamplePopupRoutes]"), 2);
  }
  EXPECT_EQ(ExamplePopupRoutes::OpenEvents().size(), 11u);

  auto run = std::dynamic_pointer_cast<UISampleRunState>(UIStateManager::Instance()->GetCurState());
  ASSERT_NE(run, nullptr);
  Click(std::string(kSampleView) + "/Pages/Page3/RatingUsButton");
  auto popup = run->GetCurrentPopupState<ProbePopup>();
  ASSERT_NE(popup, nullptr);
  // The button sends its event without parameters, and the popup receives null rather than some
  // default.
  EXPECT_EQ(popup->opened, nullptr);
  UIStateManager::Send(EventName::ClosePopup);
  EXPECT_TRUE(run->IsEmptyPopup());

  UIStateManager::Send(ExampleEventName::OpenRatingUsPopup, 5);
  // The earlier popup was closed, so the pointer is fetched again before its parameters are read.
  popup = run->GetCurrentPopupState<ProbePopup>();
  ASSERT_NE(popup, nullptr);
  int stars = 0;
  EXPECT_TRUE(TryCast(popup->opened, stars));
  EXPECT_EQ(stars, 5);

  UIStateManager::Send(ExampleEventName::OpenAlertPopup);  // nothing routed: nothing opens
  // The rating popup opened with 5 is still the current one, so the unrouted event neither pushed
  // nor closed anything.
  EXPECT_EQ(run->CurPopup, popup.get());
}

}  // namespace
}  // namespace Zindle::Demo
