/*
 * Counts a number up through one reusable tween, or jumps straight to a lower one.
 */
#include "ui/widgets/UIGoods.h"

#include "platform/tween/Tweens.h"

void UIGoods::OnTween(int start, int goods, std::function<void(int)> callback) {
  // Replaced first, because both the jump and the kept tween report through this member; the
  // tween's step looks it up on each call.
  onStep_ = std::move(callback);
  if (goods < start) {
    tweener_.Pause();
    if (onStep_) onStep_(goods);
    return;
  }
  if (tweener_.IsActive()) {
    tweener_.Pause();
    tweener_.ChangeValues(start, goods);
    tweener_.Play();
    return;
  }
  tweener_ = platform::Tweens::To([start] { return start; },
                                  [this](int value) {
                                    if (onStep_) onStep_(value);
                                  },
                                  goods, kCountDuration)
                 .SetAutoKill(false)
                 .SetTarget(this);
}

void UIGoods::OnRelease() {
  // Killed before the callback goes, as the tween's step captures this widget.
  tweener_.Kill();
  onStep_ = nullptr;
  ZindleBehaviour::OnRelease();
}
