#pragma once
// The lobby's match count-down under "rcd" / "rcdc", "DV_MATCH_COUNTDOWN_SECOND"
// seconds. A late joiner whose count is already below zero gets a 0 on the
// UI, and the out event only while "rcdc" is unset.
#include "flow/countdown/GamePvPCountDownState.h"

class GameLobbyMatchCountDownState : public GamePvPCountDownState {
 public:
  int Count() const override;
  std::string RoomTimeKey() const override { return "rcd"; }
  std::string RoomCountDownCompleteKey() const override { return "rcdc"; }
  std::string EventNameCount() const override { return "OnMatchCountDown"; }
  std::string EventNameCountOut() const override { return "OnMatchCountDownOut"; }

  void OnStartTime() override;

 protected:
  bool IsOutOncePerRun() const override { return false; }
};
