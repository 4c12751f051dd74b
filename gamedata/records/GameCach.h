#pragma once
// GameCach: the player's gold, trophies, level and experience as they were
// when a race started (or the records arrived at login); the screens show the
// gains against it and write it while they count them up. Never saved.
#include <cstdint>

namespace UserData {

class UserMain;

class GameCach {
 public:
  int32_t gold = 0;
  int32_t trophy = 0;
  int32_t level = 0;
  int32_t exp = 0;

  void Import(const UserMain& main);
  // Levels gained since the snapshot: the main record's level minus this one's
  // (0 without a data root).
  int32_t GetDifferenceLevel() const;
};

}  // namespace UserData
