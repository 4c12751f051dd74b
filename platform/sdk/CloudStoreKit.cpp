/*
 * Keeps strings in values_ and writes them to a JSON file when a synchronisation succeeds, after
 * merging in the changes staged in remote_. SetString alters memory alone; the job posted by
 * Synchronize does the merge, then the write, then the events.
 */
#include "platform/sdk/CloudStoreKit.h"

#include "platform/core/File.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/KitDispatcher.h"

namespace platform {

CloudStoreKit& CloudStoreKit::Of(World& world) {
  CloudStoreKit& kit = world.Slot<CloudStoreKit>();
  kit.world_ = &world;
  return kit;
}

CloudStoreKit& CloudStoreKit::Current() { return Of(World::Current()); }

std::filesystem::path CloudStoreKit::file() const { return world_->dataDirectory() / "cloud_store.json"; }

void CloudStoreKit::Load() {
  if (loaded_) return;
  // Set before reading, so a missing or damaged file is not tried again and the store starts
  // empty.
  loaded_ = true;
  Result<std::string> text = File::ReadAllText(file());
  if (!text) return;
  Result<std::map<std::string, std::string>> stored = FromJson<std::map<std::string, std::string>>(*text);
  if (!stored) {
    Debug::LogWarning("[CloudStoreKit] the cloud copy is damaged: " + stored.message());
    return;
  }
  values_ = std::move(*stored);
}

void CloudStoreKit::SetString(const std::string& key, const std::string& value) {
  // Load replaces the whole map, so it has to run before the first value is set.
  Load();
  values_[key] = value;
}

std::string CloudStoreKit::GetString(const std::string& key) {
  Load();
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

void CloudStoreKit::Save(const std::string& key, const std::string& json, SyncCallback callback) {
  SetString(key, json);
  Synchronize(std::move(callback));
}

void CloudStoreKit::Synchronize(SyncCallback callback) {
  const bool ok = IsAvailable() && settings.syncSucceeds;
  KitDispatcher::Of(*world_).Post("CloudStoreKit", settings.latencyFrames, [this, callback, ok] {
    Load();
    if (ok) {
      std::vector<std::string> changed;
      for (auto& [key, value] : remote_) {
        // The staged value wins. With a key at 3 here and 5 staged, it becomes 5 and is reported;
        // an equal value is not reported.
        if (values_[key] != value) changed.push_back(key);
        values_[key] = std::move(value);
      }
      // Cleared on success alone, so staged changes wait through a failed synchronisation.
      remote_.clear();
      std::string text = ToJson(values_, true);
      if (auto saved = File::ReplaceAtomically(file(), std::vector<uint8_t>(text.begin(), text.end())); !saved) {
        Debug::LogError("[CloudStoreKit] " + saved.message());
      }
      if (!changed.empty()) OnSavedDataChange.Invoke(CloudSavedDataChangeReasonCode::ServerChange, changed);
    }
    OnSynchronizeComplete.Invoke(ok);
    callback(ok);
  });
}

void CloudStoreKit::SimulateUserChange() {
  KitDispatcher::Of(*world_).Post("CloudStoreKit", settings.latencyFrames, [this] { OnUserChange.Invoke(); });
}

}  // namespace platform
