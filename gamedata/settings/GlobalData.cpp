/*
 * Serves preferences and build flags through static accessors over one cache per world.
 * Preferences other than the table index are read from PlayerPrefs on first use and then answered
 * from memory; every write updates memory and store together and saves at once. Dates are stored
 * as JSON text while their ticks are cached. Build flags come from an asset loaded on demand, and
 * each reads as its type's zero value while that asset is missing.
 */
#include "gamedata/settings/GlobalData.h"

#include <charconv>
#include <cstdint>

#include "framework/serialisation/SerializeDateTime.h"
#include "gamedata/settings/UtilTime.h"
#include "platform/assets/Resources.h"
#include "platform/core/Guid.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/World.h"
#include "platform/sdk/Crypto.h"

namespace {

// A preference read from the store on first use and cached; -1 is unread.
struct GlobalDataInt {
  // Only the pointer is kept, so the text must outlive this object; the string literals used below
  // do.
  const char* key;
  int cache = -1;
  int Read() {
    // A missing preference reads 0, and that 0 is cached, so the store is not asked again. A
    // negative stored value is returned as it is but still looks unread, so each Read fetches it
    // anew.
    if (cache < 0) cache = platform::PlayerPrefs::GetInt(key, 0);
    return cache;
  }
  void Write(int value) {
    // The cache is set too, otherwise a Read after the first one would go on answering the old
    // number.
    cache = value;
    platform::PlayerPrefs::SetInt(key, value);
    platform::PlayerPrefs::Save();
  }
};

// The current world's caches; a date's tick count of 0 or less is unread.
struct GlobalDataCache {
  // Empty means not read yet.
  std::string guid;
  GlobalDataInt serviceLogin{"ServiceLogin"};
  GlobalDataInt terms{"Terms"};
  GlobalDataInt firstPause{"FirstPause"};
  GlobalDataInt firstChangeNick{"FirstChangeNick"};
  GlobalDataInt enterTitleScene{"EnterTitleScene"};
  GlobalDataInt enterLobbyScene{"EnterLobbyScene"};
  GlobalDataInt enterPvPScene{"EnterPvPScene"};
  int64_t cloudSaveTicks = 0;
  int64_t cloudLoadTicks = 0;
  GlobalDataInt tableIndex{"TableIndex"};  // read afresh on every access
  platform::Ref<GlobalDataAsset> data;
  // Limits the missing-asset error to one per world, although the load is tried again on each
  // access.
  bool reportedMissing = false;
};

// Every accessor reaches its state through here, so caches belong to the current world and a value
// read in one world is not reused in another. Don't keep the reference across a change of world.
GlobalDataCache& GlobalDataOfWorld() { return platform::World::Current().Slot<GlobalDataCache>(); }

// Tries the cached ticks, then the stored text, then falls back to one day before now. The
// fallback is stored as well, so later reads return that same moment instead of one that moves
// with the clock: a first read on Tuesday at noon stores Monday noon, and a read on Friday still
// gives Monday noon. Text that can't be parsed is logged and overwritten in the same way.
platform::DateTime GlobalDataReadDate(int64_t& cache, const char* key) {
  if (cache > 0) return platform::DateTime(cache);
  const std::string text = platform::PlayerPrefs::GetString(key, "");
  if (!text.empty()) {
    auto stored = platform::FromJson<Zindle::SerializeDateTime>(text);
    if (stored) {
      cache = stored->Ticks;
      return platform::DateTime(cache);
    }
    platform::Debug::LogWarning(std::string("GlobalData: the stored ") + key + " is not a date (" + stored.message() +
                                "); it starts again");
  }
  // The arguments are days, hours, minutes and seconds, so this is exactly one day.
  const platform::DateTime fallback = UtilTime::Now() - platform::TimeSpan(1, 0, 0, 0);
  cache = fallback.Ticks();
  platform::PlayerPrefs::SetString(key, platform::ToJson(Zindle::SerializeDateTime(fallback)));
  platform::PlayerPrefs::Save();
  return fallback;
}

void GlobalDataStampDate(int64_t& cache, const char* key) {
  // The clock is read once, so the cached ticks and the stored text describe the same instant.
  const platform::DateTime now = UtilTime::Now();
  cache = now.Ticks();
  platform::PlayerPrefs::SetString(key, platform::ToJson(Zindle::SerializeDateTime(now)));
  platform::PlayerPrefs::Save();
}

// A version-4 GUID from the system's secure generator.
std::string GlobalDataNewGuid() {
  // 16 random bytes come as 32 hex digits. Each half has 16 digits of 4 bits, which fills one
  // 64-bit number exactly and can't overflow it.
  const std::string hex = platform::Crypto::RandomHex(16);
  uint64_t high = 0, low = 0;
  std::from_chars(hex.data(), hex.data() + 16, high, 16);
  std::from_chars(hex.data() + 16, hex.data() + 32, low, 16);
  return platform::Guid::FromRandomBits(high, low).ToString();
}

}  // namespace

