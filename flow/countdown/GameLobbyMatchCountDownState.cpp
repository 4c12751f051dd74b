/*
 * Takes the count-down's length from the define table and handles a start time that lies too far
 * back.
 */
#include "flow/countdown/GameLobbyMatchCountDownState.h"

#include "framework/states/UIStateManager.h"
#include "tables/TableAccess.h"

int GameLobbyMatchCountDownState::Count() const {
  return static_cast<int>(Zindle::Table::TableAccess::GetDefineValue("DV_MATCH_COUNTDOWN_SECOND"));
}

void GameLobbyMatchCountDownState::OnStartTime() {
  GamePvPCountDownState::OnStartTime();
  // A count of -3 is sent as 0.
  if (startTime > 0 && GetCurrentCount() < 0) Zindle::UIStateManager::Send(EventNameCount(), 0);
}
