#pragma once
// The sound demo: buttons that play and stop the sample music ("Sound_101001")
// and effect ("Sound_101002", also after a second), toggle the two mutes and
// switch the mixer snapshots; sliders that set the master, music and effect
// volumes. A muted track's image is grey, an audible one white; the sliders
// show the stored volumes.
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace Zindle::Demo {

class SoundDemo : public platform::Component {
 public:
  static constexpr const char* BGM_ID = "Sound_101001";
  static constexpr const char* SFX_ID = "Sound_101002";
  static constexpr float kSfxDelay = 1.0f;

  platform::Ref<platform::Image> imgMuteBgm;
  platform::Ref<platform::Image> imgMuteSfx;
  platform::Ref<platform::Slider> sliderMaster;
  platform::Ref<platform::Slider> sliderVolumeBgm;
  platform::Ref<platform::Slider> sliderVolumeSfx;

  void Start() override;
  void Refresh();

  void OnClickPlayBgm();
  void OnClickStopBgm();
  void OnClickPlaySfx();
  void OnClickPlaySfxDelay();
  void OnClickMuteBgm();
  void OnClickMuteSfx();
  void OnClickSnapshotPaused();
  void OnClickSnapshotUnpaused();
  void OnChangeMasterVolume(float volume);
  void OnChangeBgmVolume(float volume);
  void OnChangeSfxVolume(float volume);
};
ZCLASS(SoundDemo, platform::Component, FIELDS(imgMuteBgm, imgMuteSfx, sliderMaster, sliderVolumeBgm, sliderVolumeSfx),
       METHODS(OnClickPlayBgm, OnClickStopBgm, OnClickPlaySfx, OnClickPlaySfxDelay, OnClickMuteBgm, OnClickMuteSfx,
               OnClickSnapshotPaused, OnClickSnapshotUnpaused, OnChangeMasterVolume, OnChangeBgmVolume,
               OnChangeSfxVolume))

}  // namespace Zindle::Demo
