/*
 * Opens the save file in two stages and moves an unreadable one out of the way under a new name.
 */
#include "gamedata/records/LocalSaveEx.h"

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

bool LocalSaveEx::Open(const std::string& filename, const std::string& version, bool isEncryption) {
  Init(filename, version, isEncryption);
  // Returning here keeps the base class's Open away from an existing file of the right version.
  if (IsFileExist() && CheckVersion()) return true;
  return LocalSave::Open(filename, version, isEncryption);
}

bool LocalSaveEx::SetAside(const std::string& reason) {
  std::error_code error;
  // With the error_code overload a failed rename is reported through `error` instead of an
  // exception.
  std::filesystem::rename(fullPath(), DamagedPath(), error);
  if (error) {
    platform::Debug::LogError("[LocalSaveEx] " + filename() + " does not read (" + reason +
                              ") and could not be kept aside: " + error.message());
    return false;
  }
  platform::Debug::LogError("[LocalSaveEx] " + filename() + " does not read (" + reason + "); kept as " + filename() +
                            DamagedSuffix + ", starting from defaults");
  return true;
}
