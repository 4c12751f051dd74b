#pragma once
// Fixture handler classes of the network tests, for the machinery (binding,
// dispatch order, callbacks) rather than what the game's handlers do: each
// notes what it received in the journal, as "<world name>:<slot> <detail>",
// and the race-result one also writes the reply's gold into the world's main
// record. They do not derive from PacketGame, so the game connection never
// collects them; InstallFixtures puts them in place of the game's handlers of
// their packets on the current world's game connection.
#include <string>
#include <vector>

#include "gamedata/network/PacketCommand.h"
#include "gamedata/network/PacketParam.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendRecords.h"

namespace nettest {

std::vector<std::string>& Journal();
void Note(const std::string& what);

class FixtureGame : public PacketCommand {};

// After NetworkManager::Initialize, in the world: each fixture's packets
// (handler and error handler) are taken from the game's handler and given
// to the fixture.
void InstallFixtures();

class FixtureGame_Login : public FixtureGame {
 public:
  void RES_Login(const platform::LoginResult& result);
};

class FixtureGame_LoginPlatform : public FixtureGame {
 public:
  void RES_LoginPlatform(const platform::LoginResult& result);
};

class FixtureGame_GetObjects : public FixtureGame {
 public:
  void RES_GetObjects(const platform::GetObjectsResult& result);
};

class FixtureGame_GetUserMainData : public FixtureGame {
 public:
  void RES_GetUserMainData(const PacketParam::RESGetUserMainData& reply);
};

class FixtureGame_DungeonPersonalResult : public FixtureGame {
 public:
  void RES_DungeonPersonalResult(const PacketParam::RESDungeonPersonalResult& reply);
};

class FixtureGame_GetLeaderboardAroundPlayer : public FixtureGame {
 public:
  void RES_GetLeaderboardAroundPlayer(const platform::GetLeaderboardAroundPlayerResult& result);
};

class FixtureGame_PurchaseBuilding : public FixtureGame {
 public:
  void RES_PurchaseBuilding(const PacketParam::RESPurchaseBuilding& reply);
  void RES_PurchaseBuildingError(const platform::BackendError& error);
};

class FixtureGame_PurchaseShopItem : public FixtureGame {
 public:
  void RES_PurchaseShopItem(const PacketParam::RESPurchaseShopItem& reply);
};

class FixtureGame_Error : public FixtureGame {
 public:
  void RES_Error(const platform::BackendError& error);
};

}  // namespace nettest
