#include "gamedata/camera/WallAlphaRenderer.h"

#include "platform/tween/Tweens.h"

WallAlphaRenderer::WallAlphaRenderer() : shaderPropertyColor(platform::Shader::PropertyToID("_Color")) {}

void WallAlphaRenderer::OnCreate() {
  ZindleBehaviour::OnCreate();
  EnsureBlock();
}

void WallAlphaRenderer::EnsureBlock() {
  // A wall put together in code gets its renderer after creation: the block
  // waits for it.
  platform::Renderer* r = renderer.get();
  if (hasBlock_ || r == nullptr) return;
  hasBlock_ = true;
  materialPropertyBlock.SetColor(shaderPropertyColor, r->material()->color());
  Apply();
}

float WallAlphaRenderer::Alpha() const { return materialPropertyBlock.GetColor(shaderPropertyColor).a; }

void WallAlphaRenderer::OnInActive() { FadeTo(0.0f); }

void WallAlphaRenderer::OnActive() { FadeTo(1.0f); }

void WallAlphaRenderer::FadeTo(float alpha) {
  EnsureBlock();
  // Two fades of one block would fight over its colour. The component is the
  // target, so that the fade ends with it.
  platform::Tweens::Kill(this);
  platform::Tweens::To([this] { return Alpha(); },
                       [this](float a) {
                         platform::Color color = materialPropertyBlock.GetColor(shaderPropertyColor);
                         color.a = a;
                         materialPropertyBlock.SetColor(shaderPropertyColor, color);
                         Apply();
                       },
                       alpha, kFadeDuration)
      .SetTarget(this);
}

void WallAlphaRenderer::Apply() {
  if (platform::Renderer* r = renderer.get()) r->SetPropertyBlock(materialPropertyBlock);
}
