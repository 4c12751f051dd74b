/*
 * Takes in the backend's replies to lobby and account requests, updates the player's records
 * through Data and tells the screens by named events. The declarations at the end tie the handlers
 * to their Packet numbers. Records are fetched by pointer and tested, as they may be null. The
 * nickname change runs over several steps: RES_CheckNickname sends the rename, its success
 * callback asks for the completion, and RES_ChangeNickNameComplete takes the new gold balance. If
 * the rename fails, a callback asks for the price back instead.
 */
#include "gamedata/network/PacketGameLobby.h"

#include <cmath>
#include <memory>
#include <vector>

#include "framework/states/EventStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Json.h"
#include "platform/room/RoomClient.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"

namespace {

using Zindle::UIStateManager;
using Zindle::Table::RewardType;
using Zindle::Table::TableItemKeys;

// Any code other than Success counts as failure here, so a handler that treats another code
// specially has to test for it itself.
bool LobbyReplySucceeded(int32_t ret) { return static_cast<PacketResult>(ret) == PacketResult::Success; }

// The statistic's name as its request's JSON holds it, quotation marks and all.
template <class Request>
std::string LobbyStatisticName(const Request& request) {
  // Going through JSON lets one template serve both leaderboard requests. It relies on their JSON
  // form having a field of exactly this name and gives an empty string otherwise.
  const platform::JsonValue json = platform::ToJsonValue(request);
  auto it = json.find("StatisticName");
  return it == json.end() ? std::string() : platform::PrintJson(*it);
}

// Passes RewardType::Gold with the event, while other handlers below send the same event name with
// no argument.
void LobbyRefreshGold() { UIStateManager::Send("OnRefreshGoods", RewardType::Gold); }

void LobbySave() {
  if (UserData::UserDatas* datas = Data::User::Datas()) datas->Save();
}

}  // namespace

void PacketGame_GetLeaderboard::RES_GetLeaderboard(const platform::GetLeaderboardResult& result) {
  UIStateManager::Send("RES.GetLeaderBoard", LobbyStatisticName(result.Request), result.Leaderboard);
}

void PacketGame_GetLeaderboardAroundPlayer::RES_GetLeaderboardAroundPlayer(
    const platform::GetLeaderboardAroundPlayerResult& result) {
  UIStateManager::Send("RES.GetLeaderBoardAroundPlayer", LobbyStatisticName(result.Request), result.Leaderboard);
}

// Passes the title data on whole; nothing is parsed or stored here.
void PacketGame_GetContryLeaderboard::RES_GetContryLeaderboard(const platform::GetTitleDataResult& result) {
  UIStateManager::Send("RES.GetContryLeaderboard", result.Data);
}

void PacketGame_RewardAttendance::RES_RewardAttendance(const PacketParam::RESRewardAttendance& reply) {
  // The reward is added on Success only, but the event below goes out either way with the whole
  // reply, which leaves reading ret to the listener.
  if (UserData::UserMain* main = Data::User::Main(); main && LobbyReplySucceeded(reply.ret))
    main->AddReward(reply.reward);
  UIStateManager::Send("RES.RewardAttendance", reply);
}

// Hands SetCurrency the resulting balance, not the amount of the change. The condition is a
// non-empty currency rather than ret, unlike in the neighbouring handlers.
void PacketGame_AddCurrency::RES_AddCurrency(const PacketParam::RESAddCurrency& reply) {
  // A refused change still reports the backend's balance; a function that
  // returned nothing names no currency.
  if (UserData::UserMain* main = Data::User::Main(); main && !reply.currency.empty())
    main->SetCurrency(reply.currency, reply.balance);
  LobbyRefreshGold();
}

void PacketGame_RewardLevelUp::RES_RewardLevelUp(const PacketParam::RESRewardLevelUp& reply) {
  ResultProcess(reply.ret);
  // The reply's gold is a total that replaces the held one: with 500 held and 650 in the reply,
  // the record ends at 650, not 1150.
  if (UserData::UserMain* main = Data::User::Main(); main && LobbyReplySucceeded(reply.ret)) main->gold = reply.gold;
  UIStateManager::Send("RES.RewardLevelUp");
}

