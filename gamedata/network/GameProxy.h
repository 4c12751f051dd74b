#pragma once
// Game_C2S::Proxy: the game's requests. Each fills one backend request,
// sends it at once and routes its outcome to the game connection's stub
// under its packet: the bound handler runs, then the caller's callback when
// one is given. Functions are called by their packet's name with the
// player-event flag on, except "InitUserData", which leaves it unset.
// REQ_PurchaseBuilding waits its turn in the network manager's queue.
// REQ_PurchaseShopItem shows the loading overlay and hides it again on
// every outcome, before the reply is handed on. The receipt of a paid
// purchase or an ad-watched result proves the payment to the backend.
#include <cstdint>
#include <string>

#include "gamedata/network/BaseNetworkProxy.h"
#include "gamedata/network/PacketParam.h"
#include "platform/backend/CountryCode.h"
#include "tables/TableEnums.h"

namespace Game_C2S {

class Proxy : public BaseNetworkProxy {
 public:
  // `connect`: the game connection this proxy belongs to; null for the
  // stand-in handed out before there is one, which sends nothing.
  explicit Proxy(BaseNetworkConnect* connect) : connect_(connect) {}

  BaseNetworkConnect* Connect() override { return connect_; }

  void REQ_InitUserData();
  void REQ_GetUserMainData(const std::string& playfabId, PacketSuccess<PacketParam::RESGetUserMainData> success);
  void REQ_GetPlayerProfile(const std::string& playFabId);
  void REQ_GetObjects(const std::string& entityID, const std::string& entityType,
                      PacketSuccess<platform::GetObjectsResult> success, PacketFailure error);
  void REQ_Helloworld(const std::string& name);
  void REQ_DungeonEnter(const std::string& mapKey, int32_t arenaGrade);
  void REQ_DungeonPersonalResult(platform::CountryCode country, int32_t rank);
  void REQ_DungeonTeamResultWin(platform::CountryCode country, int32_t rank);
  void REQ_DungeonTeamResultLose(platform::CountryCode country);
  void REQ_DungeonResultMultiAds(platform::CountryCode country, Zindle::Table::MatchType matchType, int32_t rank,
                                 bool isWin, PacketSuccess<PacketParam::RESDungeonResultMultiAds> success,
                                 PacketFailure fail, const std::string& receipt = "");
  // The caller's success runs first, then the handler (no further callback).
  void REQ_GetLeaderboardAroundPlayer(const std::string& statisticsName,
                                      PacketSuccess<platform::GetLeaderboardAroundPlayerResult> success);
  void REQ_GetLeaderboard(const std::string& statisticsName);
  void REQ_GetContryLeaderboard();
  void REQ_RewardAttendance(const std::string& attendanceKey, PacketSuccess<PacketParam::RESRewardAttendance> success,
                            PacketFailure error);
  void REQ_PurchaseBuilding(const std::string& townKey, const std::string& buildKey,
                            PacketSuccess<PacketParam::RESPurchaseBuilding> success, PacketFailure error);
  void REQ_RewardLevelUp(int32_t levelUpCount);
  void REQ_AddCurrency(const std::string& currency, int32_t value,
                       PacketSuccess<PacketParam::RESAddCurrency> success = nullptr, PacketFailure error = nullptr);
  void REQ_PurchaseShopItem(const std::string& shopKey, PacketSuccess<PacketParam::RESPurchaseShopItem> success,
                            PacketFailure error, const std::string& receipt = "");
  // `result` (optional) hears the reply after its handler, refusals included.
  void REQ_UpgradeUnit(const std::string& unitKey, int32_t endLv,
                       PacketSuccess<PacketParam::RESUpgradeUnit> result = nullptr);
  void REQ_CheckNickname(const std::string& nick);
  void REQ_ChangeNickNameComplete();

 private:
  // A function with its record (or none) and the event flag on.
  template <class Reply, class Request>
  void Function(Packet packet, const Request* request, PacketSuccess<Reply> success = nullptr,
                PacketFailure error = nullptr) {
    REQ_ServerFunction<Reply>(packet, FunctionRequest(packet, request, true), std::move(success), std::move(error));
  }

  BaseNetworkConnect* connect_;
};

}  // namespace Game_C2S
