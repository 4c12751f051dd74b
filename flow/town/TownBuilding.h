#pragma once
// The town's buildings: each has a key and its levels; a level shows its
// collection as built (no beacon, full alpha, no fill) or as not yet built
// (beacon, half alpha, full fill phase), plays its "Show" scale effect, and
// the purchase particle with its sound. TownManager keeps them by key.
#include <map>
#include <string>
#include <vector>

#include "framework/singletons/MonoSingletonWithCreateDontDestory.h"
#include "gamedata/common/AnimatorPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

class TownCollection : public platform::Component {
 public:
  int shaderPropertyAlpha = 0;
  int shaderPropertyFillPhase = 0;
  platform::Ref<platform::Animator> animatorRotate;
  platform::Ref<platform::GameObject> goBeacon;
  platform::Ref<platform::Transform> offsetUI;
  std::vector<platform::Ref<platform::Renderer>> renderers;
  platform::MaterialPropertyBlock materialPropertyBlock;

  // Built: beacon hidden, "_Alpha" 1, "_FillPhase" 0; not built: beacon
  // shown, 0.5 and 1.
  void SetBuilt(bool built);

 protected:
  // Without renderers set, every one under animatorRotate, inactive included.
  void Awake() override;

 private:
  void SetFloat(int id, float value);
};
ZCLASS(TownCollection, platform::Component, FIELDS(animatorRotate, goBeacon, offsetUI, renderers))

class TownBuildingLevel {
 public:
  static constexpr const char* kShowState = "Show";
  static constexpr const char* kBuyEffect = "Effect_BuyCollection";
  static constexpr const char* kBuySound = "SND_SFX_UI_7";

  platform::Ref<AnimatorPlayer> animator;
  platform::Ref<TownCollection> collection;

  void OnActive();
  void OnDeactive();
  void OnScaleEffect();
  void OnParticleEffect();
};
ZCLASS(TownBuildingLevel, FIELDS(animator, collection))

class TownBuilding : public platform::Component {
 public:
  std::string key;
  std::vector<TownBuildingLevel> buildLevels;
  bool isHUD = false;  // the player's avatar stands in its trigger
  float enterTime = 0;

  void OnEnter(const std::string& buildKey);
  void OnExit();
  // The first level's collection's.
  platform::Transform* OffsetUI() const;
  platform::GameObject* Beacon() const;

 protected:
  void OnTriggerEnter(platform::Collider* other) override;
  void OnTriggerExit(platform::Collider* other) override;

 private:
  static bool IsAvatar(platform::Collider* other);
};
ZCLASS(TownBuilding, platform::Component, FIELDS(key, buildLevels, isHUD, enterTime))

class TownManager : public Zindle::MonoSingletonWithCreateDontDestory<TownManager> {
 public:
  std::map<std::string, platform::Ref<TownBuilding>> BuildingDic;

  // Under its key when the key is absent.
  void AddBuilding(TownBuilding* building);
  void RemoveBuilding(TownBuilding* building);
  TownBuilding* GetBuilding(const std::string& key) const;
};
ZCLASS(TownManager, Zindle::ZindleBehaviour)
