#pragma once
// The handlers of the race result replies (21 to 24). The three results take
// the backend's main record and balances into the records, save, and open
// the result popup with the gains; the ad reward only takes and saves. A
// reply whose `ret` is not Success is not real (a failed function answers
// zeros) and changes nothing, and a backend error on a result still opens
// the popup with no gains, so the player can always leave the race.
#include "gamedata/network/PacketGame.h"
#include "gamedata/network/PacketParam.h"
#include "platform/backend/BackendError.h"

class PacketGame_DungeonPersonalResult : public PacketGame {
 public:
  void RES_DungeonPersonalResult(const PacketParam::RESDungeonPersonalResult& reply);
  void RES_DungeonPersonalResultError(const platform::BackendError& error);
};

class PacketGame_ResultTeamDungeonWin : public PacketGame {
 public:
  void RES_DungeonTeamResultWin(const PacketParam::RESDungeonTeamResultWin& reply);
  void RES_DungeonTeamResultWinError(const platform::BackendError& error);
};

class PacketGame_DungeonTeamResultLose : public PacketGame {
 public:
  void RES_DungeonTeamResultLose(const PacketParam::RESDungeonTeamResultLose& reply);
  void RES_DungeonTeamResultLoseError(const platform::BackendError& error);
};

class PacketGame_DungeonResultMultiAds : public PacketGame {
 public:
  void RES_DungeonResultMultiAds(const PacketParam::RESDungeonResultMultiAds& reply);
};

// The personal result's win: the local racer's rank is 1 to 3; with no local
// racer, the race record's rank (0, none, is a loss).
bool DungeonPersonalIsWin();
