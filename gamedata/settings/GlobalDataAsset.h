#pragma once
// GlobalDataAsset: the build-flag asset at "GlobalData/GlobalData" (DataPath).
// Its values are the build's; the code reads them through GlobalData. The
// backend secret keys are never read and stay empty in a client build: no
// backend secret travels with the client.
#include <cstdint>
#include <string>

#include "platform/assets/Asset.h"
#include "platform/core/Class.h"
#include "platform/core/Enum.h"
#include "platform/core/SystemLanguage.h"
#include "platform/core/ValueJson.h"
#include "platform/core/Vector2.h"

ZENUM(BackendServerType, int32_t, Develop = 0, Release = 1)
ZENUM(RoomServerType, int32_t, Develop = 0, Release = 1)

class GlobalDataAsset : public platform::ScriptableObject {
 public:
  static constexpr const char* DataPath = "GlobalData/GlobalData";

  std::string Guid;
  bool IsTestMode = false;
  bool IsDestroyData = false;
  bool IsShowTutorial = false;
  bool IsContentLock = false;
  bool IsShowPrologue = false;
  bool IsGuidCheck = false;
  bool IsAds = false;
  bool IsEventLog = false;
  bool IsReportLog = false;
  bool IsAI = false;
  platform::Vector2 StendardResolution;
  platform::SystemLanguage ForceLanguage = platform::SystemLanguage::Afrikaans;
  int32_t BundleVersionCode = 0;
  int32_t TableABNumber = 0;
  BackendServerType BackendServer = BackendServerType::Develop;
  RoomServerType RoomServer = RoomServerType::Develop;
  std::string developBackendTitleId;
  std::string releaseBackendTitleId;
  std::string developBackendSecretKey;
  std::string releaseBackendSecretKey;
  std::string developRoomAppId;
  std::string releaseRoomAppId;
};
ZCLASS(GlobalDataAsset, platform::ScriptableObject,
       FIELDS(Guid, IsTestMode, IsDestroyData, IsShowTutorial, IsContentLock, IsShowPrologue, IsGuidCheck, IsAds,
              IsEventLog, IsReportLog, IsAI, StendardResolution, ForceLanguage, BundleVersionCode, TableABNumber,
              BackendServer, RoomServer, developBackendTitleId, releaseBackendTitleId, developBackendSecretKey,
              releaseBackendSecretKey, developRoomAppId, releaseRoomAppId))
