/*
 * Copies the main record's counters and later compares levels: a copied level 4 against a current
 * 6 gives 2.
 */
#include "gamedata/records/GameCach.h"

#include "gamedata/Data.h"

namespace UserData {

void GameCach::Import(const UserMain& main) {
  gold = main.gold;
  trophy = main.trophy;
  level = main.level;
  exp = main.exp;
}

int32_t GameCach::GetDifferenceLevel() const {
  const UserMain* main = Data::User::Main();
  return main ? main->level - level : 0;
}

}  // namespace UserData
