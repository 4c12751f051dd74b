/*
 * Starts a fade tween whenever the component is enabled and finishes it when disabled, so a tween
 * started here does not run on while the component is off.
 */
#include "framework/sequences/SpriteFader.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteTweens.h"

namespace Zindle {

void SpriteFader::OnCreate() {
  ZindleBehaviour::OnCreate();
  // A renderer that is already set is kept; otherwise the one on the same object is used.
  if (!render) render = GetComponent<platform::SpriteRenderer>();
}

void SpriteFader::OnEnable() {
  platform::SpriteRenderer* r = render.get();
  if (r == nullptr) return;
  // Comes before SetAlpha, since finishing an old fade writes its end alpha, which would otherwise
  // replace startAlpha.
  platform::Tweens::Kill(r, true);
  SpriteFaderEx::SetAlpha(r, startAlpha);
  auto tween = platform::TweenFade(r, endAlpha, fadeTime);
  if (isLoop) tween.SetEase(platform::Ease::InOutSine).SetLoops(-1, platform::LoopType::Yoyo).SetDelay(startDelay);
}

void SpriteFader::OnDisable() {
  if (platform::SpriteRenderer* r = render.get()) platform::Tweens::Kill(r, true);
}

void SpriteFaderEx::SetAlpha(platform::SpriteRenderer* render, float alpha) {
  if (platform::IsNull(render)) return;
  platform::Color c = render->color();
  c.a = alpha;
  render->SetColor(c);
}

}  // namespace Zindle
