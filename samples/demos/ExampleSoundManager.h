#pragma once
// The sample's sound manager, kept across scene loads: every call goes to the
// framework sound player among its children, which reads its entries from the
// example sound table (ExampleSoundDataBinder). Calls before there is a player
// do nothing.
#include <memory>
#include <optional>
#include <string>

#include "framework/singletons/MonoSingletonDontDestory.h"
#include "framework/sound/ISoundData.h"
#include "framework/sound/SoundPlayer.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"

namespace Zindle::Demo {

// Sound entries from the example sound table; none for an unknown key.
class ExampleSoundDataBinder : public ISoundData {
 public:
  std::optional<BaseSoundBindData> GetData(const std::string& key) override;
};

class ExampleSoundManager : public MonoSingletonDontDestory<ExampleSoundManager> {
 public:
  static constexpr const char* SNAPSHOT_UNPAUSED = "Unpaused";
  static constexpr const char* SNAPSHOT_PAUSED = "Paused";

  platform::Ref<SoundPlayer> soundPlayer;

  void Initialize();
  void PlayBgm(const std::string& id);
  void StopBgm();
  void PlaySfx(const std::string& id);
  void PlaySfx(const std::string& id, float delay);
  void PlaySfx(const std::string& id, int overlapMax, float volume, bool doLoop, float delay);
  void ToggleMuteBgm();
  void ToggleMuteSfx();
  void SetMasterVolume(float volume);
  void SetBgmVolume(float volume);
  void SetSfxVolume(float volume);
  void SetSnapShot(const std::string& id);

 protected:
  void OnCreate() override;
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(ExampleSoundManager, ZindleBehaviour)

}  // namespace Zindle::Demo
