/*
 * Switches building levels between their built and unbuilt looks, notes when a town unit stands at
 * a building, and files buildings by key. A level only forwards to its collection, which writes
 * two shader values through one property block to its renderers. Awake has to run before SetBuilt,
 * because it looks up the shader ids and fills an empty renderer list.
 */
#include "flow/town/TownBuilding.h"

#include "framework/sound/SoundHook.h"
#include "platform/physics/Collider.h"
#include "racers/effects/EffectManager.h"
#include "racers/town/TownUnit.h"

void TownCollection::Awake() {
  shaderPropertyAlpha = platform::Shader::PropertyToID("_Alpha");
  shaderPropertyFillPhase = platform::Shader::PropertyToID("_FillPhase");
  // Renderers set beforehand win; the search under the animator only serves an empty list.
  if (!renderers.empty()) return;
  platform::Animator* rotate = animatorRotate.get();
  if (!rotate) return;
  for (platform::Renderer* r : rotate->GetComponentsInChildren<platform::Renderer>(true)) renderers.emplace_back(r);
}

void TownCollection::SetFloat(int id, float value) {
  // The block is a member and keeps earlier values, so the second SetFloat call in SetBuilt sends
  // alpha along with the fill phase.
  materialPropertyBlock.SetFloat(id, value);
  for (const auto& ref : renderers)
    if (platform::Renderer* r = ref.get()) r->SetPropertyBlock(materialPropertyBlock);
}

void TownCollection::SetBuilt(bool built) {
  if (platform::GameObject* beacon = goBeacon.get()) beacon->SetActive(!built);
  SetFloat(shaderPropertyAlpha, built ? 1.0f : 0.5f);
  SetFloat(shaderPropertyFillPhase, built ? 0.0f : 1.0f);
}

void TownBuildingLevel::OnActive() {
  if (TownCollection* c = collection.get()) c->SetBuilt(true);
}

void TownBuildingLevel::OnDeactive() {
  if (TownCollection* c = collection.get()) c->SetBuilt(false);
}

void TownBuildingLevel::OnScaleEffect() {
  if (AnimatorPlayer* player = animator.get()) player->OnPlay(kShowState, {});
}

void TownBuildingLevel::OnParticleEffect() {
  TownCollection* c = collection.get();
  if (!c) return;
  // A missing effect skips only the particle; the sound still plays. Without a collection there is
  // neither.
  if (BaseEffect* effect = EffectManager::Instance()->ShowEffect<BaseEffect>(kBuyEffect, c->transform()->position()))
    effect->OnPlay();
  Zindle::SoundHook::OnPlay(kBuySound);
}

// The key must be set before AddBuilding and stay the same while registered, since RemoveBuilding
// looks the entry up by it.
void TownBuilding::OnEnter(const std::string& buildKey) { key = buildKey; }

void TownBuilding::OnExit() {
  if (TownManager::IsValid()) TownManager::Instance()->RemoveBuilding(this);
}

platform::Transform* TownBuilding::OffsetUI() const {
  TownCollection* c = buildLevels.empty() ? nullptr : buildLevels.front().collection.get();
  return c ? c->offsetUI.get() : nullptr;
}

platform::GameObject* TownBuilding::Beacon() const {
  TownCollection* c = buildLevels.empty() ? nullptr : buildLevels.front().collection.get();
  return c ? c->goBeacon.get() : nullptr;
}

bool TownBuilding::IsAvatar(platform::Collider* other) {
  // The collider may sit on a child of the unit, so its parents are searched too.
  return other && other->GetComponentInParent<TownUnit>() != nullptr;
}

void TownBuilding::OnTriggerEnter(platform::Collider* other) {
  if (IsAvatar(other)) isHUD = true;
}

void TownBuilding::OnTriggerExit(platform::Collider* other) {
  if (IsAvatar(other)) isHUD = false;
}

void TownManager::AddBuilding(TownBuilding* building) {
  // The first building under a key stays; a later one with the same key is ignored, as is null.
  if (building && !BuildingDic.count(building->key)) BuildingDic[building->key] = building;
}

void TownManager::RemoveBuilding(TownBuilding* building) {
  if (building) BuildingDic.erase(building->key);
}

TownBuilding* TownManager::GetBuilding(const std::string& key) const {
  auto it = BuildingDic.find(key);
  return it == BuildingDic.end() ? nullptr : it->second.get();
}
