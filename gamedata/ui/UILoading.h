#pragma once
// UILoading: the blocking loading overlay. Show locks closing popups (the UI
// event "SetLockClosePopup" with true) until Hide, keeps one hide callback
// (a later Show replaces it unrun) and, for a positive maximum, hides itself
// after that many seconds of real time; 0 or below never hides by itself.
// Shows do not nest: one Hide ends them all, running the kept callback once.
// The automatic hide is a real-time scheduler task tagged with the overlay's
// instance id.
#include <string>

#include "framework/singletons/ZindleBehaviour.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/core/OwnerBound.h"

class UILoading : public Zindle::ZindleBehaviour {
 public:
  using HideCallback = platform::OwnerBound<void()>;

  platform::Ref<platform::GameObject> GoFrame;

  void Show(float maxLoading = 0, HideCallback hideCallback = nullptr);
  void Hide();
  // Replaces any automatic hide by one after `sec` seconds of real time.
  void DelayHide(float sec);
  bool IsDisplay() const { return isDisplay; }

  // The tag of the automatic hide.
  std::string TimerTag() const;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  ZCLASS_FRIEND;
  void StopTimer();
  void StartTimer(float seconds);

  HideCallback OnHide;
  bool isDisplay = false;
};
ZCLASS(UILoading, Zindle::ZindleBehaviour, FIELDS(GoFrame))
