#pragma once
// The backend exchange's vocabulary: packet numbers, which also name the
// server-side functions (the function of 21 is "DungeonPersonalResult"), the
// result codes a function's reply carries in `ret`, and the currency codes.
// 5, 6, 7 and 15 are reserved: nothing sends them and nothing binds them.
#include <cstdint>
#include <string>

#include "platform/core/Enum.h"

// clang-format off
ZENUM(Packet, int32_t,
      Error = 0,
      ServerState = 1,
      Login = 2,
      LoginPlatform = 3,
      LinkPlatform = 4,
      LinkPlatformGoogle = 5,
      LinkPlatformApple = 6,
      LinkPlatformFacebook = 7,
      InitUserData = 8,
      GetPlayerProfile = 9,
      GetObject = 10,
      GetUserMainData = 11,
      UpdateUserTitleDisplayName = 12,
      CheckNickname = 13,
      ChangeNickNameComplete = 14,
      GetUserInventory = 15,
      Helloworld = 16,
      GetLeaderboard = 17,
      GetContryLeaderboard = 18,
      GetLeaderboardAroundPlayer = 19,
      DungeonEnter = 20,
      DungeonPersonalResult = 21,
      DungeonTeamResultWin = 22,
      DungeonTeamResultLose = 23,
      DungeonResultMultiAds = 24,
      RewardAttendance = 25,
      PurchaseBuilding = 26,
      RewardLevelUp = 27,
      AddCurrency = 28,
      PurchaseShopItem = 29,
      UpgradeUnit = 30)

ZENUM(PacketResult, int32_t,
      Success = 0,
      Failure = 1,  // also what the program sets when a function returns nothing
      FailArgument = 2,
      FailLackOfGold = 10000,
      FailPurchased = 10001,
      FailNickEmpty = 10100,
      FailNickUnsable = 10101,
      FailNickSpace = 10102,
      FailNickSpecialCharacter = 10103,
      FailNickLength = 10104)
// clang-format on

// The backend's virtual currencies.
struct Currency {
  static constexpr const char* Gold = "GO";
  static constexpr const char* Trophy = "TP";
};

// The packet's name, which is also its server-side function's; a number
// outside the enumeration reads as its digits.
std::string PacketName(Packet packet);
