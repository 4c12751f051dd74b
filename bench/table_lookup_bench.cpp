// Design-table lookups after the first load: a row by key in a table of
// 6,531 rows, and a define value, each with the key already a std::string and
// with a key constant (which builds the string on every call).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/File.h"
#include "platform/core/World.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"
#include "tables/importer/TableImporter.h"

namespace {

namespace fs = std::filesystem;
using Zindle::Table::TableAccess;
using Zindle::Table::TableItemKeys;

// A world whose content folder holds a NickName and a DefineValue table.
class TablesWorld {
 public:
  TablesWorld() : dir_(fs::temp_directory_path() / ("zindle-bench-tables-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_ / "Sheets");
    std::string names = "DB_FIELD_NAMES\tnickName\nDB_FIELD_TYPES\tstring\n";
    for (int n = 10001; n <= 16531; ++n)
      names += "NickName_" + std::to_string(n) + "\tRacer" + std::to_string(n) + "\n";
    std::string values = "DB_FIELD_NAMES\tvalue\nDB_FIELD_TYPES\tfloat\n";
    for (int n = 0; n < 34; ++n) values += "DV_FILLER_" + std::to_string(n) + "\t" + std::to_string(n) + "\n";
    values += "DV_EMOJI_COOL_SECOND\t3\n";
    (void)platform::File::WriteAllText(dir_ / "Sheets" / "NickName.tsv", names);
    (void)platform::File::WriteAllText(dir_ / "Sheets" / "DefineValue.tsv", values);
    Zindle::Table::TableImporter::Run({dir_ / "Sheets"}, {dir_ / "content" / "Resources", false});
    platform::WorldOptions options;
    options.dataDirectory = dir_ / "data";
    options.contentDirectory = dir_ / "content";
    world_.emplace(options);
    scope_.emplace(*world_);
    TableAccess::GetTableNickName();  // the first load is not what is measured
    TableAccess::GetTableDefineValue();
  }
  ~TablesWorld() {
    scope_.reset();
    world_.reset();
    fs::remove_all(dir_);
  }

 private:
  fs::path dir_;
  std::optional<platform::World> world_;
  std::optional<platform::World::Scope> scope_;
};

void BM_RowByKey(benchmark::State& state) {
  TablesWorld tables;
  const std::string key = "NickName_14321";
  for (auto _ : state) benchmark::DoNotOptimize(TableAccess::GetTableNickNameData(key));
}
BENCHMARK(BM_RowByKey);

void BM_RowByKeyConstant(benchmark::State& state) {
  TablesWorld tables;
  for (auto _ : state) benchmark::DoNotOptimize(TableAccess::GetTableNickNameData(TableItemKeys::NickName_14321));
}
BENCHMARK(BM_RowByKeyConstant);

void BM_DefineValue(benchmark::State& state) {
  TablesWorld tables;
  const std::string key = "DV_EMOJI_COOL_SECOND";
  for (auto _ : state) benchmark::DoNotOptimize(TableAccess::GetDefineValue(key));
}
BENCHMARK(BM_DefineValue);

void BM_DefineValueConstant(benchmark::State& state) {
  TablesWorld tables;
  for (auto _ : state) benchmark::DoNotOptimize(TableAccess::GetDefineValue(TableItemKeys::DV_EMOJI_COOL_SECOND));
}
BENCHMARK(BM_DefineValueConstant);

}  // namespace

BENCHMARK_MAIN();
