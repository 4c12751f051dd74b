/*
 * Turns a sound key into a table row, and the row's play type into a call on one of three audio
 * sources. OnCreate makes the sources, and Initialize then applies the option switches and
 * installs the two hooks that lead back to OnPlay, so it has to come after OnCreate. Mute state
 * lives on the sources themselves: playing an effect consults the source's mute, not the option
 * record, so a changed option counts once Initialize or UpdateSoundMute has copied it over.
 */
#include "gamedata/sound/SoundManager.h"

#include <utility>

#include "framework/sound/SoundHook.h"
#include "gamedata/Data.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioTweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/tasks/Timing.h"
#include "platform/tween/Tweens.h"
#include "tables/TableAccess.h"
#include "tables/ZindleUserContextClient.h"

namespace {

// Null for an empty key, without a table lookup; OnPlay treats null as nothing to play.
const Zindle::Table::TableSoundData* SoundManagerRow(const std::string& key) {
  if (key.empty()) return nullptr;
  return Zindle::Table::TableAccess::GetTableSoundData(key);
}

}  // namespace

// A missing option record counts as switched off, so music is muted if the switches are applied
// before the record exists.
bool SoundManager::OptionBGM() {
  const UserOption* option = Data::User::Option();
  return option != nullptr && option->isBGM;
}

bool SoundManager::OptionSFX() {
  const UserOption* option = Data::User::Option();
  return option != nullptr && option->isSFX;
}

void SoundManager::OnCreate() {
  MonoSingletonWithCreateDontDestory<SoundManager>::OnCreate();
  // The handler holds a Ref and tests it, so a call arriving after this object is gone does
  // nothing. The returned id is kept for OnRelease to remove it.
  configurationHandler_ = platform::AudioSettings::AddConfigurationChangedHandler(
      [self = platform::Ref<SoundManager>(this)](bool deviceWasChanged) {
        if (self) self->OnAudioConfigurationChanged(deviceWasChanged);
      });
  if (!Data::IsValid()) Data::Instance()->Initialize();
  platform::GameObject* object = gameObject();
  object->AddComponent<platform::AudioListener>();
  // Walks the addresses of the three members so that one body fills them all; play-on-awake is
  // turned off because no clip has been chosen yet.
  for (platform::Ref<platform::AudioSource>* source : {&audioSourceBGM, &audioSourceSFX, &audioSourceOneShot}) {
    platform::AudioSource* added = object->AddComponent<platform::AudioSource>();
    added->SetPlayOnAwake(false);
    *source = added;
  }
}

void SoundManager::OnRelease() {
  platform::AudioSettings::RemoveConfigurationChangedHandler(configurationHandler_);
  MonoSingletonWithCreateDontDestory<SoundManager>::OnRelease();
}

void SoundManager::Initialize() {
  if (auto* bgm = audioSourceBGM.get()) bgm->SetMute(!OptionBGM());
  SetSFXMute(!OptionSFX());
  playOneShotCount = 0;
  platform::Ref<SoundManager> self(this);
  // The key arrives as a view and is copied into a string for OnPlay, whose one-argument form
  // plays it looped and without delay.
  Zindle::SoundHook::Set([self](std::string_view key) {
    if (self) self->OnPlay(std::string(key));
  });
  Zindle::Table::ZindleUserContextClient::SetSoundPlayer([self](const std::string& key) {
    if (self) self->OnPlay(key);
  });
}

void SoundManager::PlayOn(platform::AudioSource& source, platform::AudioClip& clip, float volume, bool loop,
                          float delay) {
  // Loop, clip and volume are set before playback starts; setting the volume also replaces the 0
  // that a finished fade leaves behind.
  source.SetLoop(loop);
  source.SetClip(&clip);
  source.SetVolume(volume);
  if (delay > 0) {
    source.PlayDelayed(delay);
  } else {
    source.Play();
  }
}

void SoundManager::OnPlay(const std::string& key, float delay, bool loop) {
  const Zindle::Table::TableSoundData* row = SoundManagerRow(key);
  if (row == nullptr) return;
  platform::AudioClip* clip = row->clip().get();
  switch (row->playType()) {
    case Zindle::Table::SoundPlayType::PlaySFX: {
      platform::AudioSource* sfx = audioSourceSFX.get();
      if (sfx == nullptr) return;
      // The stop comes before the mute and clip checks, so a key that ends up playing nothing
      // still cuts off the running effect.
      sfx->Stop();
      if (!sfx->mute() && clip != nullptr) PlayOn(*sfx, *clip, row->volum(), loop, delay);
      return;
    }
    case Zindle::Table::SoundPlayType::PlayOneShot: PlayOneShot(*row, delay); return;
    case Zindle::Table::SoundPlayType::BGM: {
      platform::AudioSource* bgm = audioSourceBGM.get();
      if (bgm == nullptr || (bgm->clip() != nullptr && bgm->clip() == clip)) return;
      // A row without a clip therefore silences the current music.
      bgm->Stop();
      if (clip == nullptr) return;
      // A fade still running would take the new music down with it.
      platform::Tweens::Kill(bgm);
      PlayOn(*bgm, *clip, row->volum(), loop, delay);
      return;
    }
  }
}

