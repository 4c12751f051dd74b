/*
 * Forwards each call to the current world's manager, looked up anew every time, so a call reaches
 * only the tweens of the world current at that moment.
 */
#include "platform/tween/Tweens.h"

namespace platform {

Sequence Tweens::CreateSequence() { return Sequence(TweenManager::Current().Create<detail::SequenceCore>()); }

int Tweens::Kill(const void* target, bool complete) { return TweenManager::Current().Kill(target, complete); }

int Tweens::KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }

std::vector<Tween> Tweens::TweensOf(const void* target) { return TweenManager::Current().TweensOf(target); }

bool Tweens::IsTweening(const void* target) { return TweenManager::Current().IsTweening(target); }

}  // namespace platform
