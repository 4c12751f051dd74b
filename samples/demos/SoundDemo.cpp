/*
 * Passes button and slider events to the sound manager and draws the state of its player back onto
 * the widgets. The demo stores no sound state itself: Refresh reads mutes and volumes from the
 * player, after the start and after each mute toggle.
 */
#include "samples/demos/SoundDemo.h"

#include "samples/demos/ExampleSoundManager.h"

namespace Zindle::Demo {

namespace {

// Can be null, so each caller tests the result before using it.
ExampleSoundManager* DemoSound() { return ExampleSoundManager::Instance(); }

platform::Color MuteColour(bool muted) {
  return muted ? platform::Color{0.5f, 0.5f, 0.5f, 1.0f} : platform::Color::white();
}

}  // namespace

void SoundDemo::Start() {
  // Initialized before the first Refresh, so the widgets show the player as it is after its setup.
  if (ExampleSoundManager* sound = DemoSound()) sound->Initialize();
  Refresh();
}

// Needs both the manager and its player; without either, the widgets keep their look. Each widget
// is tested by itself, so a scene may leave some out.
void SoundDemo::Refresh() {
  ExampleSoundManager* sound = DemoSound();
  SoundPlayer* player = sound ? sound->soundPlayer.get() : nullptr;
  if (player == nullptr) return;
  if (imgMuteBgm) imgMuteBgm->SetColor(MuteColour(player->muteBgm()));
  if (imgMuteSfx) imgMuteSfx->SetColor(MuteColour(player->muteSfx()));
  // Set without notifying, so that showing a volume does not come back as a change and store it
  // again.
  if (sliderMaster) sliderMaster->SetValueWithoutNotify(player->volumeMaster());
  if (sliderVolumeBgm) sliderVolumeBgm->SetValueWithoutNotify(player->volumeBgm());
  if (sliderVolumeSfx) sliderVolumeSfx->SetValueWithoutNotify(player->volumeSfx());
}

void SoundDemo::OnClickPlayBgm() {
  if (ExampleSoundManager* sound = DemoSound()) sound->PlayBgm(BGM_ID);
}
void SoundDemo::OnClickStopBgm() {
  if (ExampleSoundManager* sound = DemoSound()) sound->StopBgm();
}
void SoundDemo::OnClickPlaySfx() {
  if (ExampleSoundManager* sound = DemoSound()) sound->PlaySfx(SFX_ID);
}
void SoundDemo::OnClickPlaySfxDelay() {
  if (ExampleSoundManager* sound = DemoSound()) sound->PlaySfx(SFX_ID, kSfxDelay);
}
void SoundDemo::OnClickMuteBgm() {
  if (ExampleSoundManager* sound = DemoSound()) sound->ToggleMuteBgm();
  // Runs after the toggle, so the colour is taken from the new mute state.
  Refresh();
}
void SoundDemo::OnClickMuteSfx() {
  if (ExampleSoundManager* sound = DemoSound()) sound->ToggleMuteSfx();
  Refresh();
}
void SoundDemo::OnClickSnapshotPaused() {
  if (ExampleSoundManager* sound = DemoSound()) sound->SetSnapShot(ExampleSoundManager::SNAPSHOT_PAUSED);
}
void SoundDemo::OnClickSnapshotUnpaused() {
  if (ExampleSoundManager* sound = DemoSound()) sound->SetSnapShot(ExampleSoundManager::SNAPSHOT_UNPAUSED);
}
// The slider already stands at the new value, so the volume handlers need no Refresh.
void SoundDemo::OnChangeMasterVolume(float volume) {
  if (ExampleSoundManager* sound = DemoSound()) sound->SetMasterVolume(volume);
}
void SoundDemo::OnChangeBgmVolume(float volume) {
  if (ExampleSoundManager* sound = DemoSound()) sound->SetBgmVolume(volume);
}
void SoundDemo::OnChangeSfxVolume(float volume) {
  if (ExampleSoundManager* sound = DemoSound()) sound->SetSfxVolume(volume);
}

}  // namespace Zindle::Demo
