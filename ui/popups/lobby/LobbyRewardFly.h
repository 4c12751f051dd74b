#pragma once
// LobbyRewardFly: the reward flies of the lobby's popups, from a start point
// to the lobby main view's gold anchor: one icon per unit of the amount (at
// most 10 parts), 0.1 s apart; the first arrival tells the lobby counters
// ("OnRefreshGoods" with the reward type), every arrival plays "SND_SFX_UI_9".
// The lobby main view hands its anchor over (goldAnchor); without one the
// flies land on an object named "offsetGold" under the lobby's UI root, or on
// the start point when there is none.
#include "framework/singletons/Singleton.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "tables/TableEnums.h"

class LobbyRewardFly : public Zindle::Singleton<LobbyRewardFly> {
 public:
  static constexpr int kDivisions = 10;
  static constexpr float kDelay = 0.1f;

  platform::Ref<platform::Transform> goldAnchor;

  // The anchor's world position, else `fallback`.
  static platform::Vector3 GoldAnchorPosition(const platform::Vector3& fallback);
  // `amount` is truncated to whole icons.
  static void FlyToGold(Zindle::Table::RewardType rewardType, const platform::Vector3& start, float amount);
};
