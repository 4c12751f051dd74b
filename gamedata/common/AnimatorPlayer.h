#pragma once
// AnimatorPlayer: plays a state of its animator and runs a callback once when
// the played clip ends, told by the clip's "CallAnim_End" event (so it sits on
// the animator's object). A new play replaces the kept callback without
// running it. The end first stops the scheduler's tasks bound to this object.
// Plays start the state from its beginning, also the state already playing,
// so that a state that ended can be played and heard ending again.
#include <functional>
#include <string>

#include "framework/singletons/ZindleBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/OwnerBound.h"

class AnimatorPlayer : public Zindle::ZindleBehaviour {
 public:
  using Callback = platform::OwnerBound<void()>;

  platform::Ref<platform::Animator> animator;
  std::string animationStateName;  // the state OnPlay(callback) plays

  void OnPlay(const std::string& stateName, Callback callback);
  // animationStateName, or the state layer 0 is in when it is empty.
  void OnPlay(Callback callback);
  void OnStop();
  bool IsLoop() const;
  void CallAnim_End();

  bool HasEndCallback() const { return static_cast<bool>(endCallback); }

 private:
  ZCLASS_FRIEND;
  Callback endCallback;
};
ZCLASS(AnimatorPlayer, Zindle::ZindleBehaviour, FIELDS(animator, animationStateName), METHODS(CallAnim_End))
