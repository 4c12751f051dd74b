/*
 * Turns a row's target bits into a layer mask by play type and match type; GetTargetMask feeds the
 * current race into the static TargetMask.
 */
#include "tables/TableAction.h"

#include <cstdint>

namespace Zindle::Table {

int TableActionData::GetTargetMask(int myLayer) const {
  return TargetMask(targetMask(), myLayer, ActionTargetHook::Current());
}

int TableActionData::TargetMask(int targetMask, int myLayer, const ActionTargets& targets) {
  // Shifting by a layer outside 0-31 is undefined; no such layer holds units.
  if (myLayer < 0 || myLayer > 31) return 0;
  const bool ally = (targetMask & static_cast<int>(ActionTargetType::Ally)) != 0;
  const bool opponent = (targetMask & static_cast<int>(ActionTargetType::Opponent)) != 0;
  // The shift is unsigned so that layer 31 does not shift into a sign bit.
  const int own = static_cast<int>(uint32_t{1} << myLayer);
  int mask = 0;
  if (targets.race.playType == PlayType::PvE) {
    if (targets.race.matchType == MatchType::Personal) {
      if (ally) mask |= own;
      if (opponent) mask |= targets.maskAlly | targets.maskAIAlly;
    } else if (targets.race.matchType == MatchType::Team) {
      if (ally) mask |= own;
      // Own layer is taken out: with myLayer 8, maskAlly 0x300 and maskOpponent 0xC00, own is
      // 0x100 and Opponent alone gives 0xE00.
      if (opponent) mask |= (targets.maskAlly | targets.maskOpponent) & ~own;
    }
  } else {
    if (ally) mask |= targets.maskAlly;
    if (opponent) mask |= targets.maskOpponent;
  }
  return mask;
}

}  // namespace Zindle::Table
