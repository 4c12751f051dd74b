/*
 * Plays music on one looping source and effects either on a shared source or on a source of their
 * own. A key is turned into an entry by the binder, and the entry leads to a clip and a mixer
 * group; each of these lookups is cached on the component. Tracked effects sit in _sfxPlaying,
 * loops also in _sfxLoopings, and StopSound is the one place that takes them out and lowers their
 * count. OnCreate builds the sources, and Initialize must follow before keys are played, because
 * it sets the binder and the load paths.
 */
#include "framework/sound/SoundPlayer.h"

#include <algorithm>

#include "platform/assets/Resources.h"
#include "platform/audio/AudioTweens.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"
#include "platform/tasks/EngineRoutines.h"
#include "platform/tween/Tweens.h"

namespace Zindle {

using platform::PlayerPrefs;

// An empty path becomes "/".
std::string SoundPlayerStringEx::AddSlash(const std::string& path) {
  return !path.empty() && path.back() == '/' ? path : path + "/";
}

// Only one slash goes: "a//" becomes "a/". An empty path stays empty.
std::string SoundPlayerStringEx::RemoveSlash(const std::string& path) {
  return !path.empty() && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
}

platform::AudioMixerGroup* SoundPlayer::MixerInfo::GetMixerGroup(const std::string& groupName) {
  if (auto it = groups.find(groupName); it != groups.end() && it->second) return it->second.get();
  if (!mixer) return nullptr;
  std::vector<platform::AudioMixerGroup*> found = mixer->FindMatchingGroups(groupName);
  // A name that matches several groups is as unusable as one that matches none. Neither result is
  // cached, so the next call searches again.
  if (found.size() != 1) return nullptr;
  groups[groupName] = found.front();
  return found.front();
}

// --- set-up

void SoundPlayer::OnCreate() {
  ZindleBehaviour::OnCreate();
  auto child = [this](const char* name) {
    platform::GameObject* object = platform::GameObject::Create(name);
    object->transform()->SetParent(transform(), false);
    return object;
  };
  platform::GameObject* sfx = child("Sfx");
  platform::GameObject* bgm = child("Bgm");
  _sfxGo = sfx;
  _bgmGo = bgm;
  _sfx = sfx->AddComponent<platform::AudioSource>();
  _bgm = bgm->AddComponent<platform::AudioSource>();
  // Music repeats until it is stopped; nothing here watches for the end of a track.
  _bgm->SetLoop(true);
}

void SoundPlayer::Initialize(std::shared_ptr<ISoundData> iSoundData) {
  _iSoundData = std::move(iSoundData);
  // The paths come before the volume calls below, which load mixers through mixerPath. With the
  // defaults they become "Sound/Mixers/" and "Sound/Clips".
  mixerPath = SoundPlayerStringEx::AddSlash(customMixerPath);
  clipPath = SoundPlayerStringEx::RemoveSlash(customClipPath);
  // Puts the stored settings onto the sources and mixers, which don't read the preference store
  // themselves.
  MuteBgm(muteBgm());
  MuteSfx(muteSfx());
  SetVolumeMaster(volumeMaster());
  SetVolumeBgm(volumeBgm());
  SetVolumeSfx(volumeSfx());
}

// --- settings

bool SoundPlayer::muteBgm() const { return PlayerPrefs::GetInt(BGM_MUTE_KEY, 0) != 0; }

void SoundPlayer::SetMuteBgm(bool isOn) {
  PlayerPrefs::SetInt(BGM_MUTE_KEY, isOn ? 1 : 0);
  MuteBgm(isOn);
}

bool SoundPlayer::muteSfx() const { return PlayerPrefs::GetInt(SFX_MUTE_KEY, 0) != 0; }

void SoundPlayer::SetMuteSfx(bool isOn) {
  PlayerPrefs::SetInt(SFX_MUTE_KEY, isOn ? 1 : 0);
  MuteSfx(isOn);
}

float SoundPlayer::volumeMaster() const { return PlayerPrefs::GetFloat(MASTER_VOLUME_KEY, 0); }
float SoundPlayer::volumeBgm() const { return PlayerPrefs::GetFloat(BGM_VOLUME_KEY, 0); }
float SoundPlayer::volumeSfx() const { return PlayerPrefs::GetFloat(SFX_VOLUME_KEY, 0); }

void SoundPlayer::StoreVolumeMaster(float volume) {
  PlayerPrefs::SetFloat(MASTER_VOLUME_KEY, volume);
  SetVolumeMaster(volume);
}

void SoundPlayer::StoreVolumeBgm(float volume) {
  PlayerPrefs::SetFloat(BGM_VOLUME_KEY, volume);
  SetVolumeBgm(volume);
}

void SoundPlayer::StoreVolumeSfx(float volume) {
  PlayerPrefs::SetFloat(SFX_VOLUME_KEY, volume);
  SetVolumeSfx(volume);
}

// --- volume

float SoundPlayer::ConvertToMixerVolume(float volume) const {
  // Linear in dB: 0 gives -80, 0.5 gives -40 and 1 gives 0. With the booster 0.5 gives -30 and 1
  // gives +20. Input is not clamped.
  return (useVolumeBooster ? 100.0f : 80.0f) * volume - 80.0f;
}

bool SoundPlayer::SetMixerVolume(const char* mixerName, const char* parameter, float volume) {
  MixerInfo* info = GetMixer(mixerName);
  return info && info->mixer && info->mixer->SetFloat(parameter, ConvertToMixerVolume(volume));
}

std::optional<float> SoundPlayer::GetMixerVolume(const char* mixerName, const char* parameter) {
  MixerInfo* info = GetMixer(mixerName);
  float value = 0;
  if (!info || !info->mixer || !info->mixer->GetFloat(parameter, value)) return std::nullopt;
  return value;
}

bool SoundPlayer::SetVolumeMaster(float volume) { return SetMixerVolume(MIXER_MASTER, MASTER_VOLUME, volume); }
bool SoundPlayer::SetVolumeBgm(float volume) { return SetMixerVolume(MIXER_BGM, BGM_VOLUME, volume); }
bool SoundPlayer::SetVolumeSfx(float volume) { return SetMixerVolume(MIXER_SFX, SFX_VOLUME, volume); }
std::optional<float> SoundPlayer::GetVolumeMaster() { return GetMixerVolume(MIXER_MASTER, MASTER_VOLUME); }
std::optional<float> SoundPlayer::GetVolumeBgm() { return GetMixerVolume(MIXER_BGM, BGM_VOLUME); }
std::optional<float> SoundPlayer::GetVolumeSfx() { return GetMixerVolume(MIXER_SFX, SFX_VOLUME); }

void SoundPlayer::MuteBgm(bool isOn) {
  if (_bgm) _bgm->SetMute(isOn);
}

void SoundPlayer::MuteSfx(bool isOn) {
  if (_sfx) _sfx->SetMute(isOn);
  // Tracked sounds have their own sources, so muting the shared one doesn't reach them. A loop is
  // in both lists and is simply set twice.
  for (const auto* sounds : {&_sfxPlaying, &_sfxLoopings}) {
    for (const auto& sound : *sounds) {
      if (sound->audioSource) sound->audioSource->SetMute(isOn);
    }
  }
}

// --- lookups

const BaseSoundBindData* SoundPlayer::GetData(const std::string& key) {
  auto it = _soundDatas.find(key);
  if (it == _soundDatas.end()) {
    std::optional<BaseSoundBindData> data = _iSoundData ? _iSoundData->GetData(key) : std::nullopt;
    // An empty answer is stored as well, so the binder isn't asked again for an unknown key.
    it = _soundDatas.emplace(key, std::move(data)).first;
  }
  // The pointer stays good while other keys are added, since map nodes don't move; callers rely on
  // this when they hold an entry across further lookups.
  return it->second ? &*it->second : nullptr;
}

platform::AudioClip* SoundPlayer::LoadClip(const std::string& id) {
  const BaseSoundBindData* data = GetData(id);
  if (data == nullptr) return nullptr;
  platform::Ref<platform::AudioClip>& cached = _audioClips[data->resourceName];
  // A failed load leaves the cached Ref empty, so the next call tries again.
  if (!cached) cached = platform::Resources::Load<platform::AudioClip>(GetResouceLoadPath(*data));
  return cached.get();
}

std::string SoundPlayer::GetResouceLoadPath(const BaseSoundBindData& data) const {
  // An entry without a folder names a clip directly below the clip root.
  if (data.resoucePath.empty()) return clipPath + "/" + data.resourceName;
  // Folder "Ui" and "Ui/" with clip "Click" both give "Sound/Clips/Ui/Click" under the default
  // root.
  const bool slash = data.resoucePath.back() == '/';
  return clipPath + "/" + data.resoucePath + (slash ? "" : "/") + data.resourceName;
}

// The result is never null, but its mixer is when the load failed. Such an entry is replaced by a
// new load on the next call, which also drops its cached groups.
SoundPlayer::MixerInfo* SoundPlayer::GetMixer(const std::string& mixerName) {
  auto it = _mixers.find(mixerName);
  if (it == _mixers.end() || !it->second.mixer) {
    MixerInfo info;
    info.mixer = platform::Resources::Load<platform::AudioMixer>(mixerPath + mixerName);
    it = _mixers.insert_or_assign(mixerName, std::move(info)).first;
  }
  return &it->second;
}

platform::AudioMixerGroup* SoundPlayer::GetMixerGroup(const std::string& id) {
  const BaseSoundBindData* data = GetData(id);
  if (data == nullptr) return nullptr;
  return GetMixer(data->mixerName)->GetMixerGroup(data->mixerGroupName);
}

// --- effects

void SoundPlayer::PlayOneshot(const std::string& key, float volume) {
  platform::AudioClip* clip = LoadClip(key);
  if (clip == nullptr || !_sfx) return;
  // The shared source takes the group of the latest key, so it is set before each shot.
  _sfx->SetOutputAudioMixerGroup(GetMixerGroup(key));
  _sfx->PlayOneShot(clip, volume);
}

void SoundPlayer::PlayOneshot(const std::string& key) {
  if (const BaseSoundBindData* data = GetData(key)) PlayOneshot(key, data->volume);
}

// Stops the shared source only; tracked sounds go on playing.
void SoundPlayer::StopOneshot() {
  if (_sfx) _sfx->Stop();
}

std::shared_ptr<SoundPlayer::Sound> SoundPlayer::PlaySfx(const std::string& key, bool doLoop, float delay) {
  const BaseSoundBindData* data = GetData(key);
  if (data == nullptr) return nullptr;
  return PlaySfx(key, data->overlapMax, data->volume, doLoop, delay);
}

std::shared_ptr<SoundPlayer::Sound> SoundPlayer::PlaySfx(const std::string& key, int overlapMax, float volume,
                                                         bool doLoop, float delay) {
  if (muteSfx()) return nullptr;
  // A plain sound without overlap allowance needs no handle, count or delayed stop, so it goes to
  // the shared source and the limit below doesn't apply to it.
  if (overlapMax <= 0 && !doLoop && delay <= 0) {
    PlayOneshot(key, volume);
    return nullptr;
  }
  // With overlapMax 2, counts 0, 1 and 2 pass and 3 is refused, so up to three sounds of the key
  // run at once.
  if (PlayingCount(key) > overlapMax) return nullptr;
  platform::AudioClip* clip = LoadClip(key);
  if (clip == nullptr || !_sfxGo) return nullptr;

  auto sound = std::make_shared<Sound>();
  sound->id = key;
  sound->soundPlayer = this;
  // Each tracked sound gets its own source, so that its loop, volume and stop don't affect the
  // others.
  platform::AudioSource* source = _sfxGo->AddComponent<platform::AudioSource>();
  sound->audioSource = source;
  source->SetPlayOnAwake(false);
  source->SetClip(clip);
  source->SetOutputAudioMixerGroup(GetMixerGroup(key));
  source->SetLoop(doLoop);
  // Counted and listed before playing starts; StopSound undoes both and ignores a sound that isn't
  // in _sfxPlaying.
  ++_playingCount[key];
  _sfxPlaying.push_back(sound);
  if (doLoop) _sfxLoopings.push_back(sound);
  source->SetVolume(volume);
  if (delay > 0) {
    source->PlayDelayed(delay);
  } else {
    source->Play();
  }
  if (!doLoop) {
    // The weak handle keeps the timer from holding a sound that was stopped early. If the caller
    // still holds it, StopSound finds it unlisted and returns.
    std::weak_ptr<Sound> weak = sound;
    // The start delay is part of the wait: a 2 s clip delayed by 0.5 s is stopped after 2.5 s.
    // Loops get no timer and need StopLoop.
    platform::Timing::Current().CallDelayed(clip->length() + std::max(delay, 0.0f), this, [this, weak] {
      if (std::shared_ptr<Sound> ended = weak.lock()) StopSound(ended);
    });
  }
  return sound;
}

// Stopping twice is harmless: the list check ends the second call before the count is lowered
// again.
void SoundPlayer::StopSound(const std::shared_ptr<Sound>& sound) {
  auto playing = std::find(_sfxPlaying.begin(), _sfxPlaying.end(), sound);
  if (playing == _sfxPlaying.end()) return;  // already stopped
  _sfxPlaying.erase(playing);
  std::erase(_sfxLoopings, sound);
  if (int& count = _playingCount[sound->id]; count > 0) --count;
  if (platform::AudioSource* source = sound->audioSource.get()) {
    source->Stop();
    // Destroys just the source component; the shared "Sfx" object stays for other sounds.
    platform::Destroy(source);
  }
}

// Stops the first loop of this key, the oldest one; further loops of the same key need further
// calls.
void SoundPlayer::StopLoop(const std::string& soundId) {
  auto it = std::find_if(_sfxLoopings.begin(), _sfxLoopings.end(),
                         [&](const std::shared_ptr<Sound>& sound) { return sound->id == soundId; });
  // Passes a copy, because StopSound erases from _sfxLoopings and a reference to the element would
  // no longer name this sound when its id and source are read.
  if (it != _sfxLoopings.end()) StopSound(std::shared_ptr<Sound>(*it));
}

int SoundPlayer::PlayingCount(const std::string& key) const {
  auto it = _playingCount.find(key);
  return it == _playingCount.end() ? 0 : it->second;
}

void SoundPlayer::SetMixerSnapshot(const char* mixerName, const std::string& snapshot, float duration) {
  MixerInfo* info = GetMixer(mixerName);
  // GetMixer never returns null, so only the mixer itself needs checking. An unknown snapshot name
  // changes nothing.
  if (!info->mixer) return;
  if (platform::AudioMixerSnapshot* found = info->mixer->FindSnapshot(snapshot)) found->TransitionTo(duration);
}

void SoundPlayer::PauseSfxPlay(bool isOn, float duration) {
  SetMixerSnapshot(MIXER_SFX, isOn ? "Pause" : "Snapshot", duration);
}

// --- music

bool SoundPlayer::IsPlayingBgm() const { return _bgm && _bgm->isPlaying(); }

void SoundPlayer::StopBgm() {
  if (_bgm) _bgm->Stop();
  // Clearing the id lets PlayBgmFadeInOut start the same key again later.
  _playingBgmId.clear();
}

void SoundPlayer::PlayBgm(const std::string& key) {
  // A request made while muted is dropped, not remembered, so unmuting doesn't start it.
  if (muteBgm() || !_bgm) return;
  const BaseSoundBindData* data = GetData(key);
  if (data == nullptr) return;
  if (_bgm->isPlaying()) {
    // The same key plays on without a restart; once the source has stopped, it starts from here
    // again.
    if (_playingBgmId == key) return;
    _bgm->Stop();
  }
  platform::AudioClip* clip = LoadClip(key);
  _bgmClip = clip;
  _bgm->SetClip(clip);
  _bgm->SetOutputAudioMixerGroup(GetMixerGroup(key));
  _bgm->SetVolume(data->volume);
  _bgm->Play();
  _playingBgmId = key;
}

void SoundPlayer::PlayBgmFadeInOut(const std::string& key, float outDuration, float inDuration) {
  // Asking for the current key returns before the Kill, so a fade already running is left alone.
  if (_playingBgmId == key || !_bgm) return;
  platform::AudioSource* source = _bgm.get();
  platform::Tweens::Kill(source);
  platform::Sequence sequence = platform::Tweens::CreateSequence();
  // The fade-out is added only when something plays. With 1 s out and 2 s in, a change of track
  // takes 3 s, and a start from silence 2 s.
  if (source->isPlaying()) sequence.Append(platform::TweenFade(source, 0, outDuration).SetEase(platform::Ease::Linear));
  // The sequence may outlive the player, so the callback holds a Ref and checks it instead of
  // capturing this.
  platform::Ref<SoundPlayer> self(this);
  sequence.AppendCallback([self, key] {
    SoundPlayer* player = self.get();
    if (player == nullptr) return;
    player->PlayBgm(key);
    // PlayBgm has just set the entry's volume; zero it so that the fade-in starts from silence.
    if (player->_bgm) player->_bgm->SetVolume(0);
  });
  sequence.Append(platform::TweenFade(source, 1, inDuration).SetEase(platform::Ease::Linear));
  // Makes the sequence findable by source, so the Kill calls here and in FadeBgm can cancel it.
  sequence.SetTarget(source);
}

void SoundPlayer::FadeBgm(bool isIn, float duration, bool stopAfterOut) {
  if (!_bgm) return;
  platform::AudioSource* source = _bgm.get();
  platform::Tweens::Kill(source);
  platform::Ref<SoundPlayer> self(this);
  platform::TweenFade(source, isIn ? 1.0f : 0.0f, duration).OnComplete([self, isIn, stopAfterOut] {
    if (SoundPlayer* player = self.get(); player != nullptr && !isIn && stopAfterOut) player->StopBgm();
  });
}

void SoundPlayer::FadeBgmCR(bool isIn, float duration, bool stopAfterOut) {
  platform::Ref<SoundPlayer> self(this);
  // Everything is passed as a parameter because a coroutine keeps its parameters in its frame,
  // while captures would die with this local lambda.
  auto fade = [](platform::Ref<SoundPlayer> self, bool isIn, float duration, bool stopAfterOut) -> platform::Routine {
    if (!self || !self->_bgm) co_return;
    const float start = self->_bgm->volume();
    const float target = isIn ? 1.0f : 0.0f;
    float t = 0;
    while (t < duration) {
      t += platform::Time::deltaTime();
      // From 0.8 to 0 over 2 s, the volume at t = 0.5 is 0.8 + 0.25 * (0 - 0.8) = 0.6. The clamp
      // keeps a long last frame from overshooting the target.
      self->_bgm->SetVolume(start + std::min(t / duration, 1.0f) * (target - start));
      co_await platform::NextFrame{};
      // The player or its source may be destroyed while the routine waits, so both are checked
      // again before the next use.
      if (!self || !self->_bgm) co_return;
    }
    if (!isIn && stopAfterOut) {
      self->_bgm->Stop();
      self->_playingBgmId.clear();
    }
  };
  platform::StartRoutine(this, fade(self, isIn, duration, stopAfterOut));
}

// --- snapshots

void SoundPlayer::SetSnapShot(const std::string& snapShotName, float adjustTime) {
  SetMixerSnapshot(MIXER_MASTER, snapShotName, adjustTime);
}

void SoundPlayer::SetAudioSlow(bool isOn, float duration) {
  SetMixerSnapshot(MIXER_MASTER, isOn ? "Slow" : "Snapshot", duration);
  // Slow and fast share this flag and the Master mixer, so the later call wins, and turning either
  // off returns to "Snapshot".
  audioTransitioned_ = isOn;
}

void SoundPlayer::SetAudioFast(bool isOn, float duration) {
  SetMixerSnapshot(MIXER_MASTER, isOn ? "Fast" : "Snapshot", duration);
  audioTransitioned_ = isOn;
}

// Looks at direct children only, and the first with the name wins.
platform::GameObject* SoundPlayer::FindChild(platform::GameObject* go, const std::string& name) {
  if (go == nullptr) return nullptr;
  for (platform::Transform* child : go->transform()->children()) {
    if (child->gameObject()->name() == name) return child->gameObject();
  }
  return nullptr;
}

}  // namespace Zindle
