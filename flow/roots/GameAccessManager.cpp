#include "flow/roots/GameAccessManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "racers/hooks/UnitHooks.h"

namespace {

template <class TRoot>
GameBaseRoot* AccessFindRoot() {
  return platform::FindObjectOfType<TRoot>();
}

// The racers ask for the course root through their hook; installed once, when
// the first manager is made, it answers each world's manager, or the racers'
// own per-world root where no manager lives.
void AccessInstallCourseHook() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  UnitHooks::Course() = []() -> IDungeonCourse* {
    if (platform::World::CurrentOrNull() == nullptr) return nullptr;
    if (!GameAccessManager::IsValid()) return BaseSection::Current();
    return GameAccessManager::Section();
  };
}

}  // namespace

void GameAccessManager::OnCreate() {
  MonoSingletonDontDestory::OnCreate();
  AccessInstallCourseHook();
}

void GameAccessManager::OnChangeScene(SceneType sceneType) {
  switch (sceneType) {
    case SceneType::Tutorial: gameRoot = AccessFindRoot<GameRootTutorial>(); break;
    case SceneType::Lobby: gameRoot = AccessFindRoot<GameRootLobby>(); break;
    case SceneType::PvP: gameRoot = AccessFindRoot<GameRootPvP>(); break;
    default: break;  // Title and Arena have no game root
  }
}

BaseSection* GameAccessManager::Section() {
  GameAccessManager* manager = Instance();
  GameBaseRoot* root = manager ? manager->gameRoot.get() : nullptr;
  return root ? root->Section() : nullptr;
}

DungeonSection* GameAccessManager::GetDungeonSection() { return dynamic_cast<DungeonSection*>(Section()); }

void GameAccessManager::SetSection(BaseSection* section) {
  GameAccessManager* manager = Instance();
  if (GameBaseRoot* root = manager ? manager->gameRoot.get() : nullptr) root->SetSection(section);
}
