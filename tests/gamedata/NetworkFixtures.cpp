/*
 * Puts recording handlers in place of the game's packet handlers and writes what they receive into
 * one journal. The ZPACKET_COMMAND entries at the end tie each method to a packet; InstallFixtures
 * walks these entries and swaps them into the current world's stub, after which an arriving reply
 * reaches a fixture method, which calls Note. The journal is shared by all worlds and tests in the
 * process, so a test clears it before it compares.
 */
#include "NetworkFixtures.h"

#include "gamedata/Data.h"
#include "gamedata/network/NetworkManager.h"
#include "platform/core/World.h"

namespace nettest {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// The world's name in front tells apart the entries of several worlds, as in "A:RES_Login".
void Note(const std::string& what) { Journal().push_back(platform::World::Current().name() + ":" + what); }

void InstallFixtures() {
  // Stateless, so one set serves every world and test.
  static std::vector<std::unique_ptr<FixtureGame>> fixtures = BaseNetworkConnect::CollectCommand<FixtureGame>();
  NetworkManager* manager = NetworkManager::Instance();
  // Without a game connection nothing is installed and nothing is reported, so
  // NetworkManager::Initialize has to come first.
  if (manager == nullptr || manager->Game == nullptr) return;
  BaseNetworkStub& stub = manager->Game->Stub;
  for (auto& fixture : fixtures) {
    for (const PacketMethod& method : fixture->Class()->methods) {
      // Replies and errors have separate dictionaries. Only the one that matches the marker is
      // touched, so a fixture without an error method leaves the game's error handler for that
      // packet in place.
      const bool isError = method.marker.kind == PacketMarker::CommandError;
      if (method.marker.kind == PacketMarker::None) continue;
      (isError ? stub.StubErrorDictionary : stub.StubDictionary).erase(static_cast<Packet>(method.marker.Number));
      // Registered after the game's entry is erased. The fixtures are static, so they outlive this
      // call and the stub's world.
      BaseNetworkConnect::RegisterCommand(*fixture, method.name, stub, isError);
    }
  }
}

void FixtureGame_Login::RES_Login(const platform::LoginResult&) { Note("RES_Login"); }
void FixtureGame_LoginPlatform::RES_LoginPlatform(const platform::LoginResult&) { Note("RES_LoginPlatform"); }
void FixtureGame_GetObjects::RES_GetObjects(const platform::GetObjectsResult& result) {
  Note("RES_GetObjects " + std::to_string(result.Objects.size()));
}
void FixtureGame_GetUserMainData::RES_GetUserMainData(const PacketParam::RESGetUserMainData& reply) {
  Note("RES_GetUserMainData " + std::to_string(reply.ret));
}
void FixtureGame_DungeonPersonalResult::RES_DungeonPersonalResult(const PacketParam::RESDungeonPersonalResult& reply) {
  Note("RES_DungeonPersonalResult " + std::to_string(reply.ret) + " " + std::to_string(reply.gold));
  // The note is written for any reply, but gold changes only on success and only where the world
  // has a main record.
  if (UserData::UserMain* main = Data::User::Main(); main && reply.result() == PacketResult::Success)
    main->gold = reply.gold;
}
void FixtureGame_GetLeaderboardAroundPlayer::RES_GetLeaderboardAroundPlayer(
    const platform::GetLeaderboardAroundPlayerResult& result) {
  // The name comes from the request carried in the result, so the journal shows which leaderboard
  // was asked for.
  Note("RES_GetLeaderboardAroundPlayer " + result.Request.StatisticName);
}
void FixtureGame_PurchaseBuilding::RES_PurchaseBuilding(const PacketParam::RESPurchaseBuilding& reply) {
  Note("RES_PurchaseBuilding " + std::to_string(reply.ret));
}
void FixtureGame_PurchaseBuilding::RES_PurchaseBuildingError(const platform::BackendError& error) {
  Note("RES_PurchaseBuildingError " + std::to_string(error.code()));
}
void FixtureGame_PurchaseShopItem::RES_PurchaseShopItem(const PacketParam::RESPurchaseShopItem& reply) {
  Note("RES_PurchaseShopItem " + std::to_string(reply.rewards.size()));
}
void FixtureGame_Error::RES_Error(const platform::BackendError& error) {
  Note("RES_Error " + std::to_string(error.code()));
}

ZPACKET_COMMAND(FixtureGame_Login, PACKET_COMMAND(FixtureGame_Login, RES_Login, Packet::Login));
ZPACKET_COMMAND(FixtureGame_LoginPlatform,
                PACKET_COMMAND(FixtureGame_LoginPlatform, RES_LoginPlatform, Packet::LoginPlatform));
ZPACKET_COMMAND(FixtureGame_GetObjects, PACKET_COMMAND(FixtureGame_GetObjects, RES_GetObjects, Packet::GetObject));
ZPACKET_COMMAND(FixtureGame_GetUserMainData,
                PACKET_COMMAND(FixtureGame_GetUserMainData, RES_GetUserMainData, Packet::GetUserMainData));
ZPACKET_COMMAND(FixtureGame_DungeonPersonalResult,
                PACKET_COMMAND(FixtureGame_DungeonPersonalResult, RES_DungeonPersonalResult,
                               Packet::DungeonPersonalResult));
ZPACKET_COMMAND(FixtureGame_GetLeaderboardAroundPlayer,
                PACKET_COMMAND(FixtureGame_GetLeaderboardAroundPlayer, RES_GetLeaderboardAroundPlayer,
                               Packet::GetLeaderboardAroundPlayer));
// Two entries for one packet: the markers differ in kind, so one lands in the reply dictionary and
// the other in the error dictionary.
ZPACKET_COMMAND(FixtureGame_PurchaseBuilding,
                PACKET_COMMAND(FixtureGame_PurchaseBuilding, RES_PurchaseBuilding, Packet::PurchaseBuilding),
                PACKET_COMMAND_ERROR(FixtureGame_PurchaseBuilding, RES_PurchaseBuildingError,
                                     Packet::PurchaseBuilding));
ZPACKET_COMMAND(FixtureGame_PurchaseShopItem,
                PACKET_COMMAND(FixtureGame_PurchaseShopItem, RES_PurchaseShopItem, Packet::PurchaseShopItem));
// Has an error entry only, so the reply dictionary is not changed for this packet.
ZPACKET_COMMAND(FixtureGame_Error, PACKET_COMMAND_ERROR(FixtureGame_Error, RES_Error, Packet::Error));

}  // namespace nettest
