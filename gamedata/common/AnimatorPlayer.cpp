/*
 * Starts animator states and holds one end callback until the clip's event calls CallAnim_End.
 */
#include "gamedata/common/AnimatorPlayer.h"

#include <utility>

#include "platform/core/World.h"
#include "platform/tasks/Timing.h"

void AnimatorPlayer::OnPlay(const std::string& stateName, Callback callback) {
  // Stored before the animator is checked, so it is kept even when nothing can play.
  endCallback = std::move(callback);
  if (platform::Animator* a = animator.get()) a->Play(stateName, 0, 0.0f);
}

void AnimatorPlayer::OnPlay(Callback callback) {
  endCallback = std::move(callback);
  platform::Animator* a = animator.get();
  if (a == nullptr) return;
  if (!animationStateName.empty()) {
    a->Play(animationStateName, 0, 0.0f);
  } else {
    a->Play(a->GetCurrentAnimatorStateInfo(0).shortNameHash, 0, 0.0f);
  }
}

void AnimatorPlayer::OnStop() {
  if (platform::Animator* a = animator.get()) a->StopPlayback();
}

bool AnimatorPlayer::IsLoop() const {
  const platform::Animator* a = animator.get();
  return a != nullptr && a->GetCurrentAnimatorStateInfo(0).loop;
}

void AnimatorPlayer::CallAnim_End() {
  // Stopping the tasks first spares those that the callback itself starts on this object.
  platform::Timing::Of(world() ? *world() : platform::World::Current()).KillBoundTo(gameObject());
  // Taken out first: the callback may play again and keep a new one.
  Callback callback = std::move(endCallback);
  // A moved-from callback need not be empty; clearing it keeps HasEndCallback truthful and a
  // repeated end event silent.
  endCallback = nullptr;
  if (callback) callback();
}
