#pragma once
// CellData: one leaderboard row as the lists show it: the 1-based rank, the
// country, the name, the score and the level. PlayerCellData is a player's
// row (with an avatar address nothing loads), LocalCellData a country's.
#include <cstdint>
#include <string>

#include "platform/backend/CountryCode.h"

class CellData {
 public:
  virtual ~CellData() = default;

  int32_t rank = 0;
  platform::CountryCode countryCode{};
  std::string name;
  int32_t score = 0;
  int32_t level = 0;

  bool IsValid() const { return !name.empty(); }
};

class PlayerCellData : public CellData {
 public:
  std::string avataUrl;
};

class LocalCellData : public CellData {};
