// The tutorial's screens: the ready screen switches to the run screen on
// "OnStateLoadingComplete"; the run screen holds the controller and the
// overlay, starts the Battle tutorial, and leaving it removes both.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "flow/startup/GameStartManager.h"
#include "flow/tutorial/BaseUITutorialState.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/records/UserDatas.h"
#include "gamedata/records/UserTutorial.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/settings/GlobalDataAsset.h"
#include "platform/assets/SceneManager.h"
#include "ui/GameUI.h"
#include "ui/tutorial/UITutorialControllerState.h"
#include "ui/tutorial/UITutorialState.h"

namespace {

struct TutorialScreensElsewhere : Zindle::BaseUIState {};

TEST(TutorialScreens, TheRunScreenHoldsTheControllerAndOverlayAndStartsTheBattleTutorial) {
  test::TestWorld w;
  GameStartManager::Instance();  // the scene's start component leaves the game unstarted
  ASSERT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
  Data::Instance()->Initialize();
  GlobalData::Data()->IsShowTutorial = true;
  RegisterGameUI();
  Zindle::UIStateManager* ui = Zindle::UIStateManager::Instance();
  ui->SetNextStateImmediately<UITutorialReadyState>();
  Zindle::UIStateManager::Send("OnStateLoadingComplete");
  ASSERT_TRUE(ui->IsState<UITutorialRunState>());
  auto overlay = ui->GetSubState<UITutorialState>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_NE(ui->GetSubState<UITutorialControllerState>(), nullptr);
  EXPECT_TRUE(Data::User::Tutorial()->IsTutorial(Zindle::Table::TutorialType::Battle));
  EXPECT_TRUE(Data::User::Datas()->isLockSaveData);

  ui->SetNextStateImmediately<TutorialScreensElsewhere>();
  w->Step(0.02);
  EXPECT_EQ(ui->GetSubState<UITutorialState>(), nullptr);
  EXPECT_EQ(ui->GetSubState<UITutorialControllerState>(), nullptr);
  EXPECT_FALSE(Data::User::Datas()->isLockSaveData) << "cut short: saving resumes";
}

}  // namespace
