#pragma once
// SpriteFader: fades its sprite renderer's alpha from startAlpha to endAlpha
// over fadeTime each time it is enabled; with isLoop back and forth forever
// (in-out sine) after startDelay, otherwise once with the default ease and
// no delay. Enabling and disabling first bring the renderer's running tweens
// to their end. No renderer: nothing.
#include "framework/singletons/ZindleBehaviour.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/render/SpriteRenderer.h"

namespace Zindle {

class SpriteFader : public ZindleBehaviour {
 public:
  bool isLoop = false;
  float startDelay = 0.0f;
  float fadeTime = 1.0f;
  float startAlpha = 0.0f;
  float endAlpha = 1.0f;
  platform::Ref<platform::SpriteRenderer> render;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(SpriteFader, ZindleBehaviour, FIELDS(isLoop, startDelay, fadeTime, startAlpha, endAlpha, render))

struct SpriteFaderEx {
  // Keeps red, green and blue. Null renderer: nothing.
  static void SetAlpha(platform::SpriteRenderer* render, float alpha);
};

}  // namespace Zindle
