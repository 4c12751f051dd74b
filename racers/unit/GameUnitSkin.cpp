/*
 * Applies a unit's visual changes to its skin: shader values go through one shared property block
 * to the renderer, anchor lookups go to the offset group, and animation events pass on to the
 * receiver that was set. OnCreate has to come before the shader setters, because it resolves the
 * property ids they write to. A missing component turns a call into a no-op, a null anchor or a
 * fallback position.
 */
#include "racers/unit/GameUnitSkin.h"

#include "platform/core/GameObject.h"
#include "platform/tasks/Timing.h"

void GameActorAnimationReceiver::OnAnimationEvent(const std::string& parameter) {
  if (receiver) receiver->OnAnimationEvent(parameter);
}

platform::Transform* GameUnitOffsetGroup::GetOffset(Zindle::Table::UnitPointType type) const {
  using Zindle::Table::UnitPointType;
  switch (type) {
    case UnitPointType::UI: return offsetUI.get();
    case UnitPointType::Head: return offsetHead.get();
    case UnitPointType::Shot: return offsetShot.get();
    case UnitPointType::Center: return offsetCenter.get();
    default: return offsetGround.get();
  }
}

platform::Vector3 GameUnitOffsetGroup::GetOffsetPosition(Zindle::Table::UnitPointType type) const {
  platform::Transform* anchor = GetOffset(type);
  return anchor ? anchor->position() : transform()->position();
}

void GameUnitSkin::OnCreate() {
  shaderPropertyAlpha = platform::Shader::PropertyToID("_Alpha");
  shaderPropertyFillPhase = platform::Shader::PropertyToID("_FillPhase");
  // References already assigned are kept; the search fills in only the empty ones and includes
  // inactive children.
  if (!animationRiceiver) animationRiceiver = GetComponentInChildren<GameActorAnimationReceiver>(true);
  if (!offsetGroup) offsetGroup = GetComponentInChildren<GameUnitOffsetGroup>(true);
}

// The block keeps all values together, so writing one property sends the others along unchanged.
// Without a renderer the value is still stored and goes out with the next write that finds one.
void GameUnitSkin::SetFloat(int id, float value) {
  materialPropertyBlock.SetFloat(id, value);
  if (platform::Renderer* r = renderer.get()) r->SetPropertyBlock(materialPropertyBlock);
}

void GameUnitSkin::SetAlpha(float alpha) { SetFloat(shaderPropertyAlpha, alpha); }

// Resets are not merged: flashes on frames 0 and 3 schedule resets for frames 5 and 8.
void GameUnitSkin::SetHitColor(float phase) {
  SetFloat(shaderPropertyFillPhase, phase);
  platform::Timing::Current().CallDelayedFrames(kHitColorFrames, this,
                                                [this] { SetFloat(shaderPropertyFillPhase, 0); });
}

IUnitIndicatorView* GameUnitSkin::Indicator() const { return GetComponentInChildren<IUnitIndicatorView>(true); }

void GameUnitSkin::OnDrawIndicator(float value) {
  if (IUnitIndicatorView* indicator = Indicator()) indicator->OnEnterIndicator(value);
}

void GameUnitSkin::OnHideIndicator() {
  if (IUnitIndicatorView* indicator = Indicator()) indicator->OnExitIndicator();
}

platform::Transform* GameUnitSkin::GetOffset(Zindle::Table::UnitPointType type) const {
  return offsetGroup ? offsetGroup->GetOffset(type) : nullptr;
}

platform::Vector3 GameUnitSkin::GetOffsetPosition(Zindle::Table::UnitPointType type) const {
  return offsetGroup ? offsetGroup->GetOffsetPosition(type) : transform()->position();
}
