// The alert on a screen that routes "Popup.Alert" through the registry, with
// its real template: defaults without a parameter, buttons by flags, confirm
// and cancel run once and then close (clicked as a person does).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "SourceContentHarness.h"
#include "flow/screens/ScreenRegistry.h"
#include "framework/states/BaseUIState.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/ui/UIManager.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SceneManager.h"
#include "platform/ui/UITest.h"
#include "ui/popups/UIAlertPopup.h"

namespace {

using harness::HarnessWorld;

// A bare screen that does one thing beyond its base: when the alert route arrives, it opens the
// popup registered for the Lobby screen on itself, passing the event's parameters on.
struct AlertScreen : Zindle::BaseUIState {
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUIState::OnEvent(msg);
    if (msg.Msg == UIAlertPopupState::ROUTE)
      ScreenRegistry::Instance()->OpenPopup(ScreenRegistry::Screen::Lobby, *this, msg.Msg, msg.InParams);
  }
};

class AlertPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests can use h unchecked.
    h = test::StartOnSourceContent({harness::WorldSpec("A")});
    ASSERT_TRUE(h);
    // The route has to be registered before a test sends it, and AlertScreen has to be the current
    // state, since it receives the event and Top reads its popup.
    ASSERT_TRUE(w().Do([] {
      if (!platform::SceneManager::LoadScene("GlobalScene") || !platform::SceneManager::LoadScene("LobbyScene_2"))
        return false;
      UIManager::Instance()->OnChangeScene(SceneType::Lobby);
      Data::Instance()->Initialize();
      UIAlertPopupState::RegisterRoute();
      Zindle::UIStateManager::Instance()->SetNextStateImmediately<AlertScreen>();
      return true;
    }));
  }

  HarnessWorld& w() { return h->world(0); }
  // Null when another state is current; Top dereferences the result, so it relies on SetUp having
  // set the screen.
  std::shared_ptr<AlertScreen> Screen() {
    return std::dynamic_pointer_cast<AlertScreen>(Zindle::UIStateManager::Instance()->GetCurState());
  }
  // The alert on top after "Popup.Alert" with `param` (none: null).
  UIAlertPopupState* Open(UIAlertPopupParam* param) {
    w().Do([&] {
      if (param)
        Zindle::UIStateManager::Send(UIAlertPopupState::ROUTE, Zindle::WrapEventParam(param));
      else
        Zindle::UIStateManager::Send(UIAlertPopupState::ROUTE);
    });
    // Open and Click both run two rounds before a result is read, which leaves frames for the
    // popup to appear or go away.
    h->StepRounds(2);
    return Top();
  }
  // The popup on top of the screen's stack, when it is an alert.
  UIAlertPopupState* Top() {
    // Null when there is no popup as well as when the top one is of another type; the tests take
    // null to mean that the alert has closed.
    return w().Do([&] { return dynamic_cast<UIAlertPopupState*>(Screen()->CurPopup); });
  }
  UIAlertPopupParam* Param(UIAlertButtonFlags flags) {
    return w().Do([&] { return UIAlertPopupParam::Create("Quit?")->SetButtonType(flags); });
  }
  void Click(platform::GameObject* button) {
    w().Do([&] {
      // The click goes to the button's place on the screen, and ClickAt returns the object it hit.
      // A button that is covered by something else therefore fails here. The ASSERT leaves only
      // the lambda, so the rounds below still run.
      auto centre = platform::UITest::ScreenCenter(button);
      ASSERT_TRUE(centre) << centre.message();
      EXPECT_EQ(platform::UITest::ClickAt(*centre), button);
    });
    h->StepRounds(2);
  }
  // Confirm, cancel, close shown.
  static std::vector<bool> Buttons(const UIAlertPopupView& view) {
    return {view.goConfirmButton->activeSelf(), view.goCancelButton->activeSelf(), view.goCloseButton->activeSelf()};
  }

  std::unique_ptr<harness::GameHarness> h;
};

TEST_F(AlertPopupTest, WithoutAParameterShowsTheDefaults) {
  auto popup = Open(nullptr);
  ASSERT_NE(popup, nullptr);
  UIAlertPopupView* view = popup->View.get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->transform()->parent(), w().Do([] { return UIManager::Instance()->UIPopupRoot(); }));
  const std::string title = w().Do([] { return LocalizeManager::Localize("LOC_Common_14"); });
  // A missing text could come back as its key and still equal the title, so the key itself is
  // ruled out first.
  EXPECT_NE(title, "LOC_Common_14");
  EXPECT_EQ(view->textTitle->text(), title);
  EXPECT_EQ(view->textDescription->text(), "Desc");
  EXPECT_EQ(view->textConfirm->text(), w().Do([] { return LocalizeManager::Localize("LOC_Common_1"); }));
  // Without a parameter, confirm and close are shown and cancel is not, a mix that none of the
  // three flags below gives.
  EXPECT_EQ(Buttons(*view), (std::vector<bool>{true, false, true}));
}

