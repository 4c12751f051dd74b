/*
 * Turns the game's calls into backend requests along two paths. Server functions fill a request
 * record and go through Function, which wraps it into a call for REQ_ServerFunction. Direct
 * backend calls ask CanSend, fill a platform request and pass a success and a failure callback
 * that both end in ProcessSend under the same packet. Those callbacks are tied to lifetime_
 * because they use the proxy after the method has returned. A building purchase goes through the
 * network manager's queue instead, and a shop purchase wraps the exchange in the loading overlay.
 */
#include "gamedata/network/GameProxy.h"

#include <utility>

#include "gamedata/network/NetworkManager.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/World.h"

namespace Game_C2S {

namespace {

using namespace PacketParam;

// The overlay of the proxy's world, or null when its UI is not up.
UILoading* GameProxyLoading(platform::World& world) {
  // Instance() takes no world, so the scope has to come first: it makes the given world current
  // for the lookup and ends on return.
  platform::World::Scope scope(world);
  UIManager* ui = UIManager::Instance();
  // Loading can be empty while the manager exists; get() then gives null too, so callers need a
  // single null check.
  return ui ? ui->Loading.get() : nullptr;
}

}  // namespace

void Proxy::REQ_InitUserData() {
  // Function would turn the event flag on, so the call is built by hand here with false. Neither
  // callback is given, which leaves the outcome to the bound handlers.
  REQ_ServerFunction<RESInitUserData>(
      Packet::InitUserData, FunctionRequest<IREQPacket>(Packet::InitUserData, nullptr, false), nullptr, nullptr);
}

void Proxy::REQ_GetUserMainData(const std::string& playfabId, PacketSuccess<RESGetUserMainData> success) {
  REQGetUserMainData request;
  request.playfabId = playfabId;
  // No error callback is passed, so the caller hears of a reply only; a backend error reaches just
  // the error handler.
  Function<RESGetUserMainData>(Packet::GetUserMainData, &request, std::move(success));
}

void Proxy::REQ_GetPlayerProfile(const std::string& playFabId) {
  // The check comes before the request is built: on false the method returns with nothing sent.
  if (!CanSend(Packet::GetPlayerProfile)) return;
  platform::GetPlayerProfileRequest request;
  request.PlayerId = playFabId;
  platform::PlayerProfileViewConstraints constraints;
  constraints.ShowDisplayName = true;
  constraints.ShowLocations = true;
  request.ProfileConstraints = constraints;
  Backend().GetPlayerProfile(
      std::move(request),
      PacketSuccess<platform::GetPlayerProfileResult>(lifetime_,
                                                      [this](const platform::GetPlayerProfileResult& result) {
                                                        // The empty last argument stands for the caller's
                                                        // callback: this method takes none, so the result
                                                        // goes to the bound handler alone.
                                                        ProcessSend(Packet::GetPlayerProfile, result, {});
                                                      }),
      PacketFailure(lifetime_,
                    [this](const platform::BackendError& e) { ProcessSend(Packet::GetPlayerProfile, e, {}); }));
}

void Proxy::REQ_GetObjects(const std::string& entityID, const std::string& entityType,
                           PacketSuccess<platform::GetObjectsResult> success, PacketFailure error) {
  // A refusal here drops both callbacks uncalled, so a caller must not count on hearing one of
  // them for every call.
  if (!CanSend(Packet::GetObject)) return;
  platform::GetObjectsRequest request;
  request.Entity = {entityID, entityType};
  // The reply comes after this method has returned, so each callback is moved into the lambda that
  // needs it and lives there with the pending request.
  Backend().GetObjects(std::move(request),
                       PacketSuccess<platform::GetObjectsResult>(
                           lifetime_,
                           [this, success = std::move(success)](const platform::GetObjectsResult& result) {
                             // Passing the caller's callback on to ProcessSend keeps the usual
                             // order, handler first, unlike REQ_GetLeaderboardAroundPlayer.
                             ProcessSend(Packet::GetObject, result, success);
                           }),
                       PacketFailure(lifetime_, [this, error = std::move(error)](const platform::BackendError& e) {
                         ProcessSend(Packet::GetObject, e, error);
                       }));
}

void Proxy::REQ_Helloworld(const std::string& name) {
  REQHellowWorld request;
  request.inputValue = name;
  // The reply type has to be written out, since the defaulted callbacks give the compiler nothing
  // to deduce it from; the request type follows from the pointer.
  Function<RESHellowWorld>(Packet::Helloworld, &request);
}

void Proxy::REQ_DungeonEnter(const std::string& mapKey, int32_t arenaGrade) {
  REQDungeonEnter request;
  request.mapKey = mapKey;
  request.arenaGrade = arenaGrade;
  Function<RESDungeonEnter>(Packet::DungeonEnter, &request);
}

void Proxy::REQ_DungeonPersonalResult(platform::CountryCode country, int32_t rank) {
  REQDungeonPersonalResult request;
  // The country travels as its enumerator's name, not its number, so renaming an enumerator
  // changes what the backend receives.
  request.country = platform::EnumName(country);
  request.rank = rank;
  Function<RESDungeonPersonalResult>(Packet::DungeonPersonalResult, &request);
}

void Proxy::REQ_DungeonTeamResultWin(platform::CountryCode country, int32_t rank) {
  REQDungeonTeamResultWin request;
  request.country = platform::EnumName(country);
  request.rank = rank;
  Function<RESDungeonTeamResultWin>(Packet::DungeonTeamResultWin, &request);
}

void Proxy::REQ_DungeonTeamResultLose(platform::CountryCode country) {
  REQDungeonTeamResultLose request;
  request.country = platform::EnumName(country);
  Function<RESDungeonTeamResultLose>(Packet::DungeonTeamResultLose, &request);
}

void Proxy::REQ_DungeonResultMultiAds(platform::CountryCode country, Zindle::Table::MatchType matchType, int32_t rank,
                                      bool isWin, PacketSuccess<RESDungeonResultMultiAds> success, PacketFailure fail,
                                      const std::string& receipt) {
  // One record serves both outcomes, told apart by isWin, where the plain team results use a
  // separate function for a win and for a loss. Both enums are sent by name.
  REQDungeonResultMultiAds request;
  request.country = platform::EnumName(country);
  request.matchType = platform::EnumName(matchType);
  request.rank = rank;
  request.isWin = isWin;
  request.receipt = receipt;
  Function<RESDungeonResultMultiAds>(Packet::DungeonResultMultiAds, &request, std::move(success), std::move(fail));
}

void Proxy::REQ_GetLeaderboardAroundPlayer(const std::string& statisticsName,
                                           PacketSuccess<platform::GetLeaderboardAroundPlayerResult> success) {
  if (!CanSend(Packet::GetLeaderboardAroundPlayer)) return;
  platform::GetLeaderboardAroundPlayerRequest request;
  request.StatisticName = statisticsName;
  // A single entry is requested here, not a stretch of the board as in REQ_GetLeaderboard.
  request.MaxResultsCount = 1;
  platform::PlayerProfileViewConstraints constraints;
  constraints.ShowDisplayName = true;
  constraints.ShowLocations = true;
  request.ProfileConstraints = constraints;
  Backend().GetLeaderboardAroundPlayer(
      std::move(request),
      PacketSuccess<platform::GetLeaderboardAroundPlayerResult>(
          lifetime_,
          [this, success = std::move(success)](const platform::GetLeaderboardAroundPlayerResult& result) {
            // The callback may be null, hence the test. ProcessSend then gets an empty one,
            // because handing it success as well would run the caller's code twice for one reply.
            if (success) success(result);
            ProcessSend(Packet::GetLeaderboardAroundPlayer, result, {});
          }),
      PacketFailure(lifetime_, [this](const platform::BackendError& e) {
        ProcessSend(Packet::GetLeaderboardAroundPlayer, e, {});
      }));
}

void Proxy::REQ_GetLeaderboard(const std::string& statisticsName) {
  if (!CanSend(Packet::GetLeaderboard)) return;
  platform::GetLeaderboardRequest request;
  request.StatisticName = statisticsName;
  // Positions count from 0, so a start of 0 with 50 results covers positions 0 to 49.
  request.StartPosition = 0;
  request.MaxResultsCount = 50;
  platform::PlayerProfileViewConstraints constraints;
  constraints.ShowDisplayName = true;
  constraints.ShowLocations = true;
  request.ProfileConstraints = constraints;
  Backend().GetLeaderboard(
      std::move(request),
      PacketSuccess<platform::GetLeaderboardResult>(
          lifetime_,
          [this](const platform::GetLeaderboardResult& result) { ProcessSend(Packet::GetLeaderboard, result, {}); }),
      PacketFailure(lifetime_,
                    [this](const platform::BackendError& e) { ProcessSend(Packet::GetLeaderboard, e, {}); }));
}

void Proxy::REQ_GetContryLeaderboard() {
  if (!CanSend(Packet::GetContryLeaderboard)) return;
  platform::GetTitleDataRequest request;
  // The country ranking is read from title data under this one key, not from a leaderboard call,
  // which is why its slot in the stub takes a GetTitleDataResult.
  request.Keys = {"RankCountry"};
  Backend().GetTitleData(
      std::move(request),
      PacketSuccess<platform::GetTitleDataResult>(lifetime_,
                                                  [this](const platform::GetTitleDataResult& result) {
                                                    ProcessSend(Packet::GetContryLeaderboard, result, {});
                                                  }),
      PacketFailure(lifetime_,
                    [this](const platform::BackendError& e) { ProcessSend(Packet::GetContryLeaderboard, e, {}); }));
}

void Proxy::REQ_RewardAttendance(const std::string& attendanceKey, PacketSuccess<RESRewardAttendance> success,
                                 PacketFailure error) {
  REQRewardAttendance request;
  request.key = attendanceKey;
  Function<RESRewardAttendance>(Packet::RewardAttendance, &request, std::move(success), std::move(error));
}

void Proxy::REQ_PurchaseBuilding(const std::string& townKey, const std::string& buildKey,
                                 PacketSuccess<RESPurchaseBuilding> success, PacketFailure error) {
  // Asked when the call is made, not when its turn comes, so a refused purchase takes no place in
  // the queue.
  if (!CanSend(Packet::PurchaseBuilding)) return;
  REQPurchaseBuilding request;
  request.townKey = townKey;
  request.buildKey = buildKey;
  // The call is built now because request is a local and is gone by the time a waiting action
  // runs; the action keeps its own copy of the call.
  platform::ExecuteFunctionRequest call = FunctionRequest(Packet::PurchaseBuilding, &request, true);
  // Makes the proxy's world current, so that Instance() answers the manager of that world and the
  // purchase joins its queue.
  platform::World::Scope scope(*world_);
  NetworkManager::Instance()->ReqEnqueue(
      [this, life = platform::Owner(lifetime_), call, success = std::move(success), error = std::move(error)] {
        // The action may wait behind others while the proxy goes away, so life is asked before
        // anything of the proxy is used. If it is gone, nothing is sent, but the action still uses
        // up its turn and the pause after it.
        if (life.alive()) REQ_ServerFunction<RESPurchaseBuilding>(Packet::PurchaseBuilding, call, success, error);
      });
}

void Proxy::REQ_RewardLevelUp(int32_t levelUpCount) {
  REQRewardLevelUp request;
  request.levelUpCount = levelUpCount;
  Function<RESRewardLevelUp>(Packet::RewardLevelUp, &request);
}

void Proxy::REQ_AddCurrency(const std::string& currency, int32_t value, PacketSuccess<RESAddCurrency> success,
                            PacketFailure error) {
  REQAddCurrency request;
  request.currency = currency;
  request.value = value;
  Function<RESAddCurrency>(Packet::AddCurrency, &request, std::move(success), std::move(error));
}

void Proxy::REQ_PurchaseShopItem(const std::string& shopKey, PacketSuccess<RESPurchaseShopItem> success,
                                 PacketFailure error, const std::string& receipt) {
  // This has to come before the overlay is shown: a refused request gets no reply, so nothing
  // would hide the overlay again.
  if (!CanSend(Packet::PurchaseShopItem)) return;
  // Without a UI there is no overlay to show, and the purchase is sent all the same.
  if (UILoading* loading = GameProxyLoading(*world_)) loading->Show(0, nullptr);
  REQPurchaseShopItem request;
  request.key = shopKey;
  request.receipt = receipt;
  // The overlay goes first, so that whatever the reply opens, or a purchase
  // started from the callback, is not hidden by it.
  auto hide = [world = world_] {
    // The overlay is looked up again, not remembered from the start, since the UI may have gone or
    // been replaced while the request was out. One that is no longer displayed is left alone.
    if (UILoading* loading = GameProxyLoading(*world); loading && loading->IsDisplay()) loading->Hide();
  };
  // Sent directly, not through Function, because Function offers no place for a step between the
  // arrival of the reply and its handling. Both lambdas carry their own copy of hide, so either
  // outcome can close the overlay.
  Backend().ExecuteFunction(
      FunctionRequest(Packet::PurchaseShopItem, &request, true),
      PacketSuccess<platform::ExecuteFunctionResult>(
          lifetime_,
          [this, hide, success = std::move(success)](const platform::ExecuteFunctionResult& r) {
            hide();
            // A function's reply arrives as a general ExecuteFunctionResult, so the record type to
            // read from it is named here. The failure path has no record and needs no such type.
            ProcessSend<RESPurchaseShopItem>(Packet::PurchaseShopItem, r, success);
          }),
      PacketFailure(lifetime_, [this, hide, error = std::move(error)](const platform::BackendError& e) {
        hide();
        ProcessSend(Packet::PurchaseShopItem, e, error);
      }));
}

void Proxy::REQ_UpgradeUnit(const std::string& unitKey, int32_t endLv, PacketSuccess<RESUpgradeUnit> result) {
  REQUpgradeUnit request;
  request.unitKey = unitKey;
  request.endLv = endLv;
  // The callback takes the success place, so it hears replies, whatever result code they carry,
  // but not a backend error.
  Function<RESUpgradeUnit>(Packet::UpgradeUnit, &request, std::move(result));
}

void Proxy::REQ_CheckNickname(const std::string& nick) {
  REQCheckNickname request;
  request.nick = nick;
  Function<RESCheckNickname>(Packet::CheckNickname, &request);
}

void Proxy::REQ_ChangeNickNameComplete() {
  // With no record to pass, IREQPacket has to be named, as nullptr alone gives no request type to
  // deduce.
  Function<RESChangeNickNameComplete, IREQPacket>(Packet::ChangeNickNameComplete, nullptr);
}

}  // namespace Game_C2S
