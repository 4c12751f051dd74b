/*
 * Holds one preference object per world in a world slot and moves it between memory and a JSON
 * file. Getters go through Instance(), which loads on first use; setters go through Change, which
 * edits the loaded object in place and then writes the whole file. Load and Save meet only in the
 * slot: Save takes no argument and writes whatever the slot holds.
 */
#include "tables/authoring/ZindlePreference.h"

#include <memory>
#include <utility>

#include "framework/save/IOHelper.h"
#include "framework/save/ProtectedStore.h"
#include "platform/core/Json.h"
#include "platform/core/World.h"

namespace Zindle {

namespace {

struct PreferenceSlot {
  std::unique_ptr<ZindlePreference> _instance;
};

PreferenceSlot& Slot() { return platform::World::Current().Slot<PreferenceSlot>(); }

// A secret in the file that is not sealed yet (written before secrets were).
bool HasClearSecret(const std::string& json) {
  // Looks at the file's own text rather than the loaded object. Text that does not parse, a
  // missing entry, a null and an empty string all count as nothing to seal.
  platform::Result<platform::JsonValue> parsed = platform::ParseJson(json);
  if (!parsed || !parsed->is_object()) return false;
  auto it = parsed->find("dbSecret");
  return it != parsed->end() && it->is_string() && !it->get_ref<const std::string&>().empty() &&
         !ProtectedStore::IsProtected(it->get_ref<const std::string&>());
}

// The edit is applied before the save, so when Save fails the caller gets the error while the new
// value stays in memory.
template <class F>
platform::Result<void> Change(F change) {
  ZindlePreference* preference = ZindlePreference::Instance();
  if (preference == nullptr) return platform::Error{"the authoring preference cannot be read"};
  change(*preference);
  return ZindlePreference::Save();
}

}  // namespace

std::filesystem::path ZindlePreference::settingsPath() {
  return platform::World::Current().dataDirectory() / FolderName / SettingsFile;
}

ZindlePreference* ZindlePreference::Instance() {
  PreferenceSlot& slot = Slot();
  // When the file cannot be read the slot stays empty, so the next call tries the file again.
  if (!slot._instance && !Load()) return nullptr;
  return slot._instance.get();
}

platform::Result<ZindlePreference*> ZindlePreference::Load() {
  const std::string path = settingsPath().string();
  std::string json;
  platform::Result<bool> found = IOHelper::LoadFile(path, json);
  if (!found) return found.error();
  PreferenceSlot& slot = Slot();
  if (!*found) {
    // The new object must be in the slot before Save runs, since Save fails on an empty slot.
    slot._instance = std::make_unique<ZindlePreference>();
    if (auto saved = Save(); !saved) return saved.error();
    return slot._instance.get();
  }
  platform::Result<ZindlePreference> read = platform::FromJson<ZindlePreference>(json);
  if (!read) return platform::Error{path + ": " + read.message()};
  // This destroys the object that was in the slot, so a pointer from Instance() must not be kept
  // across a Load.
  slot._instance = std::make_unique<ZindlePreference>(std::move(*read));
  if (HasClearSecret(json)) {
    if (auto saved = Save(); !saved) return saved.error();
  }
  return slot._instance.get();
}

platform::Result<void> ZindlePreference::Save() {
  ZindlePreference* preference = Slot()._instance.get();
  if (preference == nullptr) return platform::Error{"there is no authoring preference to save"};
  // The JSON is built and checked before the disk is touched, so a refused save leaves the
  // existing file as it was.
  const platform::JsonValue json = platform::ToJsonValue(*preference);
  // A secret that could not be sealed is written as null: refuse rather than lose it quietly.
  if (!preference->dbSecret.empty() && !json["dbSecret"].is_string()) {
    return platform::Error{"the client secret could not be sealed; the preference was not saved"};
  }
  const std::filesystem::path path = settingsPath();
  std::error_code ec;
  // A folder that exists already is no error here; ec is set only when the path cannot be made.
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) return platform::Error{"cannot create " + path.parent_path().string() + ": " + ec.message()};
  return IOHelper::SaveFile(path.string(), platform::PrintJson(json));
}

bool ZindlePreference::IsInitialize() {
  ZindlePreference* p = Instance();
  return p != nullptr && p->isInitialize;
}

std::string ZindlePreference::DB_CLIENT_ID() {
  ZindlePreference* p = Instance();
  return p == nullptr ? std::string() : p->dbClientID;
}

std::string ZindlePreference::DB_SECRET() {
  ZindlePreference* p = Instance();
  return p == nullptr ? std::string() : p->dbSecret.value;
}

platform::Result<void> ZindlePreference::SetIsInitialize(bool value) {
  return Change([&](ZindlePreference& p) { p.isInitialize = value; });
}

platform::Result<void> ZindlePreference::SetDB_CLIENT_ID(std::string value) {
  return Change([&](ZindlePreference& p) { p.dbClientID = std::move(value); });
}

platform::Result<void> ZindlePreference::SetDB_SECRET(std::string value) {
  return Change([&](ZindlePreference& p) { p.dbSecret.value = std::move(value); });
}

}  // namespace Zindle
