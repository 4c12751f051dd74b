/*
 * Plays one toast on a pooled line: OnShow resets what an earlier use left behind, starts the rise
 * and the fade, and books the OnLeave call that despawns the line. Since instances are re-used,
 * the tweens and the delayed task must each be renewed or cancelled on every show.
 */
#include "gamedata/ui/UIToastText.h"

#include "gamedata/pools/PoolManager.h"
#include "gamedata/sound/SoundManager.h"
#include "platform/core/World.h"
#include "platform/tasks/Timing.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UITweens.h"

void UIToastText::OnShow(const ToastParam& param) {
  SoundManager::Instance()->OnPlay(kSound);
  if (platform::Text* text = TextDescription.get()) {
    text->SetText(param.text);
    text->SetFontSize(param.fontSize);
  }
  platform::RectTransform* rect = rectTransform.get();
  if (rect != nullptr) {
    rect->SetAnchorMin(param.anchorMin);
    rect->SetAnchorMax(param.anchorMax);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetLocalPosition(param.localPosition);
    rect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, 1500);
    rect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, 100);
  }
  platform::CanvasGroup* group = CanvasGroup.get();
  if (group != nullptr) {
    // A fade left from an earlier use would pull the alpha down again after the reset to 1.
    platform::Tweens::Kill(group);
    group->SetAlpha(1);
  }

  // The line's routine: rise, fade, and back to the pool.
  platform::Transform* moved = transform();
  // Read after the layout above, so the rise starts from the new place: from y = 100 it ends at y
  // = 130.
  const platform::Vector3 from = moved->localPosition();
  const platform::Vector3 to = from + platform::Vector3{0, kRise, 0};
  if (!moveTweener.IsActive()) {
    moveTweener = platform::TweenLocalMove(moved, to, kRiseDuration)
                      .SetEase(platform::Ease::OutCubic)
                      .SetUnscaled()
                      .SetAutoKill(false);
  } else {
    moveTweener.ChangeValues(from, to).Restart();
  }
  if (group != nullptr) platform::TweenFade(group, 0, kFadeDuration).SetDelay(kFadeDelay).SetUnscaled();
  // On the scheduler's per-frame segment (scaled time), bound to the line, so
  // it runs while the line is inactive too and dies with it.
  platform::Timing& timing = platform::Timing::Of(*world());
  // A removal still pending from an earlier show would despawn the line too early.
  timing.KillBoundTo(this);
  timing.CallDelayed(kLifetime, this, &UIToastText::OnLeave);
}

void UIToastText::OnLeave() {
  if (Zindle::Pool* pool = PoolManager::UIPool()) pool->Despawn(this);
}

void UIToastText::OnRelease() {
  // With auto-kill off, the finished tween stays until it is killed here.
  moveTweener.Kill();
  ZindleBehaviour::OnRelease();
}
