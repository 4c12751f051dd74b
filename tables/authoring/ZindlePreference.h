#pragma once
// The per-project preference of the authoring tools: the spreadsheet service's OAuth client. Kept in
// "ZindleSetting/ZindleSetting.asset" under the current world's data directory, written with IOHelper
// as the preference's JSON with the client secret sealed (ProtectedStore); a clear secret found in an
// older file is read and the file rewritten sealed at once. Loaded once per world on first use.
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/save/Secret.h"
#include "platform/core/Class.h"
#include "platform/core/Result.h"

namespace Zindle {

class ZindlePreference {
 public:
  static constexpr const char* FolderName = "ZindleSetting";
  static constexpr const char* SettingsFile = "ZindleSetting.asset";

  bool isInitialize = false;
  std::string dbClientID;
  Secret dbSecret;

  static std::filesystem::path settingsPath();

  // The loaded preference, loading it first; null when the file exists but cannot be read.
  static ZindlePreference* Instance();
  // Reads the file into the instance; without a file a new, empty preference becomes the instance and
  // is saved. An error for a file that cannot be read (the instance stays as it was).
  static platform::Result<ZindlePreference*> Load();
  // Writes the instance (creating its folder); an error when the secret could not be sealed.
  static platform::Result<void> Save();

  // The instance's fields; false and "" without one. Setters save.
  static bool IsInitialize();
  static std::string DB_CLIENT_ID();
  static std::string DB_SECRET();
  static platform::Result<void> SetIsInitialize(bool value);
  static platform::Result<void> SetDB_CLIENT_ID(std::string value);
  static platform::Result<void> SetDB_SECRET(std::string value);
};
ZCLASS(ZindlePreference, FIELDS(isInitialize, dbClientID, dbSecret))

}  // namespace Zindle