std::string GlobalData::Guid() {
  GlobalDataCache& c = GlobalDataOfWorld();
  // Looks in memory, then in the store, and only then makes a new one. The new one is saved before
  // it is returned, so later calls and later runs get the same identifier.
  if (c.guid.empty()) {
    c.guid = platform::PlayerPrefs::GetString("UserGuid", "");
    if (c.guid.empty()) {
      c.guid = GlobalDataNewGuid();
      platform::PlayerPrefs::SetString("UserGuid", c.guid);
      platform::PlayerPrefs::Save();
    }
  }
  return c.guid;
}

void GlobalData::SetGuid(const std::string& value) {
  // Memory must change with the store, since Guid answers from memory whenever it is not empty.
  GlobalDataOfWorld().guid = value;
  platform::PlayerPrefs::SetString("UserGuid", value);
  platform::PlayerPrefs::Save();
}

// The yes/no preferences are kept as 1 or 0. Anything above 0 reads as true, and a preference
// never written reads as false.
bool GlobalData::IsServiceLogin() { return GlobalDataOfWorld().serviceLogin.Read() > 0; }
void GlobalData::SetIsServiceLogin(bool value) { GlobalDataOfWorld().serviceLogin.Write(value ? 1 : 0); }
bool GlobalData::IsTerms() { return GlobalDataOfWorld().terms.Read() > 0; }
void GlobalData::SetIsTerms(bool value) { GlobalDataOfWorld().terms.Write(value ? 1 : 0); }
bool GlobalData::IsFirstPause() { return GlobalDataOfWorld().firstPause.Read() > 0; }
void GlobalData::SetIsFirstPause(bool value) { GlobalDataOfWorld().firstPause.Write(value ? 1 : 0); }
bool GlobalData::IsFirstChangeNick() { return GlobalDataOfWorld().firstChangeNick.Read() > 0; }
void GlobalData::SetIsFirstChangeNick(bool value) { GlobalDataOfWorld().firstChangeNick.Write(value ? 1 : 0); }

// These three hold plain numbers: nothing here increments them, so a caller that counts must read,
// add and set.
int GlobalData::EnterTitleScene() { return GlobalDataOfWorld().enterTitleScene.Read(); }
void GlobalData::SetEnterTitleScene(int value) { GlobalDataOfWorld().enterTitleScene.Write(value); }
int GlobalData::EnterLobbyScene() { return GlobalDataOfWorld().enterLobbyScene.Read(); }
void GlobalData::SetEnterLobbyScene(int value) { GlobalDataOfWorld().enterLobbyScene.Write(value); }
int GlobalData::EnterPvPScene() { return GlobalDataOfWorld().enterPvPScene.Read(); }
void GlobalData::SetEnterPvPScene(int value) { GlobalDataOfWorld().enterPvPScene.Write(value); }

