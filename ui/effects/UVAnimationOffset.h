#pragma once
// UVAnimationOffset: scrolls a renderer's texture: after each frame's late
// update the offset of "_MainTex_ST" (z, w) moves by the speeds times the
// unscaled frame time, so it scrolls on at time scale 0; an offset past 1 or
// -1 starts again at 0. The tiling (x, y) is set to 1 at creation and kept.
// Uses its own renderer when none is set.
#include "framework/singletons/ZindleBehaviour.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/render/Renderer.h"

class UVAnimationOffset : public Zindle::ZindleBehaviour {
 public:
  static constexpr const char* kProperty = "_MainTex_ST";

  float speedX = 0;
  float speedY = 0;
  platform::Ref<platform::Renderer> renderer;

  const platform::MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

 protected:
  void OnCreate() override;
  void LateUpdate() override;

 private:
  platform::MaterialPropertyBlock propertyBlock_;
  int property_ = 0;
};
ZCLASS(UVAnimationOffset, Zindle::ZindleBehaviour, FIELDS(speedX, speedY, renderer))
