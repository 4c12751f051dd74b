#pragma once
// UILetterBox: the letter-box bars: Show shows the frame and plays "Show",
// Hide hides the frame.
#include "framework/singletons/ZindleBehaviour.h"
#include "gamedata/common/AnimatorPlayer.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"

class UILetterBox : public Zindle::ZindleBehaviour {
 public:
  static constexpr const char* kShow = "Show";

  platform::Ref<platform::GameObject> goFrame;
  platform::Ref<AnimatorPlayer> animatorPlayer;

  void Show();
  void Hide();

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UILetterBox, Zindle::ZindleBehaviour, FIELDS(goFrame, animatorPlayer))
