/*
 * Declares the game's slots while the stub is built, so that they exist before a connection
 * registers its handlers. Each entry names a handler and its argument type, and a shared helper
 * adds the matching error slot.
 */
#include "gamedata/network/GameStub.h"

#include <string>

namespace Game_S2C {

Stub::Stub() {
  using namespace PacketParam;
  namespace p = platform;
  // Forms the twin's name by appending to the handler's: RES_AddCurrency gets
  // RES_AddCurrencyError.
  auto error = [this](const std::string& handler) {
    DeclareSlot<HandlerKind::PacketError, p::BackendError>(handler + "Error");
  };
  // Each handler slot and then its error twin, in the game's order.
#define GAME_STUB_TYPED(Name, Result)              \
  DeclareSlot<HandlerKind::Packet, Result>(#Name); \
  error(#Name)
// Differs from the macro above only in the handler kind, PacketCloud for server functions. #Name
// turns the token itself into the slot's name, so a misspelt entry still compiles.
#define GAME_STUB_CLOUD(Name, Reply)                   \
  DeclareSlot<HandlerKind::PacketCloud, Reply>(#Name); \
  error(#Name)
  // Each entry declares two slots, so these 23 make up the 46 of kSlotCount; one more entry means
  // raising that constant by 2.
  GAME_STUB_TYPED(RES_LoginPlatform, p::LoginResult);
  GAME_STUB_TYPED(RES_LinkPlatform, p::LoginResult);
  GAME_STUB_CLOUD(RES_InitUserData, RESInitUserData);
  GAME_STUB_TYPED(RES_GetObjects, p::GetObjectsResult);
  GAME_STUB_CLOUD(RES_GetUserMainData, RESGetUserMainData);
  GAME_STUB_TYPED(RES_GetPlayerProfile, p::GetPlayerProfileResult);
  GAME_STUB_CLOUD(RES_Helloworld, RESHellowWorld);
  GAME_STUB_CLOUD(RES_DungeonEnter, RESDungeonEnter);
  GAME_STUB_CLOUD(RES_DungeonPersonalResult, RESDungeonPersonalResult);
  GAME_STUB_CLOUD(RES_DungeonTeamResultWin, RESDungeonTeamResultWin);
  GAME_STUB_CLOUD(RES_DungeonTeamResultLose, RESDungeonTeamResultLose);
  GAME_STUB_CLOUD(RES_DungeonResultMultiAds, RESDungeonResultMultiAds);
  GAME_STUB_TYPED(RES_GetLeaderboard, p::GetLeaderboardResult);
  GAME_STUB_TYPED(RES_GetLeaderboardAroundPlayer, p::GetLeaderboardAroundPlayerResult);
  GAME_STUB_TYPED(RES_GetContryLeaderboard, p::GetTitleDataResult);
  GAME_STUB_CLOUD(RES_RewardAttendance, RESRewardAttendance);
  GAME_STUB_CLOUD(RES_PurchaseBuilding, RESPurchaseBuilding);
  GAME_STUB_CLOUD(RES_RewardLevelUp, RESRewardLevelUp);
  GAME_STUB_CLOUD(RES_AddCurrency, RESAddCurrency);
  GAME_STUB_CLOUD(RES_PurchaseShopItem, RESPurchaseShopItem);
  GAME_STUB_CLOUD(RES_UpgradeUnit, RESUpgradeUnit);
  GAME_STUB_CLOUD(RES_CheckNickname, RESCheckNickname);
  GAME_STUB_CLOUD(RES_ChangeNickNameComplete, RESChangeNickNameComplete);
#undef GAME_STUB_TYPED
#undef GAME_STUB_CLOUD
}

}  // namespace Game_S2C
