#pragma once
// The ears of the current world: sounds are heard while a listener is active
// and enabled on some object. pause and volume are world-wide, whichever
// listener (if any) exists: a paused listener holds every voice where it is.
#include "platform/core/Class.h"
#include "platform/core/Component.h"

namespace platform {

class AudioListener : public Behaviour {
 public:
  static bool pause();
  static void SetPause(bool paused);
  static float volume();
  static void SetVolume(float volume);

  void OnEnable() override;

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(AudioListener, Component)

}  // namespace platform
