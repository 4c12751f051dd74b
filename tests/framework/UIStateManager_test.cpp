/*
 * Checks when the UI and global state managers enter, leave and message their states. Plain
 * requests wait for the next world step and the Immediately forms mostly act within the call, so
 * the tests differ in what they do between a request and w->Step(). States write their hooks and
 * messages to one shared journal; Take() returns and empties it, which is why it is also called
 * just to discard set-up entries. The last part covers states with a model and a view, and how the
 * global manager comes into being.
 */
#include "framework/states/UIStateManager.h"

#include <gtest/gtest.h>

#include "ManagerProbes.h"
#include "TestWorld.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/GlobalStateManager.h"
#include "platform/input/Input.h"

using namespace Zindle;
using namespace mgrtest;

namespace {

TEST(UIStateManagerTest, ARequestedScreenHearsMessagesBeforeItIsEntered) {
  test::TestWorld w;
  UIStateManager* ui = UIStateManager::Instance();
  ui->SetNextStateImmediately<Screen>();
  ui->SetNextState<OtherScreen>(CreateEventParam(5));
  // The requested state object exists before it is entered, which is what lets it hold parameters
  // and receive messages while it waits.
  auto pending = std::dynamic_pointer_cast<OtherScreen>(ui->MainFSM->NextState());
  ASSERT_NE(pending, nullptr);
  int value = 0;
  EXPECT_TRUE(TryCast(pending->StateParams, value));  // parameters set at the request
  EXPECT_EQ(value, 5);
  Take();
  UIStateManager::Send("Ping");
  // The current screen hears the message before the waiting one, though the latter has had no
  // OnEnter yet.
  EXPECT_EQ(Take(), (Lines{"Screen.Ping", "OtherScreen.Ping"}));
  w->Step();
  EXPECT_EQ(Take(), (Lines{"Screen.OnExit", "OtherScreen.OnEnter"}));
}

TEST(UIStateManagerTest, AScreenRequestedByAHandlerHearsTheSameMessage) {
  test::TestWorld w;
  UIStateManager* ui = UIStateManager::Instance();
  ui->SetNextStateImmediately<Screen>();
  Take();
  // The request is made while Ping's counterpart Go is still being delivered. For OtherScreen to
  // hear it too, the waiting state has to be looked up after the current screen's handler has run,
  // not before.
  J().react = [&](const std::string& entry) {
    if (entry == "Screen.Go") ui->SetNextState<OtherScreen>();
  };
  UIStateManager::Send("Go");
  // The callback refers to the local ui, so it is dropped as soon as the message is sent.
  J().react = nullptr;
  EXPECT_EQ(Take(), (Lines{"Screen.Go", "OtherScreen.Go"}));
}

TEST(UIStateManagerTest, OnlyTheLastOfTwoRequestsInAFrameIsEntered) {
  test::TestWorld w;
  UIStateManager* ui = UIStateManager::Instance();
  ui->SetNextState<Screen>();
  // The second request replaces the first. Screen is neither entered nor exited, and it does not
  // end up among the stored states either.
  ui->SetNextState<OtherScreen>();
  Take();
  w->Step();
  EXPECT_EQ(Take(), (Lines{"OtherScreen.OnEnter"}));
  EXPECT_TRUE(ui->MainFSM->StoredStates().empty());
}

TEST(UIStateManagerTest, SubStatesHearMessagesOnlyOnceEnteredAndLastFirst) {
  test::TestWorld w;
  UIStateManager* ui = UIStateManager::Instance();
  ui->AddSubStateImmediately<PopA>();
  auto queued = ui->AddSubState<PopB>();
  // GetSubState finds a sub state that is still queued, while IsState answers true only once it
  // has been entered.
  EXPECT_EQ(ui->GetSubState<PopB>(), queued);
  EXPECT_FALSE(ui->IsState<PopB>());
  Take();
  UIStateManager::Send("Ping");
  EXPECT_EQ(Take(), (Lines{"A.Ping"}));
  w->Step();
  EXPECT_TRUE(ui->IsState<PopB>());
  Take();
  UIStateManager::Send("Ping");
  // B was entered after A and hears the message first.
  EXPECT_EQ(Take(), (Lines{"B.Ping", "A.Ping"}));
}

// The UI and global managers queue a removal by type even in its
// "Immediately" form; only the form taking the state removes at once.
TEST(UIStateManagerTest, RemovalByTypeWaitsForTheNextUpdateOnBothScreenAndGlobalSides) {
  test::TestWorld w;
  UIStateManager* ui = UIStateManager::Instance();
  GlobalStateManager* global = GlobalStateManager::Instance();
  ui->AddSubStateImmediately<Panel>();
  global->AddSubStateImmediately<GlobalSub>();
  Take();
  ui->RemoveSubStateImmediately<Panel>();
  global->RemoveSubStateImmediately<GlobalSub>();
  // Until the step, a state queued for removal still counts as present and still hears messages;
  // its OnExit comes with the step.
  EXPECT_TRUE(ui->IsState<Panel>());
  EXPECT_TRUE(global->IsState<GlobalSub>());
  UIStateManager::Send("Ping");
  GlobalStateManager::Send("Ping");
  EXPECT_EQ(Take(), (Lines{"Panel.Ping", "GlobalSub.Ping"}));
  w->Step();
  EXPECT_EQ(Take(), (Lines{"Panel.OnExit", "GlobalSub.OnExit"}));

  auto panel = ui->AddSubStateImmediately<Panel>();
  Take();
  // Passing the state itself runs OnExit inside the call, with no step in between.
  ui->RemoveSubStateImmediately(panel.get());
  EXPECT_EQ(Take(), (Lines{"Panel.OnExit"}));
}

TEST(UIStateManagerTest, TheBackKeyClosesOnePopupInEachTree) {
  test::TestWorld w;
  UIStateManager* ui = UIStateManager::Instance();
  GlobalStateManager* global = GlobalStateManager::Instance();
  ui->SetNextStateImmediately<Screen>();
  global->SetNextStateImmediately<GlobalMain>();
  auto screen = ui->GetCurState();
  auto main = global->GetCurState();
  screen->AddPopup<PopA>();
  screen->AddPopup<PopB>();
  main->AddPopup<GlobalPop>();
  // Two popups of the same type can be open at once, so each tree starts with two.
  main->AddPopup<GlobalPop>();
  Take();

  platform::InputScript::TapKey(platform::KeyCode::Escape);
  w->Step();
  Lines hooks;
  // The step can log other hooks as well; the exits alone show what the key closed.
  for (const std::string& entry : Take())
    if (entry.find(".OnExit") != std::string::npos) hooks.push_back(entry);
  // One key press reaches both managers and closes one popup in each. In the screen's tree that is
  // PopB, the one added last.
  EXPECT_EQ(hooks, (Lines{"B.OnExit", "GlobalPop.OnExit"}));
  EXPECT_EQ(screen->PopupFSM->CurrentStates().size(), 1u);
  EXPECT_EQ(main->PopupFSM->CurrentStates().size(), 1u);

  w->Step();  // the key is up again: nothing more closes
  EXPECT_EQ(screen->PopupFSM->CurrentStates().size(), 1u);
  EXPECT_EQ(main->PopupFSM->CurrentStates().size(), 1u);
}

TEST(UIStateManagerTest, TheBackKeyWithNothingOpenAsksTheScreens) {
  test::TestWorld w;
  UIStateManager::Instance()->SetNextStateImmediately<Screen>();
  GlobalStateManager::Instance()->SetNextStateImmediately<GlobalMain>();
  Take();
  platform::InputScript::TapKey(platform::KeyCode::Escape);
  w->Step();
  Lines asked;
  for (const std::string& entry : Take())
    if (entry.find("OnNothingPopupToClose") != std::string::npos) asked.push_back(entry);
  // Without popups, one press makes both main states get the question, the UI screen before the
  // global one.
  EXPECT_EQ(asked, (Lines{"Screen.OnNothingPopupToClose", "GlobalMain.OnNothingPopupToClose"}));
}

struct PanelModel {
  int value = 0;
};

class PanelView : public IUIBaseView<PanelModel> {
 public:
  int actives = 0;
  int inactives = 0;
  void OnActive() override { ++actives; }
  void OnInactive() override { ++inactives; }
};

// Needs no body: the model, the view and their handling come from BaseUISubState.
struct ViewedPanel : BaseUISubState<PanelModel, PanelView> {};

TEST(UIStateManagerTest, ModelViewSubStateKeepsItsModelAndFindsItsViewEachVisit) {
  test::TestWorld w;
  UIStateManager* ui = UIStateManager::Instance();
  auto panel = ui->AddSubStateImmediately<ViewedPanel>();
  ASSERT_NE(panel->Model, nullptr);
  EXPECT_EQ(panel->View.get(), nullptr);  // none in the scenes yet
  panel->Model->value = 9;
  ui->RemoveSubStateImmediately(panel.get());

  // The view is created between the two visits, so the second entry has to search for it again
  // instead of relying on the empty result of the first.
  PanelView* view = platform::GameObject::Create("Panel")->AddComponent<PanelView>();
  auto again = ui->AddSubStateImmediately<ViewedPanel>();
  // The second visit gets the same state object back, and that is why the model still holds the 9.
  EXPECT_EQ(again, panel);
  EXPECT_EQ(again->Model->value, 9);  // kept across visits
  EXPECT_EQ(view->Model, again->Model);
  EXPECT_EQ(view->actives, 1);
  ui->RemoveSubStateImmediately(again.get());
  EXPECT_EQ(view->inactives, 1);
  // Leaving lets go of the view, after OnInactive has been called on it.
  EXPECT_EQ(again->View.get(), nullptr);
}

TEST(GlobalStateManagerTest, StaticSendMakesTheManagerWithItsOwnerObject) {
  test::TestWorld w;
  // The test means something only if no manager exists yet; Send then has to create it.
  ASSERT_FALSE(GlobalStateManager::IsValid());
  GlobalStateManager::Send("Ping", 3);
  ASSERT_TRUE(GlobalStateManager::IsValid());
  GlobalStateManager* global = GlobalStateManager::Instance();
  ASSERT_NE(global->owner, nullptr);
  EXPECT_EQ(global->owner->gameObject()->name(), "Owner");
  EXPECT_EQ(global->owner->transform()->parent(), global->transform());
  EXPECT_EQ(global->process->MainFSM->Owner(), global->owner);

  global->SetNextStateImmediately<GlobalMain>();
  auto popup = global->GetCurState()->AddPopup<GlobalPop>();
  EXPECT_EQ(popup->Owner, global->owner);  // popup machines have the same owner
}

TEST(GlobalStateManagerTest, AddSubStateByTypeEntersAtOnceButTheTypedFormWaits) {
  test::TestWorld w;
  GlobalStateManager* global = GlobalStateManager::Instance();
  Take();
  // This overload takes the type as a value and enters the state during the call; the template
  // form below returns the state too but leaves it queued until the step.
  auto now = global->AddSubState(StateType::Of<GlobalSub>(), nullptr);
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(Take(), (Lines{"GlobalSub.OnEnter"}));
  EXPECT_TRUE(global->IsState<GlobalSub>());

  EXPECT_NE(global->AddSubState<GlobalPop>(), nullptr);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(global->IsState<GlobalPop>());
  w->Step();
  EXPECT_EQ(Take(), (Lines{"GlobalPop.OnEnter"}));
}

}  // namespace
