#pragma once
// SoundPlayer: the framework's sound component: looping music, effects as
// shared one-shots or tracked sounds under an overlap limit, the Master, Bgm
// and Sfx mixers (dB, snapshots), mutes and volumes in the preference store.
// Entries come from the application's binder; clips and mixers load once.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/singletons/ZindleBehaviour.h"
#include "framework/sound/BaseSoundBindData.h"
#include "framework/sound/ISoundData.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Class.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tasks/Timing.h"

namespace Zindle {

struct SoundPlayerStringEx {
  // One trailing "/" added when there is none, or removed when there is one.
  static std::string AddSlash(const std::string& path);
  static std::string RemoveSlash(const std::string& path);
};

class SoundPlayer : public ZindleBehaviour {
 public:
  static constexpr const char* DEFAULT_MIXER_PATH = "Sound/Mixers";
  static constexpr const char* DEFAULT_CLIP_PATH = "Sound/Clips";
  static constexpr const char* MIXER_MASTER = "Master";
  static constexpr const char* MIXER_BGM = "Bgm";
  static constexpr const char* MIXER_SFX = "Sfx";
  static constexpr const char* MASTER_VOLUME = "MasterVol";
  static constexpr const char* BGM_VOLUME = "BgmVol";
  static constexpr const char* SFX_VOLUME = "SfxVol";
  static constexpr const char* BGM_MUTE_KEY = "Sound_BgmMute";
  static constexpr const char* SFX_MUTE_KEY = "Sound_SfxMute";
  static constexpr const char* MASTER_VOLUME_KEY = "Sound_MasterVolume";
  static constexpr const char* BGM_VOLUME_KEY = "Sound_BgmVolume";
  static constexpr const char* SFX_VOLUME_KEY = "Sound_SfxVolume";

  // One tracked effect sound: its key and its own source on the "Sfx" object.
  class Sound {
   public:
    std::string id;
    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<SoundPlayer> soundPlayer;
  };

  // One mixer and the groups asked of it.
  class MixerInfo {
   public:
    platform::Ref<platform::AudioMixer> mixer;
    std::map<std::string, platform::Ref<platform::AudioMixerGroup>> groups;
    // The one group matching the name; null when none or several match.
    platform::AudioMixerGroup* GetMixerGroup(const std::string& groupName);
  };

  bool useVolumeBooster = false;
  std::string customMixerPath = DEFAULT_MIXER_PATH;
  std::string customClipPath = DEFAULT_CLIP_PATH;
  std::string mixerPath;  // set by Initialize: with one trailing "/"
  std::string clipPath;   // set by Initialize: without

  // Settings, read from the preference store each time. An unset volume reads 0.
  bool muteBgm() const;
  void SetMuteBgm(bool isOn);
  bool muteSfx() const;
  void SetMuteSfx(bool isOn);
  float volumeMaster() const;
  float volumeBgm() const;
  float volumeSfx() const;
  // Store the volume and apply it to its mixer.
  void StoreVolumeMaster(float volume);
  void StoreVolumeBgm(float volume);
  void StoreVolumeSfx(float volume);
  bool audioTransitioned() const { return audioTransitioned_; }

  // The binder is shared with the application.
  virtual void Initialize(std::shared_ptr<ISoundData> iSoundData);

  // Apply a volume (0..1) to its mixer's exposed parameter, without storing;
  // false when the mixer or parameter is missing.
  bool SetVolumeMaster(float volume);
  bool SetVolumeBgm(float volume);
  bool SetVolumeSfx(float volume);
  // 80 v - 80 dB (100 v - 80 with the booster).
  float ConvertToMixerVolume(float volume) const;
  // The parameter in dB as the mixer has it; nullopt when missing.
  std::optional<float> GetVolumeMaster();
  std::optional<float> GetVolumeBgm();
  std::optional<float> GetVolumeSfx();
  void MuteBgm(bool isOn);
  void MuteSfx(bool isOn);