void PacketGame_PurchaseShopItem::RES_PurchaseShopItem(const PacketParam::RESPurchaseShopItem& reply) {
  ResultProcess(reply.ret);
  UserData::UserMain* main = Data::User::Main();
  // Success brings rewards to add, while FailPurchased brings balances to set; adding rewards in
  // the second case would count them twice. Other codes leave the record alone.
  if (main && LobbyReplySucceeded(reply.ret)) {
    main->AddReward(reply.rewards);
  } else if (main && reply.result() == PacketResult::FailPurchased) {
    // The proof was granted before (its answer lost): the backend's balances stand.
    main->SetCurrency(Currency::Gold, reply.gold);
    main->SetCurrency(Currency::Trophy, reply.trophy);
  }
  UIStateManager::Send("RES.RewardLevelUp", reply.rewards);
}

void PacketGame_PurchaseBuilding::RES_PurchaseBuilding(const PacketParam::RESPurchaseBuilding& reply) {
  ResultProcess(reply.ret);
  const auto result = static_cast<PacketResult>(reply.ret);
  // FailPurchased gets its own toast here, because ResultProcess shows one for the lack of gold
  // only.
  if (result == PacketResult::FailPurchased) {
    Toast("LOC_Toast_2");
  } else if (UserData::UserMain* main = Data::User::Main(); main && result == PacketResult::Success) {
    // The reply is const, so Import gets the address of a local copy. The copy ends with this
    // block, so the pointer must not be kept.
    UserData::UserMain copy = reply.main;
    main->Import(&copy);
    // Both balances are set after the import, so that the reply's separate figures win over
    // whatever the imported record held for them.
    main->SetCurrency(Currency::Gold, reply.gold);
    main->SetCurrency(Currency::Trophy, reply.trophy);
  }
  // Runs for refusals too, not just after a change.
  LobbyRefreshGold();
}

// There is no reply to read balances from, so the records stay as they are and only the two events
// are sent.
void PacketGame_PurchaseBuilding::RES_PurchaseBuildingError(const platform::BackendError&) {
  Zindle::EventStateManager::Send("RES.PurchaseBuilding");
  UIStateManager::Send("OnRefreshGoods");
}

void PacketGame_UpgradeUnit::RES_UpgradeUnit(const PacketParam::RESUpgradeUnit& reply) {
  ResultProcess(reply.ret);
  // A refusal stops here, before the units and the gold are touched and before either event is
  // sent. ResultProcess has already hidden the overlay by then, and has shown the toast if gold
  // was lacking.
  if (!LobbyReplySucceeded(reply.ret)) return;
  if (UserData::UserUnit* unit = Data::User::Unit()) {
    UserData::UserUnit copy = reply.unit;
    unit->Import(&copy);
  }
  // Tested apart from the unit record, so a missing one of the two does not keep the other from
  // being updated.
  if (UserData::UserMain* main = Data::User::Main()) main->gold = reply.gold;
  UIStateManager::Send("OnRefreshGoods");
  UIStateManager::Send("RES.UpgradeUnit");
}