void SoundManager::PlayOneShot(const Zindle::Table::TableSoundData& row, float delay) {
  platform::AudioSource* oneShot = audioSourceOneShot.get();
  platform::AudioClip* clip = row.clip().get();
  if (oneShot == nullptr || oneShot->mute() || clip == nullptr) return;
  platform::Timing& timing = platform::Timing::Of(*world());
  // Counts this one-shot until its clip length has passed. Two undelayed 2-second clips started at
  // 0 s and 1 s give a count of 2 between 1 s and 2 s, and 0 from 3 s.
  ++playOneShotCount;
  timing.CallDelayed(clip->length(), this, [this] { --playOneShotCount; });
  const float volume = row.volum();
  platform::Ref<platform::AudioClip> played(clip);
  // A delayed call runs after this method has returned, so it carries its own clip reference and
  // volume instead of the row, and looks the source up again.
  auto play = [this, played, volume] {
    if (platform::AudioSource* source = audioSourceOneShot.get(); source && played)
      source->PlayOneShot(played.get(), volume);
  };
  if (delay > 0) {
    timing.CallDelayed(delay, this, play);
  } else {
    play();
  }
}

void SoundManager::OnPlay(const std::vector<std::string>& keys) {
  if (keys.empty()) return;
  // The upper bound is exclusive: three keys give index 0, 1 or 2.
  OnPlay(keys[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(keys.size())))]);
}

void SoundManager::OnPlay(const std::string& key, const std::function<bool()>& condition) {
  if (!condition || condition()) OnPlay(key, 0, true);
}

void SoundManager::OnBGMRandomPlay(const std::vector<std::string>& keys) {
  // Two rotations running together would keep replacing each other's clip on the one music source.
  if (randomBGM_) platform::StopRoutine(randomBGM_);
  randomBGM_ = platform::StartRoutine(this, BGMRandomRotation(this, keys));
}

// The keys are taken by value because the routine outlives the call that started it, and a
// reference to the caller's list could dangle across the wait.
platform::Routine SoundManager::BGMRandomRotation(SoundManager* self, std::vector<std::string> keys) {
  while (!keys.empty()) {
    // Played without looping, so the clip ends at about the time the wait below does and the next
    // draw takes over.
    self->OnPlay(keys[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(keys.size())))], 0, false);
    platform::AudioSource* bgm = self->audioSourceBGM.get();
    platform::AudioClip* clip = bgm ? bgm->clip() : nullptr;
    if (clip == nullptr) co_return;
    co_await platform::WaitSeconds{clip->length()};
  }
}

void SoundManager::OnStopBGM() {
  if (auto* bgm = audioSourceBGM.get()) bgm->Stop();
}

void SoundManager::OnStopSFX() {
  if (auto* sfx = audioSourceSFX.get()) sfx->Stop();
}

void SoundManager::OnStopSFX(float) { OnStopSFX(); }

void SoundManager::OnBGMFadeOut(float duration) {
  // The fade is bound to the music source, which is what lets OnPlay kill it by that source when
  // new music starts.
  if (auto* bgm = audioSourceBGM.get()) platform::TweenFade(bgm, 0, duration);
}

void SoundManager::SetBGMMute(bool flag) {
  if (auto* bgm = audioSourceBGM.get()) bgm->SetMute(flag);
}

void SoundManager::SetSFXMute(bool flag) {
  if (auto* oneShot = audioSourceOneShot.get()) oneShot->SetMute(flag);
  if (auto* sfx = audioSourceSFX.get()) sfx->SetMute(flag);
}

void SoundManager::SetSoundMute(bool flag) {
  SetBGMMute(flag);
  SetSFXMute(flag);
}

// Returns to the option record's switches, discarding mutes set through SetSoundMute or
// OnToggleSound.
void SoundManager::UpdateSoundMute() {
  SetBGMMute(!OptionBGM());
  SetSFXMute(!OptionSFX());
  platform::AudioListener::SetPause(false);
  platform::AudioListener::SetVolume(1);
}

bool SoundManager::OnToggleSound() {
  platform::AudioSource* bgm = audioSourceBGM.get();
  if (bgm == nullptr) return false;
  // Both calls read the music's mute before it flips, so the two sources end up equal: with music
  // audible, both become muted and the result is true.
  if (auto* oneShot = audioSourceOneShot.get()) oneShot->SetMute(!bgm->mute());
  bgm->SetMute(!bgm->mute());
  return bgm->mute();
}

bool SoundManager::IsBGMMute() const {
  const auto* bgm = audioSourceBGM.get();
  return bgm != nullptr && bgm->mute();
}

// Reads the one-shot source only; the SFX source can differ after OnToggleSound, which leaves it
// alone.
bool SoundManager::IsSoundEffectMute() const {
  const auto* oneShot = audioSourceOneShot.get();
  return oneShot != nullptr && oneShot->mute();
}

// Lasts until the next music key starts, since PlayOn then sets the row's volume.
void SoundManager::SetBGMVolume(float volume) {
  if (auto* bgm = audioSourceBGM.get()) bgm->SetVolume(volume);
}

void SoundManager::SetSoundVolume(float volume) {
  if (auto* oneShot = audioSourceOneShot.get()) oneShot->SetVolume(volume);
}

// Unlike the volume, the pitch is not touched by PlayOn, so it carries over to later music.
void SoundManager::SetBGMPitch(float value) {
  if (auto* bgm = audioSourceBGM.get()) bgm->SetPitch(value);
}

std::string SoundManager::GetBGMName() const {
  const auto* bgm = audioSourceBGM.get();
  const platform::AudioClip* clip = bgm ? bgm->clip() : nullptr;
  return clip ? clip->name() : std::string();
}

void SoundManager::OnAudioConfigurationChanged(bool deviceWasChanged) {
  // Resets the audio system with its current configuration; the music is then started again
  // explicitly, while effects that were playing are not.
  if (deviceWasChanged) platform::AudioSettings::Reset(platform::AudioSettings::GetConfiguration());
  if (!OptionBGM()) return;
  if (auto* bgm = audioSourceBGM.get()) bgm->Play();
  platform::AudioListener::SetVolume(1);
}
