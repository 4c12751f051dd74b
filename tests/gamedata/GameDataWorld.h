#pragma once
// Helpers of the game-data tests: a world on a given data directory with a
// device whose facts are fixed (id, UTC offset, language), so that first-start
// defaults and the save file are the same on every run; design rows replaced
// in the world's own copy of a table; the game clock set to a UTC instant; and
// the golden files beside the tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include "TestWorld.h"
#include "gamedata/settings/UtilTime.h"
#include "platform/core/Json.h"
#include "platform/core/TimeSpan.h"
#include "platform/core/World.h"
#include "tables/TableView.h"

namespace gamedatatest {

inline constexpr const char* kDeviceId = "7d3f1c2e-device-0001";

// A world on `dataDir`, current while this lives, with a fixed device.
class DeviceWorld {
 public:
  explicit DeviceWorld(const std::filesystem::path& dataDir, platform::TimeSpan utcOffset = platform::TimeSpan(9, 0, 0),
                       std::string name = "device")
      : world_(test::OptionsFor(dataDir, std::move(name))), scope_(world_) {
    world_.application().deviceUniqueIdentifier = kDeviceId;
    world_.application().utcOffset = utcOffset;
    world_.application().systemLanguage = platform::SystemLanguage::English;
  }
  platform::World& world() { return world_; }
  platform::World* operator->() { return &world_; }

 private:
  platform::World world_;
  platform::World::Scope scope_;
};

// Replaces every row of table TTable in the current world's own copy by rows
// read from JSON (their stored field names), each initialised.
template <class TTable>
void ReplaceRows(std::initializer_list<const char*> rows) {
  using Row = typename TTable::Rows::mapped_type;
  TTable* table = Zindle::Table::TableView::Current().Own<TTable>();
  ASSERT_NE(table, nullptr);
  table->tableDatas().clear();
  for (const char* json : rows) {
    auto row = platform::FromJson<Row>(json);
    ASSERT_TRUE(row) << row.message();
    row->Initialize();
    table->tableDatas().insert_or_assign(row->Key(), *row);
  }
}

// The game clock at `utc`, counted from now.
inline void SetClockUtc(int year, int month, int day, int hour, int minute, int second = 0) {
  UtilTime::SetTime(platform::DateTime(year, month, day, hour, minute, second, 0, platform::DateTimeKind::Utc));
}

inline int64_t UnixMs(int year, int month, int day, int hour, int minute) {
  return platform::ToUnixTimeMilliseconds(
      platform::DateTime(year, month, day, hour, minute, 0, 0, platform::DateTimeKind::Utc));
}

inline std::filesystem::path GoldenPath(const std::string& name) {
  return std::filesystem::path(ZINDLE_SOURCE_DIR) / "tests" / "gamedata" / "golden" / name;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// `actual` equals the golden file `name`; with ZINDLE_WRITE_GOLDEN set in the
// environment the file is written from `actual` instead (after a deliberate
// change of the format or the design tables).
inline void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::filesystem::path path = GoldenPath(name);
  if (std::getenv("ZINDLE_WRITE_GOLDEN")) {
    WriteBytes(path, actual);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << path << " is missing";
  EXPECT_EQ(actual, ReadBytes(path)) << "differs from " << path;
}

}  // namespace gamedatatest