TEST_F(AlertPopupTest, TheTemplateLoadsWithEveryHandler) {
  EXPECT_NE(w().Do([] { return platform::Resources::Load<platform::GameObject>("Popup/UIAlertPopup"); }), nullptr);
}

TEST_F(AlertPopupTest, TheFlagsPickTheButtons) {
  struct Case {
    UIAlertButtonFlags flags;
    std::vector<bool> shown;
  };
  for (const Case& c : {Case{UIAlertButtonFlags::Confirm, {true, false, false}},
                        Case{UIAlertButtonFlags::ConfirmOrCancel, {true, true, false}},
                        Case{UIAlertButtonFlags::Close, {false, false, true}}}) {
    // The alerts are not closed between passes, so each opens over the one before, and Open
    // returns the newest.
    auto popup = Open(Param(c.flags)->SetCancelText("No"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Buttons(*popup->View), c.shown) << static_cast<int>(c.flags);
    EXPECT_EQ(popup->View->textDescription->text(), "Quit?");
    // The cancel text is set even when the flags hide the cancel button.
    EXPECT_EQ(popup->View->textCancel->text(), "No");
  }
}

TEST_F(AlertPopupTest, AnAlertIsPushedOverAnother) {
  auto first = Open(Param(UIAlertButtonFlags::Confirm));
  auto second = Open(Param(UIAlertButtonFlags::ConfirmOrCancel));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(first->View.get(), second->View.get());
  // ConfirmOrCancel shows no close button to click, so the handler is called directly.
  w().Do([&] { second->View->OnCloseClick(); });
  h->StepRounds(2);
  // The first alert must be the same object as before, uncovered and not built anew.
  EXPECT_EQ(Top(), first);
}

TEST_F(AlertPopupTest, ConfirmRunsItsActionOnceThenCloses) {
  std::vector<std::string> ran;
  // Param runs its own Do inside this one, so Do has to allow nested calls. The callbacks hold ran
  // by reference, so it must outlive the popup.
  auto popup = Open(w().Do([&] {
    return Param(UIAlertButtonFlags::ConfirmOrCancel)
        ->SetConfirmCallback([&] { ran.push_back("confirm"); })
        ->SetCancelCallback([&] { ran.push_back("cancel"); })
        ->SetCloseCallback([&] { ran.push_back("close"); });
  }));
  ASSERT_NE(popup, nullptr);
  // Two confirms in a row with no round between them: the second must not run the action again.
  w().Do([&] {
    popup->View->OnConfirmClick();
    popup->View->OnConfirmClick();
  });
  EXPECT_EQ(ran, std::vector<std::string>{"confirm"});
  Click(popup->View->goConfirmButton.get());
  // The real click adds "close" but no second "confirm", so the action stays used up while the
  // popup can still close.
  EXPECT_EQ(ran, (std::vector<std::string>{"confirm", "close"}));
  EXPECT_EQ(Top(), nullptr);
}

TEST_F(AlertPopupTest, CancelRunsItsActionAndCloses) {
  std::vector<std::string> ran;
  auto popup = Open(w().Do([&] {
    return Param(UIAlertButtonFlags::ConfirmOrCancel)
        ->SetConfirmCallback([&] { ran.push_back("confirm"); })
        ->SetCancelCallback([&] { ran.push_back("cancel"); });
  }));
  ASSERT_NE(popup, nullptr);
  Click(popup->View->goCancelButton.get());
  EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
  EXPECT_EQ(Top(), nullptr);
}

// No confirm action is set here, yet a click on confirm runs the close action, and exactly once. A
// caller with a one-button alert can therefore rely on the close callback alone.
TEST_F(AlertPopupTest, AConfirmOnlyAlertsConfirmRunsTheCloseAction) {
  int closed = 0;
  auto popup = Open(w().Do([&] { return Param(UIAlertButtonFlags::Confirm)->SetCloseCallback([&] { ++closed; }); }));
  ASSERT_NE(popup, nullptr);
  Click(popup->View->goConfirmButton.get());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Top(), nullptr);
}

}  // namespace