platform::DateTime GlobalData::CloudSaveTime() {
  return GlobalDataReadDate(GlobalDataOfWorld().cloudSaveTicks, "CloudSaveTime");
}
// Takes no time from the caller: it stamps the present moment, replacing the one-day-old fallback
// if that was stored.
void GlobalData::SetCloudSaveTime() { GlobalDataStampDate(GlobalDataOfWorld().cloudSaveTicks, "CloudSaveTime"); }
platform::DateTime GlobalData::CloudLoadTime() {
  return GlobalDataReadDate(GlobalDataOfWorld().cloudLoadTicks, "CloudLoadTime");
}
void GlobalData::SetCloudLoadTime() { GlobalDataStampDate(GlobalDataOfWorld().cloudLoadTicks, "CloudLoadTime"); }

int GlobalData::TableIndex() {
  GlobalDataInt& index = GlobalDataOfWorld().tableIndex;
  // Marks the cache unread so that Read has to go to the store and sees a value put there by other
  // means than SetTableIndex.
  index.cache = -1;
  return index.Read();
}

void GlobalData::SetTableIndex(int value) { GlobalDataOfWorld().tableIndex.Write(value); }

GlobalDataAsset* GlobalData::Data() {
  GlobalDataCache& c = GlobalDataOfWorld();
  // While the asset is missing the reference stays empty, so each call tries the load again and a
  // later success is picked up.
  if (!c.data) {
    c.data = platform::Resources::Load<GlobalDataAsset>(GlobalDataAsset::DataPath);
    if (!c.data && !c.reportedMissing) {
      c.reportedMissing = true;
      platform::Debug::LogError(std::string("GlobalData: no build-flag asset at \"") + GlobalDataAsset::DataPath +
                                "\"; every flag reads false");
    }
  }
  return c.data.get();
}

namespace {

template <class T, class Field>
T GlobalDataFlag(Field GlobalDataAsset::*field, T fallback = T{}) {
  GlobalDataAsset* data = GlobalData::Data();
  // The member pointer lets one function serve fields of different types, each cast to the type
  // the accessor returns. Callers below pass no fallback, so without the asset switches are false,
  // numbers are 0 and the resolution is a default Vector2.
  return data ? static_cast<T>(data->*field) : fallback;
}

}  // namespace

bool GlobalData::IsTestMode() { return GlobalDataFlag<bool>(&GlobalDataAsset::IsTestMode); }
bool GlobalData::IsDestroyData() { return GlobalDataFlag<bool>(&GlobalDataAsset::IsDestroyData); }
bool GlobalData::IsShowTutorial() { return GlobalDataFlag<bool>(&GlobalDataAsset::IsShowTutorial); }
bool GlobalData::IsContentLock() { return GlobalDataFlag<bool>(&GlobalDataAsset::IsContentLock); }
bool GlobalData::IsShowPrologue() { return GlobalDataFlag<bool>(&GlobalDataAsset::IsShowPrologue); }
bool GlobalData::IsGuidCheck() { return GlobalDataFlag<bool>(&GlobalDataAsset::IsGuidCheck); }
bool GlobalData::IsAds() { return GlobalDataFlag<bool>(&GlobalDataAsset::IsAds); }
bool GlobalData::IsEventLog() { return GlobalDataFlag<bool>(&GlobalDataAsset::IsEventLog); }
bool GlobalData::IsReportLog() { return GlobalDataFlag<bool>(&GlobalDataAsset::IsReportLog); }
bool GlobalData::IsAI() { return GlobalDataFlag<bool>(&GlobalDataAsset::IsAI); }
platform::Vector2 GlobalData::StendardResolution() {
  return GlobalDataFlag<platform::Vector2>(&GlobalDataAsset::StendardResolution);
}
platform::SystemLanguage GlobalData::ForceLanguage() {
  // Without the asset this is the enum's zero value, not a marker for "no language forced".
  return GlobalDataFlag<platform::SystemLanguage>(&GlobalDataAsset::ForceLanguage);
}
int GlobalData::BundleVersionCode() { return GlobalDataFlag<int>(&GlobalDataAsset::BundleVersionCode); }

void GlobalData::SetBundleVersionCode(int value) {
  // Changes the loaded asset object in memory and writes nothing to a preference, so the number
  // lasts no longer than that object. Without an asset the value is dropped.
  if (GlobalDataAsset* data = Data()) data->BundleVersionCode = value;
}
