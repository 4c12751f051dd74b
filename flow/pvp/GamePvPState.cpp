/*
 * Passes the end of the start count-down on, first to the track's section if there is one and then
 * to the units; other events stop at the base handling.
 */
#include "flow/pvp/GamePvPState.h"

#include "flow/roots/GameAccessManager.h"
#include "framework/events/EventMessageManager.h"
#include "racers/unit/UnitManager.h"

void GamePvPState::OnEvent(Zindle::EventMessage& msg) {
  BaseGameSubState::OnEvent(msg);
  if (msg.Msg != "OnStartCountDownOut") return;
  if (BaseSection* section = GameAccessManager::Section()) section->OnGameStart();
  UnitManager::Instance()->Send(Zindle::EventMessageManager::CreateMessage("OnStartCountDownOut"));
}
