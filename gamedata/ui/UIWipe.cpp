/*
 * Runs a wipe as a chain of callbacks: Begin plays the out clip, its end starts a polling routine
 * or a delayed task, either of these calls FaidIn, and the end of the in clip hides the object.
 */
#include "gamedata/ui/UIWipe.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace {

// Runs a stored callback once: it is cleared before it runs.
void UIWipeRunOnce(UIWipe::Callback& stored) {
  // Emptied before the call, so a callback that stores a successor in the same slot does not lose
  // it.
  UIWipe::Callback callback = std::move(stored);
  stored = nullptr;
  if (callback) callback();
}

}  // namespace

void UIWipe::Begin(const std::string& outClip) {
  // An old wait left running would start the in clip in the middle of the new out clip.
  StopWait();
  ++generation_;
  showing_ = true;
  gameObject()->SetActive(true);
  if (AnimatorPlayer* player = animatorPlayer.get()) player->OnPlay(outClip, {this, &UIWipe::OnOutEnd});
}

void UIWipe::StoreFadeWait(Callback callback, WaitPredicate predicate) {
  onWait = std::move(callback);
  waitFunc = std::move(predicate);
  waitDuration = 0;
}

void UIWipe::StoreFadeWait(Callback callback, float duration) {
  onWait = std::move(callback);
  waitFunc = nullptr;
  waitDuration = duration;
}

void UIWipe::OnOutEnd() {
  // If onFadeOut calls Begin, the counter moves on, say from 3 to 4, and this outdated call ends
  // without starting a wait.
  const int generation = generation_;
  UIWipeRunOnce(onFadeOut);
  // onFadeOut may have started the wipe over, or taken it down.
  if (generation != generation_ || !isActiveAndEnabled()) return;
  if (waitFunc) {
    waitRoutine_ = platform::StartRoutine(this, WaitFor(this, waitFunc));
  } else {
    waitTask_ = platform::Timing::Of(*world()).CallDelayed(
        waitDuration, this, [this] { FaidIn(); }, platform::Segment::RealtimeUpdate);
  }
}

platform::Routine UIWipe::WaitFor(UIWipe* self, WaitPredicate predicate) {
  while (!predicate()) co_await platform::WaitRealSeconds{kWaitPoll};
  self->FaidIn();
}

void UIWipe::FaidIn() {
  UIWipeRunOnce(onWait);
  if (AnimatorPlayer* player = animatorPlayer.get()) player->OnPlay(InClip(), {this, &UIWipe::OnInEnd});
}

void UIWipe::OnInEnd() {
  showing_ = false;
  // Hidden before onFadeIn runs, so a wipe started by that callback is not switched off again.
  gameObject()->SetActive(false);
  UIWipeRunOnce(onFadeIn);
}

void UIWipe::StopWait() {
  if (waitRoutine_) platform::StopRoutine(waitRoutine_);
  waitRoutine_ = {};
  if (waitTask_) platform::Timing::Of(*world()).Kill(waitTask_);
  waitTask_ = {};
}
