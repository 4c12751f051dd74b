/*
 * Moves the tutorial UI from its ready screen to its run screen once loading is reported complete.
 * The run screen adds the tutorial's sub-states on entry, removes them on exit and passes the
 * dungeon result popup on with its parameters.
 */
#include "flow/tutorial/BaseUITutorialState.h"

#include "flow/screens/ScreenRegistry.h"
#include "framework/events/EventName.h"
#include "framework/states/UIStateManager.h"
#include "tables/TableEnums.h"

void UITutorialReadyState::OnEvent(Zindle::EventMessage& msg) {
  BaseUITutorialState::OnEvent(msg);
  if (msg.Msg == "OnStateLoadingComplete" && Owner) Owner->SetNextStateImmediately<UITutorialRunState>();
}

void UITutorialRunState::OnEnter() {
  BaseUITutorialState::OnEnter();
  ScreenRegistry::Instance()->AddScreenSubStates(ScreenRegistry::Screen::Tutorial);
  // Sent after the sub-states are added, so they are already in place when the tutorial starts.
  Zindle::UIStateManager::Send(Zindle::EventName::OnStartTutorial, Zindle::Table::TutorialType::Battle);
}

void UITutorialRunState::OnExit() {
  BaseUITutorialState::OnExit();
  ScreenRegistry::Instance()->RemoveScreenSubStates(ScreenRegistry::Screen::Tutorial);
}

void UITutorialRunState::OnEvent(Zindle::EventMessage& msg) {
  BaseUITutorialState::OnEvent(msg);
  if (msg.Msg == "Popup.DungeonResult")
    ScreenRegistry::Instance()->OpenPopup(ScreenRegistry::Screen::Tutorial, *this, msg.Msg, msg.InParams);
}
