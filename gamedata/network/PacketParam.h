/*
 * Declares the data exchanged with the server-side functions; its one piece of logic turns a
 * reply's number into a PacketResult. Each record derives from a request or a reply base, and the
 * ZCLASS line after it names that base and lists the fields the record adds, so a struct and its
 * ZCLASS line have to change together. Replies share the result code of their base, which should
 * be read before the payload, because fields that did not arrive just hold their defaults. Field
 * names double as JSON keys, so renaming one breaks the exchange with a server that still uses the
 * old name.
 */
#pragma once
// PacketParam: the request and reply records of the server-side functions,
// each one JSON object under its fields' own names. A reply is read into a
// fresh record: keys naming no field are ignored, fields without a key keep
// their defaults. `country` is a country code's two letters ("AF" when none
// was ever received), `matchType` a MatchType's name. `receipt` proves a
// payment (a store receipt or an ad-reward token): paid grants need it.
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/game/NetworkDatas.h"
#include "gamedata/network/Packet.h"
#include "gamedata/records/RewardData.h"
#include "gamedata/records/UserMain.h"
#include "gamedata/records/UserUnit.h"
#include "platform/core/Class.h"

namespace PacketParam {

struct IREQPacket {};
ZCLASS(IREQPacket)

struct IRESPacket {
  // Stays 0 when a reply has no such key, so a missing code cannot be told from a 0 that was sent.
  int32_t ret = 0;

