#pragma once
// Fixture handler classes of the network tests. The game's own handlers come
// with the replies; these stand in for them: each notes what it received in
// the journal, as "<world name>:<slot> <detail>", and the race-result one
// also writes the reply's gold into the world's main record.
#include <string>
#include <vector>

#include "gamedata/network/PacketGame.h"
#include "gamedata/network/PacketParam.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendRecords.h"

namespace nettest {

std::vector<std::string>& Journal();
void Note(const std::string& what);

class FixtureGame_Login : public PacketGame {
 public:
  void RES_Login(const platform::LoginResult& result);
};

class FixtureGame_LoginPlatform : public PacketGame {
 public:
  void RES_LoginPlatform(const platform::LoginResult& result);
};

class FixtureGame_GetObjects : public PacketGame {
 public:
  void RES_GetObjects(const platform::GetObjectsResult& result);
};

class FixtureGame_GetUserMainData : public PacketGame {
 public:
  void RES_GetUserMainData(const PacketParam::RESGetUserMainData& reply);
};

class FixtureGame_DungeonPersonalResult : public PacketGame {
 public:
  void RES_DungeonPersonalResult(const PacketParam::RESDungeonPersonalResult& reply);
};

class FixtureGame_GetLeaderboardAroundPlayer : public PacketGame {
 public:
  void RES_GetLeaderboardAroundPlayer(const platform::GetLeaderboardAroundPlayerResult& result);
};

class FixtureGame_PurchaseBuilding : public PacketGame {
 public:
  void RES_PurchaseBuilding(const PacketParam::RESPurchaseBuilding& reply);
  void RES_PurchaseBuildingError(const platform::BackendError& error);
};

class FixtureGame_PurchaseShopItem : public PacketGame {
 public:
  void RES_PurchaseShopItem(const PacketParam::RESPurchaseShopItem& reply);
};

class FixtureGame_Error : public PacketGame {
 public:
  void RES_Error(const platform::BackendError& error);
};

}  // namespace nettest
