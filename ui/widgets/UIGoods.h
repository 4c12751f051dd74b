#pragma once
// UIGoods: a counter widget's one int tween, made on the first count and kept
// (auto-kill off) so that later counts re-target it: paused, given the new
// start and end, played again. A fall is never animated: the running count
// stops and the new value is shown at once. Each step hands the shown value to
// the latest count's callback. The tween dies with the widget.
#include <functional>

#include "framework/singletons/ZindleBehaviour.h"
#include "platform/core/Class.h"
#include "platform/tween/Tween.h"

class UIGoods : public Zindle::ZindleBehaviour {
 public:
  static constexpr float kCountDuration = 0.5f;

  // The kept tween; empty before the first rise.
  const platform::Tweener<int>& tweener() const { return tweener_; }

 protected:
  void OnTween(int start, int goods, std::function<void(int)> callback);
  bool ReceivesFrameHooks() const override { return false; }
  void OnRelease() override;

 private:
  platform::Tweener<int> tweener_;
  std::function<void(int)> onStep_;
};
ZCLASS(UIGoods, Zindle::ZindleBehaviour)
