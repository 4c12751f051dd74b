#pragma once
// GlobalData: the game's values in the current world's preference store and
// typed reads of the build-flag asset.
// Preferences: booleans are stored as 1 or 0 and count as true above 0; each
// value is read from the store on first use and cached (TableIndex is read on
// every access); every setter writes the store and saves it at once. "UserGuid"
// is made, stored and saved only when the store holds none.
// The asset is loaded on first use and again once the cached one is destroyed;
// while there is none the flags read false and the values their defaults.
#include <string>

#include "gamedata/settings/GlobalDataAsset.h"
#include "platform/core/DateTime.h"
#include "platform/core/SystemLanguage.h"
#include "platform/core/Vector2.h"

class GlobalData {
 public:
  // --- preferences -----------------------------------------------------------
  static std::string Guid();
  static void SetGuid(const std::string& value);
  static bool IsServiceLogin();
  static void SetIsServiceLogin(bool value);
  static bool IsTerms();
  static void SetIsTerms(bool value);
  static bool IsFirstPause();
  static void SetIsFirstPause(bool value);
  static bool IsFirstChangeNick();
  static void SetIsFirstChangeNick(bool value);
  // Scene-entry counters.
  static int EnterTitleScene();
  static void SetEnterTitleScene(int value);
  static int EnterLobbyScene();
  static void SetEnterLobbyScene(int value);
  static int EnterPvPScene();
  static void SetEnterPvPScene(int value);
  // Game-clock instants stored as a SerializeDateTime's JSON; a day before the
  // game clock's now when never stored. The setters stamp the game clock's now.
  static platform::DateTime CloudSaveTime();
  static void SetCloudSaveTime();
  static platform::DateTime CloudLoadTime();
  static void SetCloudLoadTime();
  static int TableIndex();
  static void SetTableIndex(int value);

  // --- the build-flag asset ----------------------------------------------------
  // Null while the resources hold none.
  static GlobalDataAsset* Data();
  static bool IsTestMode();
  static bool IsDestroyData();
  static bool IsShowTutorial();
  static bool IsContentLock();
  static bool IsShowPrologue();
  static bool IsGuidCheck();
  static bool IsAds();
  static bool IsEventLog();
  static bool IsReportLog();
  static bool IsAI();
  static platform::Vector2 StendardResolution();
  static platform::SystemLanguage ForceLanguage();
  static int BundleVersionCode();
  // Writes the loaded asset's field (in memory only).
  static void SetBundleVersionCode(int value);
};
