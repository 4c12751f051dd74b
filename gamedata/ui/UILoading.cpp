/*
 * Shows and hides the loading overlay and schedules its automatic hide. Starting and stopping that
 * task use the same scheduler and tag, which is how a later call finds and cancels it.
 */
#include "gamedata/ui/UILoading.h"

#include <utility>

#include "framework/states/UIStateManager.h"
#include "platform/core/World.h"
#include "platform/tasks/Timing.h"

namespace {

// The owner's own world comes first; the current world serves only an owner that has none.
platform::Timing& LoadingTiming(const platform::Object& owner) {
  return platform::Timing::Of(owner.world() ? *owner.world() : platform::World::Current());
}

}  // namespace

std::string UILoading::TimerTag() const { return std::to_string(GetInstanceID()); }

void UILoading::Show(float maxLoading, HideCallback hideCallback) {
  isDisplay = true;
  if (platform::GameObject* frame = GoFrame.get()) frame->SetActive(true);
  // Without this, a hide scheduled by an earlier Show could close the new one too soon.
  StopTimer();
  Zindle::UIStateManager::Send("SetLockClosePopup", true);
  OnHide = std::move(hideCallback);
  // 0 waits for ever; below 0 no timer is started at all.
  if (maxLoading > 0) StartTimer(maxLoading);
}

void UILoading::Hide() {
  Zindle::UIStateManager::Send("SetLockClosePopup", false);
  // The callback is taken out before it runs, so calling Hide from inside it does not run it
  // again. IsDisplay still returns true during the callback.
  HideCallback callback = std::move(OnHide);
  OnHide = nullptr;
  if (callback) callback();
  isDisplay = false;
  if (platform::GameObject* frame = GoFrame.get()) frame->SetActive(false);
  StopTimer();
}

void UILoading::DelayHide(float sec) {
  StopTimer();
  StartTimer(sec);
}

void UILoading::StopTimer() { LoadingTiming(*this).KillByTag(TimerTag()); }

void UILoading::StartTimer(float seconds) {
  LoadingTiming(*this).CallDelayed(seconds, this, &UILoading::Hide, platform::Segment::RealtimeUpdate, TimerTag());
}