  // The cast checks no range: a number without an enumerator comes through as it is and equals
  // none of the named outcomes. PurchaseManager::Grant, which compares with Success and
  // FailPurchased, then leaves the store transaction pending.
  PacketResult result() const { return static_cast<PacketResult>(ret); }
  void SetResult(int32_t value) { ret = value; }
};
// The code is listed here once; the replies below name their base and list just what they add.
ZCLASS(IRESPacket, FIELDS(ret))

// --- requests ------------------------------------------------------------------

struct REQGetUserMainData : IREQPacket {
  std::string playfabId;
};
ZCLASS(REQGetUserMainData, PacketParam::IREQPacket, FIELDS(playfabId))

struct REQCheckNickname : IREQPacket {
  std::string nick;
};
ZCLASS(REQCheckNickname, PacketParam::IREQPacket, FIELDS(nick))

struct REQHellowWorld : IREQPacket {
  std::string inputValue;
};
ZCLASS(REQHellowWorld, PacketParam::IREQPacket, FIELDS(inputValue))

struct REQDungeonEnter : IREQPacket {
  std::string mapKey;
  int32_t arenaGrade = 0;
};
ZCLASS(REQDungeonEnter, PacketParam::IREQPacket, FIELDS(mapKey, arenaGrade))

struct REQDungeonPersonalResult : IREQPacket {
  std::string country;
  int32_t rank = 0;
};
ZCLASS(REQDungeonPersonalResult, PacketParam::IREQPacket, FIELDS(country, rank))

struct REQDungeonTeamResultWin : IREQPacket {
  std::string country;
  int32_t rank = 0;
};
ZCLASS(REQDungeonTeamResultWin, PacketParam::IREQPacket, FIELDS(country, rank))

struct REQDungeonTeamResultLose : IREQPacket {
  // A loss sends no rank, unlike the win above, yet both replies carry the same three fields.
  std::string country;
};
ZCLASS(REQDungeonTeamResultLose, PacketParam::IREQPacket, FIELDS(country))

struct REQDungeonResultMultiAds : IREQPacket {
  std::string country;
  std::string matchType;
  int32_t rank = 0;
  bool isWin = false;
  std::string receipt;  // the ad-reward token of the watched ad
};
ZCLASS(REQDungeonResultMultiAds, PacketParam::IREQPacket, FIELDS(country, matchType, rank, isWin, receipt))

struct REQRewardAttendance : IREQPacket {
  std::string key;
};
ZCLASS(REQRewardAttendance, PacketParam::IREQPacket, FIELDS(key))

struct REQPurchaseBuilding : IREQPacket {
  std::string townKey;
  std::string buildKey;
};
ZCLASS(REQPurchaseBuilding, PacketParam::IREQPacket, FIELDS(townKey, buildKey))

struct REQRewardLevelUp : IREQPacket {
  int32_t levelUpCount = 0;
};
ZCLASS(REQRewardLevelUp, PacketParam::IREQPacket, FIELDS(levelUpCount))

struct REQAddCurrency : IREQPacket {
  std::string currency;
  int32_t value = 0;
};
ZCLASS(REQAddCurrency, PacketParam::IREQPacket, FIELDS(currency, value))

struct REQPurchaseShopItem : IREQPacket {
  // The key of the shop table's row, not the store's product id: PurchaseManager::GrantUnclaimed
  // starts from a product id and first looks up the row that sells it.
  std::string key;
  std::string receipt;  // the store receipt or ad-reward token; empty for gold
};
ZCLASS(REQPurchaseShopItem, PacketParam::IREQPacket, FIELDS(key, receipt))

struct REQUpgradeUnit : IREQPacket {
  std::string unitKey;
  int32_t endLv = 0;
};
ZCLASS(REQUpgradeUnit, PacketParam::IREQPacket, FIELDS(unitKey, endLv))

// --- replies (gold and trophy are balances after the operation) ---------------

struct RESServerState : IRESPacket {
  UserData::NetworkServerState state;
};
ZCLASS(RESServerState, PacketParam::IRESPacket, FIELDS(state))

struct RESInitUserData : IRESPacket {
  // Named mainData here but main in the other replies that hold a UserMain. As the names are the
  // JSON keys, the two cannot be made alike on one side alone.
  UserData::UserMain mainData;
  std::string nick;
};
ZCLASS(RESInitUserData, PacketParam::IRESPacket, FIELDS(mainData, nick))

struct RESGetUserMainData : IRESPacket {
  UserData::UserMain main;
  // A balance replaces the stored amount and is not added to it: with 500 gold held and 120 spent,
  // the reply says 380, and adding that would give 880. The default is 0, so copying it from a
  // reply that left the key out would empty the player's gold.
  int32_t gold = 0;
  int32_t trophy = 0;
};
ZCLASS(RESGetUserMainData, PacketParam::IRESPacket, FIELDS(main, gold, trophy))

struct RESCheckNickname : IRESPacket {
  std::string nick;
};
ZCLASS(RESCheckNickname, PacketParam::IRESPacket, FIELDS(nick))

struct RESChangeNickNameComplete : IRESPacket {
  int32_t gold = 0;
};
ZCLASS(RESChangeNickNameComplete, PacketParam::IRESPacket, FIELDS(gold))

struct RESHellowWorld : IRESPacket {
  std::string messageValue;
};
ZCLASS(RESHellowWorld, PacketParam::IRESPacket, FIELDS(messageValue))

struct RESDungeonEnter : IRESPacket {
  int32_t gold = 0;
};
ZCLASS(RESDungeonEnter, PacketParam::IRESPacket, FIELDS(gold))

struct RESDungeonPersonalResult : IRESPacket {
  UserData::UserMain main;
  int32_t gold = 0;
  int32_t trophy = 0;
};
ZCLASS(RESDungeonPersonalResult, PacketParam::IRESPacket, FIELDS(main, gold, trophy))

struct RESDungeonTeamResultWin : IRESPacket {
  UserData::UserMain main;
  int32_t gold = 0;
  int32_t trophy = 0;
};
ZCLASS(RESDungeonTeamResultWin, PacketParam::IRESPacket, FIELDS(main, gold, trophy))

struct RESDungeonTeamResultLose : IRESPacket {
  UserData::UserMain main;
  int32_t gold = 0;
  int32_t trophy = 0;
};
ZCLASS(RESDungeonTeamResultLose, PacketParam::IRESPacket, FIELDS(main, gold, trophy))

struct RESDungeonResultMultiAds : IRESPacket {
  UserData::UserMain main;
  int32_t gold = 0;
  int32_t trophy = 0;
};
ZCLASS(RESDungeonResultMultiAds, PacketParam::IRESPacket, FIELDS(main, gold, trophy))

struct RESReward : IRESPacket {
  RewardData reward;
};
ZCLASS(RESReward, PacketParam::IRESPacket, FIELDS(reward))

struct RESRewardAttendance : RESReward {};
// There is no FIELDS part because the record adds nothing: reward comes from RESReward, and ret
// from that type's own base.
ZCLASS(RESRewardAttendance, PacketParam::RESReward)

struct RESPurchaseBuilding : IRESPacket {
  UserData::UserMain main;
  int32_t gold = 0;
  int32_t rewardGold = 0;
  int32_t trophy = 0;
  int32_t levelUpCount = 0;
};
ZCLASS(RESPurchaseBuilding, PacketParam::IRESPacket, FIELDS(main, gold, rewardGold, trophy, levelUpCount))

struct RESRewardLevelUp : IRESPacket {
  int32_t gold = 0;
};
ZCLASS(RESRewardLevelUp, PacketParam::IRESPacket, FIELDS(gold))

struct RESAddCurrency : IRESPacket {
  std::string currency;
  int32_t balance = 0;
};
ZCLASS(RESAddCurrency, PacketParam::IRESPacket, FIELDS(currency, balance))

// gold and trophy: the backend's balances after a grant or a used proof.
struct RESPurchaseShopItem : IRESPacket {
  std::vector<RewardData> rewards;
  int32_t gold = 0;
  int32_t trophy = 0;
};
ZCLASS(RESPurchaseShopItem, PacketParam::IRESPacket, FIELDS(rewards, gold, trophy))

struct RESUpgradeUnit : IRESPacket {
  UserData::UserUnit unit;
  int32_t gold = 0;
};
ZCLASS(RESUpgradeUnit, PacketParam::IRESPacket, FIELDS(unit, gold))

}  // namespace PacketParam
