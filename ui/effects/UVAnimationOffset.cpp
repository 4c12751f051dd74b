/*
 * The property block itself stores the running offset: each late update reads the vector back,
 * advances z and w and applies the block again.
 */
#include "ui/effects/UVAnimationOffset.h"

#include "platform/core/Time.h"

namespace {

// The overshoot is dropped: 1.02 becomes 0, not 0.02, while exactly 1 stays.
float UVOffsetWrap(float offset) { return offset > 1 || offset < -1 ? 0.0f : offset; }

}  // namespace

void UVAnimationOffset::OnCreate() {
  ZindleBehaviour::OnCreate();
  if (!renderer) renderer = GetComponent<platform::Renderer>();
  property_ = platform::Shader::PropertyToID(kProperty);
  // LateUpdate reads this vector back, so it must be set first.
  propertyBlock_.SetVector(property_, platform::Vector4{1, 1, 1, 1});
  if (platform::Renderer* r = renderer.get()) r->SetPropertyBlock(propertyBlock_);
}

void UVAnimationOffset::LateUpdate() {
  platform::Vector4 st = propertyBlock_.GetVector(property_);
  const float dt = platform::Time::unscaledDeltaTime();
  st.z = UVOffsetWrap(st.z + speedX * dt);
  st.w = UVOffsetWrap(st.w + speedY * dt);
  propertyBlock_.SetVector(property_, st);
  if (platform::Renderer* r = renderer.get()) r->SetPropertyBlock(propertyBlock_);
}
