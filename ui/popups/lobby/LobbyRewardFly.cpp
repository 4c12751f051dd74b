/*
 * Sends reward icons from a start point to the gold anchor: FlyToGold resolves the target first,
 * then hands the flight and two callbacks to SequenceObjectManager.
 */
#include "ui/popups/lobby/LobbyRewardFly.h"

#include <cmath>
#include <string>

#include "framework/sound/SoundHook.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "tables/TableItemKeys.h"
#include "ui/effects/SequenceObjectManager.h"

namespace {

// Searches depth-first, the node itself before its children, so the first match in child order
// wins. Null when the root is null or no name matches.
platform::Transform* FindNamedBelow(platform::Transform* root, const std::string& name) {
  if (root == nullptr) return nullptr;
  if (root->gameObject()->name() == name) return root;
  for (int i = 0; i < root->childCount(); ++i)
    if (platform::Transform* found = FindNamedBelow(root->GetChild(i), name)) return found;
  return nullptr;
}

}  // namespace

platform::Vector3 LobbyRewardFly::GoldAnchorPosition(const platform::Vector3& fallback) {
  platform::Transform* anchor = Instance()->goldAnchor.get();
  if (anchor == nullptr) {
    UIManager* ui = UIManager::Instance();
    const UIRootLobby* root = ui ? ui->GetRootLobby() : nullptr;
    // The result is not stored in goldAnchor, so the search runs again on each call until an
    // anchor is set.
    if (root != nullptr) anchor = FindNamedBelow(const_cast<UIRootLobby*>(root)->transform(), "offsetGold");
  }
  return anchor ? anchor->position() : fallback;
}

void LobbyRewardFly::FlyToGold(Zindle::Table::RewardType rewardType, const platform::Vector3& start, float amount) {
  // Cuts toward zero: 12.9 gives 12, 0.6 gives 0.
  const float count = std::trunc(amount);
  SequenceObjectManager::Instance()->Show(
      rewardType, start, GoldAnchorPosition(start), count, static_cast<float>(kDivisions), kDelay,
      [rewardType](platform::GameObject*) { Zindle::UIStateManager::Send("OnRefreshGoods", rewardType); },
      [](platform::GameObject*) { Zindle::SoundHook::OnPlay(Zindle::Table::TableItemKeys::SND_SFX_UI_9); });
}
