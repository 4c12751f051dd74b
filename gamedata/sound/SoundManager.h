#pragma once
// SoundManager: plays the sound table's keys on three audio sources of its
// own object: music (BGM), one effect at a time (SFX, a new one stops the
// last) and overlapping one-shots; it applies the option record's music and
// effect switches and restarts the music when the audio device changes. Made
// on demand and kept across scene loads; made before the data root exists, it
// makes and initialises the root. Initialize installs it as the framework's
// sound entry point and as the player of the game's button sounds.
// A music key whose clip the music source already holds is not restarted;
// with effects switched off, effect and one-shot keys play nothing. Keys
// played by key alone loop (an SFX row loops until stopped or replaced).
#include <map>
#include <string>
#include <vector>

#include "framework/singletons/MonoSingletonWithCreateDontDestory.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/ObjectReference.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Class.h"
#include "platform/tasks/EngineRoutines.h"
#include "platform/tasks/Routine.h"

namespace Zindle::Table {
class TableSoundData;
}

class SoundManager : public Zindle::MonoSingletonWithCreateDontDestory<SoundManager> {
 public:
  platform::Ref<platform::AudioSource> audioSourceBGM;
  platform::Ref<platform::AudioSource> audioSourceSFX;
  platform::Ref<platform::AudioSource> audioSourceOneShot;
  // Kept for a per-key cap of one-shots; no cap is in force.
  std::map<std::string, int> SoundPlayOnShotDic;
  // One-shots started whose clip has not yet run its length.
  int playOneShotCount = 0;
  int SFXPlayLimitCount = 20;

  // The option record's switches onto the sources; the one-shot count restarts.
  void Initialize();

  void OnPlay(const std::string& key, float delay, bool loop);
  void OnPlay(const std::string& key) { OnPlay(key, 0, true); }
  void OnPlay(const std::string& key, float delay) { OnPlay(key, delay, true); }
  // One key drawn uniformly; nothing for none.
  void OnPlay(const std::vector<std::string>& keys);
  // With no condition, or one that holds.
  void OnPlay(const std::string& key, const std::function<bool()>& condition);

  // Music drawn from the keys, one clip after another, until a drawn key gives
  // no clip. A new rotation replaces a running one.
  void OnBGMRandomPlay(const std::vector<std::string>& keys);

  void OnStopBGM();
  void OnStopSFX();
  void OnStopSFX(float duration);
  void OnStop() {}
  // The music fades to volume 0 and plays on silently.
  void OnBGMFadeOut(float duration);

  void SetBGMMute(bool flag);
  void SetSFXMute(bool flag);
  void SetSoundMute(bool flag);
  // The switches again, the listener unpaused at volume 1.
  void UpdateSoundMute();
  // One-shots take the opposite of the music's mute, then the music's mute
  // flips; the new music mute.
  bool OnToggleSound();
  bool IsBGMMute() const;
  bool IsSoundEffectMute() const;
  bool IsMute() const { return false; }
  void SetBGMVolume(float volume);
  void SetSoundVolume(float volume);
  void SetBGMPitch(float value);
  std::string GetBGMName() const;

  void OnAudioConfigurationChanged(bool deviceWasChanged);

 protected:
  void OnCreate() override;
  void OnRelease() override;

 private:
  void PlayOneShot(const Zindle::Table::TableSoundData& row, float delay);
  static void PlayOn(platform::AudioSource& source, platform::AudioClip& clip, float volume, bool loop, float delay);
  static platform::Routine BGMRandomRotation(SoundManager* self, std::vector<std::string> keys);
  static bool OptionBGM();
  static bool OptionSFX();

  int configurationHandler_ = 0;
  platform::RoutineHandle randomBGM_;
};
ZCLASS(SoundManager, Zindle::ZindleBehaviour)
