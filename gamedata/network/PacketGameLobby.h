#pragma once
// The handlers of the lobby's and the account's replies: leaderboards,
// attendance, currencies, level-up and shop rewards, buildings, unit
// upgrades, the nickname change, another account's main data and the server
// state. A reply whose `ret` is not Success changes no balance, reward or
// level: a failed function answers zeros that must not overwrite the
// player's. They tell the screens by UI events and save only where a
// nickname changed.
#include <string>

#include "gamedata/network/PacketGame.h"
#include "gamedata/network/PacketParam.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendRecords.h"
#include "platform/core/OwnerBound.h"

class PacketGame_GetLeaderboard : public PacketGame {
 public:
  void RES_GetLeaderboard(const platform::GetLeaderboardResult& result);
};

class PacketGame_GetLeaderboardAroundPlayer : public PacketGame {
 public:
  void RES_GetLeaderboardAroundPlayer(const platform::GetLeaderboardAroundPlayerResult& result);
};

class PacketGame_GetContryLeaderboard : public PacketGame {
 public:
  void RES_GetContryLeaderboard(const platform::GetTitleDataResult& result);
};

class PacketGame_RewardAttendance : public PacketGame {
 public:
  void RES_RewardAttendance(const PacketParam::RESRewardAttendance& reply);
};

class PacketGame_AddCurrency : public PacketGame {
 public:
  void RES_AddCurrency(const PacketParam::RESAddCurrency& reply);
};

class PacketGame_RewardLevelUp : public PacketGame {
 public:
  void RES_RewardLevelUp(const PacketParam::RESRewardLevelUp& reply);
};

class PacketGame_PurchaseShopItem : public PacketGame {
 public:
  void RES_PurchaseShopItem(const PacketParam::RESPurchaseShopItem& reply);
};

class PacketGame_PurchaseBuilding : public PacketGame {
 public:
  void RES_PurchaseBuilding(const PacketParam::RESPurchaseBuilding& reply);
  void RES_PurchaseBuildingError(const platform::BackendError& error);
};

class PacketGame_UpgradeUnit : public PacketGame {
 public:
  void RES_UpgradeUnit(const PacketParam::RESUpgradeUnit& reply);
};

class PacketGame_CheckNickname : public PacketGame {
 public:
  void RES_CheckNickname(const PacketParam::RESCheckNickname& reply);

 private:
  platform::Lifetime lifetime_;
};

class PacketGame_UpdateNickName : public PacketGame {
 public:
  void RES_UpdateUserTitleDisplayName(const platform::UpdateUserTitleDisplayNameResult& result);
  void RES_UpdateUserTitleDisplayNameError(const platform::BackendError& error);
};

class PacketGame_ChangeNickNameComplete : public PacketGame {
 public:
  void RES_ChangeNickNameComplete(const PacketParam::RESChangeNickNameComplete& reply);
};

class PacketGame_GetUserMainData : public PacketGame {
 public:
  void RES_GetUserMainData(const PacketParam::RESGetUserMainData& reply);
};

class PacketGame_ServerState : public PacketGame {
 public:
  void RES_ServerState(const PacketParam::RESServerState& reply);
};

class PacketGame_Helloworld : public PacketGame {
 public:
  void RES_Helloworld(const PacketParam::RESHellowWorld& reply);
};

class PacketGame_EnterDungeon : public PacketGame {
 public:
  void RES_DungeonEnter(const PacketParam::RESDungeonEnter& reply);
};

class PacketGame_Error : public PacketGame {
 public:
  void RES_Error(const platform::BackendError& error);
};