void PacketGame_CheckNickname::RES_CheckNickname(const PacketParam::RESCheckNickname& reply) {
  // Comes before the switch because the refusals return straight from it and would otherwise leave
  // the loading overlay up.
  ResultProcess(reply.ret);
  switch (static_cast<PacketResult>(reply.ret)) {
    // Success is the one case that goes on to the rename. The name refusals each show their own
    // toast, and any other code, such as FailLackOfGold, ends with what ResultProcess has shown.
    case PacketResult::Success: break;
    case PacketResult::FailNickEmpty: Toast("LOC_Toast_9"); return;
    case PacketResult::FailNickUnsable: Toast("LOC_Toast_13"); return;
    case PacketResult::FailNickSpace: Toast("LOC_Toast_11"); return;
    case PacketResult::FailNickSpecialCharacter: Toast("LOC_Toast_12"); return;
    case PacketResult::FailNickLength: Toast("LOC_Toast_10"); return;
    default: return;
  }
  std::string first = "N";
  // While the flag is unset, the value to be logged becomes Y and the flag is set; once the flag
  // reads true, the value stays N. The test must come before the set, or Y could not be reached.
  if (!GlobalData::IsFirstChangeNick()) {
    first = "Y";
    GlobalData::SetIsFirstChangeNick(true);
  }
  // Before a connection is current, the game's own proxy (which says so
  // when there is none either).
  BaseNetworkProxy* proxy = NetworkManager::Proxy();
  if (proxy == nullptr) proxy = NetworkManager::GameProxy();
  // Copied because the success callback logs the name later, when the reply behind the reference
  // may be gone.
  const std::string nick = reply.nick;
  // The check's reply only allows the name; this second request makes the change. Both callbacks
  // are given lifetime_ and neither captures this: what they need is held by value or looked up
  // when they run.
  proxy->REQ_UpdateNickName(
      nick,
      PacketSuccess<platform::UpdateUserTitleDisplayNameResult>(
          lifetime_,
          [nick, first](const platform::UpdateUserTitleDisplayNameResult&) {
            LogManager::SendEvent(
                LogData::Create(TableItemKeys::Log_USERINFLOW_Nickname_Change)
                    .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_INFLOW_CAT, "NICKNAME"))
                    .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_INFLOW_VALUE, nick))
                    .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_REP, first)));
            // Sent only once the backend has accepted the name. The reply to this request brings
            // the cNick mark and the new gold balance into the main record.
            NetworkManager::GameProxy()->REQ_ChangeNickNameComplete();
          }),
      PacketFailure(lifetime_, [](const platform::BackendError&) {
        // The backend took the price with the check; it gives it back.
        const auto price =
            static_cast<int32_t>(Zindle::Table::TableAccess::GetDefineValue(TableItemKeys::DV_NICK_CHANGE_GOLD_PRICE));
        // The amount is read from the define table when the failure arrives, not from the check's
        // reply, so it matches the price taken only while the table agrees with the backend.
        NetworkManager::GameProxy()->REQ_AddCurrency(Currency::Gold, price);
      }));
}

void PacketGame_UpdateNickName::RES_UpdateUserTitleDisplayName(
    const platform::UpdateUserTitleDisplayNameResult& result) {
  // The name comes from the result, not from the request, so the record and the room nickname both
  // follow what the backend reports. It is set before LobbySave so that the save includes it.
  if (UserData::UserNetwork* network = Data::User::Network()) network->displayName = result.DisplayName;
  LobbySave();
  platform::room::RoomClient::Current().SetNickName(result.DisplayName);
  UIStateManager::Send("RES.UpdateNickName");
}

void PacketGame_UpdateNickName::RES_UpdateUserTitleDisplayNameError(const platform::BackendError& error) {
  // Code 1234 picks LOC_Toast_16, and any other error LOC_Toast_13.
  Toast(error.code() == 1234 ? "LOC_Toast_16" : "LOC_Toast_13");
  // The same event is sent after a success, so on its own it does not tell a listener whether the
  // name changed.
  UIStateManager::Send("RES.UpdateNickName");
}

void PacketGame_ChangeNickNameComplete::RES_ChangeNickNameComplete(
    const PacketParam::RESChangeNickNameComplete& reply) {
  ResultProcess(reply.ret);
  if (!LobbyReplySucceeded(reply.ret)) return;
  if (UserData::UserMain* main = Data::User::Main()) {
    // The mark and the gold are both set before the save, so the stored record does not hold one
    // without the other.
    main->cNick = true;
    main->gold = reply.gold;
  }
  LobbySave();
  UIStateManager::Send("OnRefreshGoods");
}

void PacketGame_GetUserMainData::RES_GetUserMainData(const PacketParam::RESGetUserMainData& reply) {
  // The reply is the caller's to read: its main record takes its balances.
  auto& main = const_cast<PacketParam::RESGetUserMainData&>(reply).main;
  // Writes into the reply itself; the player's own records are not touched. Writing through the
  // cast is defined only if the object behind the reference was not created const, so the sender
  // must pass a mutable reply.
  main.gold = reply.gold;
  main.trophy = reply.trophy;
}

void PacketGame_ServerState::RES_ServerState(const PacketParam::RESServerState& reply) {
  // A function that returned nothing (or failed) reports no state.
  if (UserData::NetworkMain* login = Data::Network::Main())
    login->SetServerState(LobbyReplySucceeded(reply.ret) ? std::make_shared<UserData::NetworkServerState>(reply.state)
                                                         : nullptr);
}

// An empty body still gives the declarations below a method to bind, so the packet has a handler
// although nothing is done with its reply.
void PacketGame_Helloworld::RES_Helloworld(const PacketParam::RESHellowWorld&) {}
void PacketGame_EnterDungeon::RES_DungeonEnter(const PacketParam::RESDungeonEnter&) {}
void PacketGame_Error::RES_Error(const platform::BackendError&) {}

