/*
 * Joins the framework sound player to the example sound table. The manager looks for the player
 * among its children when it is created, Initialize then hands that player a binder, and the other
 * calls are forwarded to it. Initialize has to come after creation, as an earlier call binds
 * nothing and is not repeated here.
 */
#include "samples/demos/ExampleSoundManager.h"

#include "platform/core/GameObject.h"
#include "samples/tables/ExampleTableAccess.h"

namespace Zindle::Demo {

// Looks the row up anew on each call and copies its values into a fresh entry.
std::optional<BaseSoundBindData> ExampleSoundDataBinder::GetData(const std::string& key) {
  const Table::TableExampleSoundData* row = Table::ExampleTableAccess::GetTableExampleSoundData(key);
  if (row == nullptr) return std::nullopt;
  BaseSoundBindData data;
  data.resourceName = row->resource();
  data.resoucePath = row->path();
  data.mixerName = row->mixer();
  data.mixerGroupName = row->mixerGroup();
  data.volume = row->volume();
  data.overlapMax = row->overlapMax();
  return data;
}

void ExampleSoundManager::OnCreate() {
  MonoSingletonDontDestory::OnCreate();
  soundPlayer = GetComponentInChildren<SoundPlayer>(true);
}

void ExampleSoundManager::Initialize() {
  if (soundPlayer) soundPlayer->Initialize(std::make_shared<ExampleSoundDataBinder>());
}

void ExampleSoundManager::PlayBgm(const std::string& id) {
  if (soundPlayer) soundPlayer->PlayBgm(id);
}

void ExampleSoundManager::StopBgm() {
  if (soundPlayer) soundPlayer->StopBgm();
}

void ExampleSoundManager::PlaySfx(const std::string& id) { PlaySfx(id, 0.0f); }

// Leaves out the overlap limit and the volume, which the longest form takes from its caller.
void ExampleSoundManager::PlaySfx(const std::string& id, float delay) {
  if (soundPlayer) soundPlayer->PlaySfx(id, false, delay);
}

void ExampleSoundManager::PlaySfx(const std::string& id, int overlapMax, float volume, bool doLoop, float delay) {
  if (soundPlayer) soundPlayer->PlaySfx(id, overlapMax, volume, doLoop, delay);
}

// The mute state is read from the player and not kept here, so two calls bring back the first
// state.
void ExampleSoundManager::ToggleMuteBgm() {
  if (soundPlayer) soundPlayer->SetMuteBgm(!soundPlayer->muteBgm());
}

void ExampleSoundManager::ToggleMuteSfx() {
  if (soundPlayer) soundPlayer->SetMuteSfx(!soundPlayer->muteSfx());
}

void ExampleSoundManager::SetMasterVolume(float volume) {
  if (soundPlayer) soundPlayer->StoreVolumeMaster(volume);
}

void ExampleSoundManager::SetBgmVolume(float volume) {
  if (soundPlayer) soundPlayer->StoreVolumeBgm(volume);
}

void ExampleSoundManager::SetSfxVolume(float volume) {
  if (soundPlayer) soundPlayer->StoreVolumeSfx(volume);
}

void ExampleSoundManager::SetSnapShot(const std::string& id) {
  if (soundPlayer) soundPlayer->SetSnapShot(id, 0.0f);
}

}  // namespace Zindle::Demo