  virtual const BaseSoundBindData* GetData(const std::string& key);
  platform::AudioClip* LoadClip(const std::string& id);
  std::string GetResouceLoadPath(const BaseSoundBindData& data) const;
  MixerInfo* GetMixer(const std::string& mixerName);
  platform::AudioMixerGroup* GetMixerGroup(const std::string& id);

  virtual void PlayOneshot(const std::string& key, float volume);
  virtual void PlayOneshot(const std::string& key);
  virtual void StopOneshot();
  // The started sound, or null: muted, refused by the overlap limit, played
  // as an untracked one-shot, or a key without entry or clip.
  virtual std::shared_ptr<Sound> PlaySfx(const std::string& key, bool doLoop, float delay);
  virtual std::shared_ptr<Sound> PlaySfx(const std::string& key, int overlapMax, float volume, bool doLoop,
                                         float delay);
  virtual void StopLoop(const std::string& soundId);
  virtual void PauseSfxPlay(bool isOn, float duration);
  int PlayingCount(const std::string& key) const;

  virtual bool IsPlayingBgm() const;
  virtual void StopBgm();
  virtual void PlayBgm(const std::string& key);
  virtual void PlayBgmFadeInOut(const std::string& key, float outDuration, float inDuration);
  virtual void FadeBgm(bool isIn, float duration, bool stopAfterOut);
  void FadeBgmCR(bool isIn, float duration, bool stopAfterOut);
  const std::string& playingBgmId() const { return _playingBgmId; }
  platform::AudioSource* bgmSource() const { return _bgm.get(); }
  platform::AudioSource* sfxSource() const { return _sfx.get(); }

  virtual void SetSnapShot(const std::string& snapShotName, float adjustTime);
  void SetAudioSlow(bool isOn, float duration);
  void SetAudioFast(bool isOn, float duration);

  static platform::GameObject* FindChild(platform::GameObject* go, const std::string& name);

  template <class... Args>
  static void LogE(std::string_view text, const Args&... args) {
    Write(platform::LogType::Error, text, args...);
  }
  template <class... Args>
  static void LogI(std::string_view text, const Args&... args) {
    Write(platform::LogType::Log, text, args...);
  }
  template <class... Args>
  static void LogW(std::string_view text, const Args&... args) {
    Write(platform::LogType::Warning, text, args...);
  }

 protected:
  void OnCreate() override;

 private:
  template <class... Args>
  static void Write(platform::LogType type, std::string_view text, const Args&... args) {
    std::string line = "[Zindle SoundPlayer] ";
    if constexpr (sizeof...(Args) == 0) {
      platform::Debug::Write(type, line.append(text));
    } else {
      platform::Debug::LogFormat(type, line.append(text), args...);
    }
  }
  bool SetMixerVolume(const char* mixerName, const char* parameter, float volume);
  std::optional<float> GetMixerVolume(const char* mixerName, const char* parameter);
  void SetMixerSnapshot(const char* mixerName, const std::string& snapshot, float duration);
  void StopSound(const std::shared_ptr<Sound>& sound);

  platform::Ref<platform::GameObject> _sfxGo;
  platform::Ref<platform::GameObject> _bgmGo;
  platform::Ref<platform::AudioClip> _bgmClip;
  platform::Ref<platform::AudioSource> _sfx;
  platform::Ref<platform::AudioSource> _bgm;
  std::map<std::string, platform::Ref<platform::AudioClip>> _audioClips;
  std::map<std::string, MixerInfo> _mixers;
  std::map<std::string, int> _playingCount;
  std::vector<std::shared_ptr<Sound>> _sfxLoopings;
  std::vector<std::shared_ptr<Sound>> _sfxPlaying;
  std::shared_ptr<ISoundData> _iSoundData;
  std::map<std::string, std::optional<BaseSoundBindData>> _soundDatas;
  std::string _playingBgmId;
  bool audioTransitioned_ = false;
};
ZCLASS(SoundPlayer, ZindleBehaviour, FIELDS(useVolumeBooster, customMixerPath, customClipPath))

}  // namespace Zindle
