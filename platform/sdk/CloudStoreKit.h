#pragma once
// The cloud key-value store of one world: strings by key, synchronised (answer
// in a later frame) with a cloud copy kept in <dataDirectory>/cloud_store.json.
// Another device's changes are staged with SetRemoteString and arrive at the
// next synchronisation as a saved-data change. Outcomes come from `settings`.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/KitEvent.h"

namespace platform {

class World;

enum class CloudSavedDataChangeReasonCode {
  ServerChange = 0,
  InitialSyncChange = 1,
  QuotaViolationChange = 2,
  AccountChange = 3,
};

struct CloudStoreKitSettings {
  bool available = true;
  bool syncSucceeds = true;
  int latencyFrames = 1;
};

class CloudStoreKit {
 public:
  static CloudStoreKit& Of(World& world);
  static CloudStoreKit& Current();

  CloudStoreKitSettings settings;

  bool IsAvailable() const { return settings.available; }
  // Callbacks may name their owner ({this, &T::OnSynced}); dropped once it is gone.
  using SyncCallback = OwnerBound<void(bool success)>;
  void Synchronize(SyncCallback callback = {});
  void SetString(const std::string& key, const std::string& value);
  std::string GetString(const std::string& key);  // "" when unset
  // SetString, then Synchronize.
  void Save(const std::string& key, const std::string& json, SyncCallback callback = {});

  KitEvent<> OnUserChange;
  KitEvent<CloudSavedDataChangeReasonCode, const std::vector<std::string>&> OnSavedDataChange;  // changed keys
  KitEvent<bool> OnSynchronizeComplete;

  // --- the cloud side, for tests
  void SetRemoteString(const std::string& key, const std::string& value) { remote_[key] = value; }
  // The cloud account changed: the event comes in a later frame.
  void SimulateUserChange();

  std::filesystem::path file() const;

 private:
  void Load();

  World* world_ = nullptr;
  bool loaded_ = false;
  std::map<std::string, std::string> values_;
  std::map<std::string, std::string> remote_;
};

}  // namespace platform
