#pragma once
// What an action's target mask needs beyond its row: the current race's play and match type, from a
// per-world source that the game data layer installs (None / None without one), and the masks of the
// "Ally", "AIAlly" and "Opponent" layers from the world's layer table (a missing layer is -1, bit 31).
#include <functional>

#include "tables/TableEnums.h"

namespace Zindle::Table {

struct ActionRace {
  PlayType playType = PlayType::None;
  MatchType matchType = MatchType::None;
};

struct ActionTargets {
  ActionRace race;
  int maskAlly = 0;
  int maskAIAlly = 0;
  int maskOpponent = 0;
};

class ActionTargetHook {
 public:
  using Source = std::function<ActionRace()>;

  // On the current world; an empty source removes it.
  static void Set(Source source);
  static ActionTargets Current();
  // 1 shifted left by the layer number modulo 32.
  static int MaskOfLayer(int layer);
};

}  // namespace Zindle::Table
