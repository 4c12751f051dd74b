#pragma once
// The records of the game's server-side functions as the backend reads and
// writes them: each request and reply by its JSON names, and the stored
// objects "Main", "Unit" and "Attendance" in the form the client saves and
// imports them. Only the fields the functions use are declared; a stored
// object keeps nothing else.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Class.h"

namespace GameServer {

// Reply codes (the `ret` of every reply).
enum class PacketResult : int32_t {
  Success = 0,
  Failure = 1,
  FailArgument = 2,
  FailLackOfGold = 10000,
  FailPurchased = 10001,
  FailNickEmpty = 10100,
  FailNickUnsable = 10101,
  FailNickSpace = 10102,
  FailNickSpecialCharacter = 10103,
  FailNickLength = 10104,
};

inline constexpr const char* kCurrencyGold = "GO";
inline constexpr const char* kCurrencyTrophy = "TP";

// ---- stored objects --------------------------------------------------------

struct DateTicks {
  int64_t Ticks = 0;
};
ZCLASS(DateTicks, FIELDS(Ticks))

struct MainRecord {
  int32_t level = 0;
  int32_t exp = 0;
  int32_t gold = 0;
  int32_t trophy = 0;
  DateTicks localTimeOffset;  // a span: the device's UTC offset when the account began
  int64_t startTime = 0;      // Unix milliseconds
  int32_t passDay = 0;
  bool cNick = false;
};
ZCLASS(MainRecord, FIELDS(level, exp, gold, trophy, localTimeOffset, startTime, passDay, cNick))

struct UnitEntry {
  std::string key;
  int32_t lv = 0;
};
ZCLASS(UnitEntry, FIELDS(key, lv))

struct UnitRecord {
  std::vector<UnitEntry> units;
};
ZCLASS(UnitRecord, FIELDS(units))

struct AttendanceEntry {
  std::string key;
  bool isRewarded = false;
};
ZCLASS(AttendanceEntry, FIELDS(key, isRewarded))

struct AttendanceRecord {
  int32_t curIndex = 0;
  std::vector<AttendanceEntry> datas;
};
ZCLASS(AttendanceRecord, FIELDS(curIndex, datas))

struct Reward {
  int32_t type = 0;  // RewardType
  std::string itemKey;
  float amount = 0;
};
ZCLASS(Reward, FIELDS(type, itemKey, amount))

struct ServerStateRecord {
  bool close = false;
  int64_t scTime = 0;  // Unix milliseconds
  int64_t ecTime = 0;
  std::string aosV;
  std::string iosV;
};
ZCLASS(ServerStateRecord, FIELDS(close, scTime, ecTime, aosV, iosV))

// ---- requests --------------------------------------------------------------

struct REQGetUserMainData {
  std::string playfabId;
};
ZCLASS(REQGetUserMainData, FIELDS(playfabId))

struct REQCheckNickname {
  std::string nick;
};
ZCLASS(REQCheckNickname, FIELDS(nick))

struct REQHellowWorld {
  std::string inputValue;
};
ZCLASS(REQHellowWorld, FIELDS(inputValue))

struct REQDungeonEnter {
  std::string mapKey;
  int32_t arenaGrade = 0;
};
ZCLASS(REQDungeonEnter, FIELDS(mapKey, arenaGrade))

struct REQDungeonPersonalResult {
  std::string country;
  int32_t rank = 0;
};
ZCLASS(REQDungeonPersonalResult, FIELDS(country, rank))

struct REQDungeonTeamResultWin {
  std::string country;
  int32_t rank = 0;
};
ZCLASS(REQDungeonTeamResultWin, FIELDS(country, rank))

struct REQDungeonTeamResultLose {
  std::string country;
};
ZCLASS(REQDungeonTeamResultLose, FIELDS(country))

struct REQDungeonResultMultiAds {
  std::string country;
  std::string matchType;  // "Personal" or "Team"
  int32_t rank = 0;
  bool isWin = false;
  std::string receipt;  // the ad network's reward token
};
ZCLASS(REQDungeonResultMultiAds, FIELDS(country, matchType, rank, isWin, receipt))

struct REQRewardAttendance {
  std::string key;
};
ZCLASS(REQRewardAttendance, FIELDS(key))

struct REQPurchaseBuilding {
  std::string townKey;
  std::string buildKey;
};
ZCLASS(REQPurchaseBuilding, FIELDS(townKey, buildKey))

struct REQRewardLevelUp {
  int32_t levelUpCount = 0;
};
ZCLASS(REQRewardLevelUp, FIELDS(levelUpCount))

struct REQAddCurrency {
  std::string currency;
  int32_t value = 0;
};
ZCLASS(REQAddCurrency, FIELDS(currency, value))

struct REQPurchaseShopItem {
  std::string key;
  std::string receipt;  // a store receipt or an ad reward token, by the item's price type
};
ZCLASS(REQPurchaseShopItem, FIELDS(key, receipt))

struct REQUpgradeUnit {
  std::string unitKey;
  int32_t endLv = 0;
};
ZCLASS(REQUpgradeUnit, FIELDS(unitKey, endLv))

// ---- replies ---------------------------------------------------------------

struct RESBase {
  int32_t ret = 0;
};
ZCLASS(RESBase, FIELDS(ret))

struct RESServerState {
  int32_t ret = 0;
  ServerStateRecord state;
};
ZCLASS(RESServerState, FIELDS(ret, state))

struct RESInitUserData {
  int32_t ret = 0;
  MainRecord mainData;
  std::string nick;
};
ZCLASS(RESInitUserData, FIELDS(ret, mainData, nick))

// GetUserMainData and the four race results.
struct RESMainGoldTrophy {
  int32_t ret = 0;
  MainRecord main;
  int32_t gold = 0;
  int32_t trophy = 0;
};
ZCLASS(RESMainGoldTrophy, FIELDS(ret, main, gold, trophy))

struct RESCheckNickname {
  int32_t ret = 0;
  std::string nick;
};
ZCLASS(RESCheckNickname, FIELDS(ret, nick))

// ChangeNickNameComplete, DungeonEnter, RewardLevelUp.
struct RESGold {
  int32_t ret = 0;
  int32_t gold = 0;
};
ZCLASS(RESGold, FIELDS(ret, gold))

struct RESHellowWorld {
  int32_t ret = 0;
  std::string messageValue;
};
ZCLASS(RESHellowWorld, FIELDS(ret, messageValue))

struct RESRewardAttendance {
  int32_t ret = 0;
  Reward reward;
};
ZCLASS(RESRewardAttendance, FIELDS(ret, reward))

struct RESAddCurrency {
  int32_t ret = 0;
  std::string currency;
  int32_t balance = 0;
};
ZCLASS(RESAddCurrency, FIELDS(ret, currency, balance))

// gold and trophy: the balances after a grant, and with a proof already used
// (FailPurchased), so a client whose first answer was lost takes them.
struct RESPurchaseShopItem {
  int32_t ret = 0;
  std::vector<Reward> rewards;
  int32_t gold = 0;
  int32_t trophy = 0;
};
ZCLASS(RESPurchaseShopItem, FIELDS(ret, rewards, gold, trophy))

struct RESUpgradeUnit {
  int32_t ret = 0;
  UnitRecord unit;
  int32_t gold = 0;
};
ZCLASS(RESUpgradeUnit, FIELDS(ret, unit, gold))

}  // namespace GameServer