// A method is found only if it has an entry here. Binding goes by the Packet value, not by the
// class name: PacketGame_UpdateNickName, for one, answers to Packet::UpdateUserTitleDisplayName.
ZPACKET_COMMAND(PacketGame_GetLeaderboard,
                PACKET_COMMAND(PacketGame_GetLeaderboard, RES_GetLeaderboard, Packet::GetLeaderboard));
ZPACKET_COMMAND(PacketGame_GetLeaderboardAroundPlayer,
                PACKET_COMMAND(PacketGame_GetLeaderboardAroundPlayer, RES_GetLeaderboardAroundPlayer,
                               Packet::GetLeaderboardAroundPlayer));
ZPACKET_COMMAND(PacketGame_GetContryLeaderboard,
                PACKET_COMMAND(PacketGame_GetContryLeaderboard, RES_GetContryLeaderboard,
                               Packet::GetContryLeaderboard));
ZPACKET_COMMAND(PacketGame_RewardAttendance,
                PACKET_COMMAND(PacketGame_RewardAttendance, RES_RewardAttendance, Packet::RewardAttendance));
ZPACKET_COMMAND(PacketGame_AddCurrency, PACKET_COMMAND(PacketGame_AddCurrency, RES_AddCurrency, Packet::AddCurrency));
ZPACKET_COMMAND(PacketGame_RewardLevelUp,
                PACKET_COMMAND(PacketGame_RewardLevelUp, RES_RewardLevelUp, Packet::RewardLevelUp));
ZPACKET_COMMAND(PacketGame_PurchaseShopItem,
                PACKET_COMMAND(PacketGame_PurchaseShopItem, RES_PurchaseShopItem, Packet::PurchaseShopItem));
// The two entries share one Packet value; the marker decides which becomes Fun and which FunError.
ZPACKET_COMMAND(PacketGame_PurchaseBuilding,
                PACKET_COMMAND(PacketGame_PurchaseBuilding, RES_PurchaseBuilding, Packet::PurchaseBuilding),
                PACKET_COMMAND_ERROR(PacketGame_PurchaseBuilding, RES_PurchaseBuildingError, Packet::PurchaseBuilding));
ZPACKET_COMMAND(PacketGame_UpgradeUnit, PACKET_COMMAND(PacketGame_UpgradeUnit, RES_UpgradeUnit, Packet::UpgradeUnit));
ZPACKET_COMMAND(PacketGame_CheckNickname,
                PACKET_COMMAND(PacketGame_CheckNickname, RES_CheckNickname, Packet::CheckNickname));
ZPACKET_COMMAND(PacketGame_UpdateNickName,
                PACKET_COMMAND(PacketGame_UpdateNickName, RES_UpdateUserTitleDisplayName,
                               Packet::UpdateUserTitleDisplayName),
                PACKET_COMMAND_ERROR(PacketGame_UpdateNickName, RES_UpdateUserTitleDisplayNameError,
                                     Packet::UpdateUserTitleDisplayName));
ZPACKET_COMMAND(PacketGame_ChangeNickNameComplete,
                PACKET_COMMAND(PacketGame_ChangeNickNameComplete, RES_ChangeNickNameComplete,
                               Packet::ChangeNickNameComplete));
ZPACKET_COMMAND(PacketGame_GetUserMainData,
                PACKET_COMMAND(PacketGame_GetUserMainData, RES_GetUserMainData, Packet::GetUserMainData));
ZPACKET_COMMAND(PacketGame_ServerState, PACKET_COMMAND(PacketGame_ServerState, RES_ServerState, Packet::ServerState));
ZPACKET_COMMAND(PacketGame_Helloworld, PACKET_COMMAND(PacketGame_Helloworld, RES_Helloworld, Packet::Helloworld));
ZPACKET_COMMAND(PacketGame_EnterDungeon,
                PACKET_COMMAND(PacketGame_EnterDungeon, RES_DungeonEnter, Packet::DungeonEnter));
// Has an error marker only, so a command made from it has a FunError but an empty Fun.
ZPACKET_COMMAND(PacketGame_Error, PACKET_COMMAND_ERROR(PacketGame_Error, RES_Error, Packet::Error));
