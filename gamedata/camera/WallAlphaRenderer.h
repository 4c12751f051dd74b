#pragma once
// WallAlphaRenderer: a wall that the camera fades out while it stands between
// the camera and the followed unit. Its renderer's colour goes through a
// property block made when the component is created (from the material's
// colour; for a renderer set later, at the first fade); OnInActive tweens the block's alpha to 0 and OnActive back to
// 1, each over 0.5 s, from wherever the alpha is. A new fade replaces a running one.
#include "framework/singletons/ZindleBehaviour.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/render/Renderer.h"

class WallAlphaRenderer : public Zindle::ZindleBehaviour {
 public:
  static constexpr float kFadeDuration = 0.5f;

  WallAlphaRenderer();

  int shaderPropertyColor = 0;
  platform::Ref<platform::Renderer> renderer;

  void OnInActive();
  void OnActive();

  // The alpha the block carries now.
  float Alpha() const;

 protected:
  void OnCreate() override;

 private:
  void EnsureBlock();
  void FadeTo(float alpha);
  void Apply();

  // Made at creation; empty until then.
  bool hasBlock_ = false;
  platform::MaterialPropertyBlock materialPropertyBlock;
};
ZCLASS(WallAlphaRenderer, Zindle::ZindleBehaviour, FIELDS(renderer))
