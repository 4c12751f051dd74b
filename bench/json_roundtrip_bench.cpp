// Round trip of a save-sized record (about 2 KB of JSON) through text.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Class.h"
#include "platform/core/Enum.h"
#include "platform/core/Json.h"

namespace {

ZENUM(UnitGrade, int32_t, Common, Rare, Epic, Legend)

struct UnitRecord {
  int32_t unitId = 0;
  int32_t level = 1;
  int64_t exp = 0;
  float speed = 1.0f;
  UnitGrade grade{};
  bool locked = false;
  std::vector<int32_t> skins;
};
ZCLASS(UnitRecord, FIELDS(unitId, level, exp, speed, grade, locked, skins))

struct SaveRecord {
  std::string nickName = "Player";
  int64_t gold = 0;
  int64_t gem = 0;
  double playSeconds = 0;
  std::vector<UnitRecord> units;
  std::map<std::string, int32_t> counters;
  std::vector<std::string> badges;
};
ZCLASS(SaveRecord, FIELDS(nickName, gold, gem, playSeconds, units, counters, badges))

SaveRecord MakeSave() {
  SaveRecord save;
  // The characters outside ASCII put multi-byte text through both the writer and the reader.
  save.nickName = "Zindle Racer 名前";
  // Past the 32-bit range, so the value needs the full int64_t field.
  save.gold = 9876543210;
  save.gem = 1234;
  save.playSeconds = 98765.4321;
  for (int i = 0; i < 18; ++i) {
    UnitRecord unit;
    unit.unitId = 1000 + i;
    unit.level = i + 1;
    unit.exp = 100000 + i * 37;
    // Most steps of 0.1 have no exact binary form, so these are real fractions to format and
    // parse.
    unit.speed = 1.0f + static_cast<float>(i) * 0.1f;
    // The remainder stays within 0 to 3, one value for each of the four grades: unit 6 gets 2.
    unit.grade = static_cast<UnitGrade>(i % 4);
    unit.locked = i % 3 == 0;
    unit.skins = {i, i + 1, i + 2};
    save.units.push_back(unit);
  }
  for (int i = 0; i < 10; ++i) save.counters["stage_" + std::to_string(i)] = i * 11;
  for (int i = 0; i < 5; ++i) save.badges.push_back("badge_" + std::to_string(i));
  return save;
}

// The record is built before the loop, so an iteration times only writing the text and reading it
// back.
void BM_JsonRoundTrip(benchmark::State& state) {
  const SaveRecord save = MakeSave();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = platform::ToJson(save);
    auto back = platform::FromJson<SaveRecord>(text);
    if (!back) state.SkipWithError(back.message().c_str());
    // The same record is written each time, so the last size holds for every iteration.
    bytes = text.size();
    benchmark::DoNotOptimize(back);
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
  // Counts the text once per iteration, although each iteration both writes and reads it.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_JsonRoundTrip);

void BM_JsonWrite(benchmark::State& state) {
  const SaveRecord save = MakeSave();
  // Handing the string to DoNotOptimize keeps the compiler from dropping a result nobody reads.
  for (auto _ : state) benchmark::DoNotOptimize(platform::ToJson(save));
}
BENCHMARK(BM_JsonWrite);

void BM_JsonRead(benchmark::State& state) {
  // Written once ahead of the loop, so that only the reading is timed.
  const std::string text = platform::ToJson(MakeSave());
  for (auto _ : state) benchmark::DoNotOptimize(platform::FromJson<SaveRecord>(text));
}
BENCHMARK(BM_JsonRead);

}  // namespace

BENCHMARK_MAIN();
