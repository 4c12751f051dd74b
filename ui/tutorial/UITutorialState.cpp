/*
 * Runs one tutorial at a time from events. A start event loads the pages, locks saving and builds
 * a sequencer, which the model holds while the tutorial runs and which receives the events not
 * handled here. Completing, closing or leaving the screen all release the lock, empty the page
 * list and drop the sequencer. A non-null CurrentTutorialData is therefore the sign of a running
 * tutorial.
 */
#include "ui/tutorial/UITutorialState.h"

#include <string>

#include "flow/screens/ScreenRegistry.h"
#include "framework/events/EventName.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogData.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/analytics/LogParameter.h"
#include "gamedata/records/UserDatas.h"
#include "gamedata/records/UserTutorial.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Enum.h"
#include "tables/TableItemKeys.h"
#include "ui/tutorial/UITutorialControllerState.h"

namespace {

using Zindle::Table::TutorialType;

// Start and end events differ in key and value, START or END; the type goes along by its enum
// name.
void TutorialLog(const char* key, const char* value, TutorialType type) {
  using Zindle::Table::TableItemKeys;
  LogManager::SendEvent(
      LogData::Create(key)
          .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_INFLOW_CAT, "TUTORIAL"))
          .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_INFLOW_VALUE, value))
          .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_TUTORIAL_TYPE, platform::EnumName(type))));
}

void TutorialSaveLock(bool locked) {
  if (UserData::UserDatas* datas = Data::User::Datas()) datas->isLockSaveData = locked;
}

}  // namespace

void UITutorialModel::OnTutorial(TutorialType type) {
  CurrentTutorialData = type == TutorialType::Battle ? std::make_shared<TutorialStateData_Battle>()
                                                     : std::make_shared<BaseTutorialStateData>();
  // The local reference keeps the sequencer alive if OnEnter or OnPlay ends the tutorial, which
  // sets the member to null while the call is still on the stack.
  std::shared_ptr<BaseTutorialStateData> keep = CurrentTutorialData;
  keep->OnEnter();
  keep->OnPlay();
}

void UITutorialView::OnExit() {
  IUIBaseView::OnExit();
  if (UICutsceneLocation* part = CutSceneLocation.get()) part->gameObject()->SetActive(false);
  if (UICutsceneFocus* part = CutSceneFocus.get()) part->gameObject()->SetActive(false);
  if (UICutsceneSystem* part = CutSceneSystem.get()) part->gameObject()->SetActive(false);
}

UITutorialView* UITutorialView::Current() {
  // The cast also gives null when the manager holds no view or one of another class, so callers
  // test the result.
  return UIManager::IsValid() ? dynamic_cast<UITutorialView*>(UIManager::Instance()->TutorialView.get()) : nullptr;
}

void UITutorialState::Register() {
  using Zindle::StateType;
  ScreenRegistry::Instance()->RegisterScreenSubStates(
      ScreenRegistry::Screen::Tutorial, {StateType::Of<UITutorialControllerState>(), StateType::Of<UITutorialState>()});
}

// Entering makes a fresh model, so no tutorial counts as running until a start event arrives.
void UITutorialState::OnEnterModel() { Model = std::make_shared<UITutorialModel>(); }

void UITutorialState::OnExit() {
  // After a completed or closed tutorial the pointer is already null, so the clean-up is not done
  // twice. It comes before the base exit because it still uses the model and the view.
  if (Model && Model->CurrentTutorialData) {
    OnStopTutorial();
    SetOverlay(false);
  }
  BaseUISubState::OnExit();
}

void UITutorialState::SetOverlay(bool on) {
  // Sent even without a view, so the popup lock is released when the overlay is already gone.
  Zindle::UIStateManager::Send(Zindle::EventName::SetLockClosePopup, on);
  if (UITutorialView* view = View.get()) {
    // Hides the cutscene parts as well; a part left active would show again as soon as the next
    // tutorial switched the overlay on.
    if (!on) view->OnExit();
    view->gameObject()->SetActive(on);
  }
}

void UITutorialState::OnEvent(Zindle::EventMessage& msg) {
  BaseUISubState::OnEvent(msg);
  using Zindle::EventName;
  if (!Model) return;
  // Kept for the call: completing the tutorial drops the sequencer mid-call.
  std::shared_ptr<BaseTutorialStateData> running = Model->CurrentTutorialData;
  if (msg.Msg == EventName::OnStartTutorial) {
    TutorialType type = TutorialType::None;
    Zindle::TryCast(msg.InParams, type);
    OnStartTutorial(type);
  } else if (msg.Msg == EventName::OnNextTutorialPage) {
    if (running) running->OnLeave();
  } else if (msg.Msg == EventName::OnTutorialComplete) {
    OnTutorialComplete();
  } else if (msg.Msg == EventName::OnCloseTutorial) {
    OnStopTutorial();
    SetOverlay(false);
  } else if (running) {
    running->OnEvent(msg);
  }
}

void UITutorialState::OnStartTutorial(TutorialType type) {
  UserTutorial* tutorial = Data::User::Tutorial();
  if (!tutorial || tutorial->IsTutorialComplete(type)) return;  // also every type while the build hides them
  tutorial->SetTutorialData(type);
  // A type without pages (None) would hold the save lock with nothing to end it.
  if (tutorial->CurrenTableTutorialDataList.empty()) return;
  // Taken only after the early returns above, so a refused start never leaves saving locked.
  TutorialSaveLock(true);
  // The overlay is switched on before the sequencer enters and plays, so that its first page
  // starts in an active object.
  if (UITutorialView* view = View.get()) view->gameObject()->SetActive(true);
  Model->OnTutorial(type);
  Zindle::UIStateManager::Send(Zindle::EventName::SetLockClosePopup, true);
  TutorialLog(Zindle::Table::TableItemKeys::Log_USERINFLOW_Tutorial_Start, "START", type);
}

void UITutorialState::OnTutorialComplete() {
  UserTutorial* tutorial = Data::User::Tutorial();
  // The type has to be read before the sequencer is dropped below; without a sequencer or a
  // current row it falls back to None.
  const TutorialRow* row = Model->CurrentTutorialData ? Model->CurrentTutorialData->CurrentTableTutorialData : nullptr;
  const TutorialType type = row ? row->tutorialType() : TutorialType::None;
  TutorialLog(Zindle::Table::TableItemKeys::Log_USERINFLOW_Tutorial_Clear, "END", type);
  // Has to come before Save further down, since saving is suspended while the flag is set.
  TutorialSaveLock(false);
  if (tutorial) {
    tutorial->CurrenTableTutorialDataList.clear();
    // Marked before the save, so that the completion is part of what is written.
    tutorial->SetTutorialComplete(type);
    tutorial->ClearCurrentTutorialData();
  }
  Model->CurrentTutorialData = nullptr;
  if (UserData::UserDatas* datas = Data::User::Datas()) datas->Save();
  SetOverlay(false);
}

// Unlike completion, this neither marks the type nor saves, so the same tutorial can be started
// again later.
void UITutorialState::OnStopTutorial() {
  TutorialSaveLock(false);
  if (UserTutorial* tutorial = Data::User::Tutorial()) {
    tutorial->CurrenTableTutorialDataList.clear();
    tutorial->ClearCurrentTutorialData();
  }
  Model->CurrentTutorialData = nullptr;
}
