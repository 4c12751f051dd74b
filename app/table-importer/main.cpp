// The sheet importer: turns design workbooks (.xlsx files or folders of sheet
// text files) into table assets under the resources folder.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "tables/importer/TableImporter.h"

int main(int argc, char** argv) {
  CLI::App cli{"Zindle table importer: imports design sheets into table assets"};
  std::vector<std::string> workbooks;
  std::string resources = "content/Resources";
  bool check = false;
  cli.add_option("workbooks", workbooks, "workbooks: .xlsx files or folders of .tsv sheets")->required();
  cli.add_option("--resources", resources, "where the table assets go")->capture_default_str();
  cli.add_flag("--check", check, "write nothing; fail when an asset differs from a fresh import");
  CLI11_PARSE(cli, argc, argv);

  // Asset cells (clips, textures, templates) resolve against the content
  // folder that holds the resources; the world's data folder is a scratch one.
  const std::filesystem::path root = std::filesystem::absolute(resources);
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("zindle-table-importer-" + std::to_string(::getpid()));
  int status = 1;
  try {
    platform::WorldOptions options;
    options.name = "importer";
    options.contentDirectory = root.parent_path();
    options.dataDirectory = scratch;
    platform::World world(options);
    platform::World::Scope scope(world);

    Zindle::Table::TableImporter::Options importOptions;
    importOptions.resourcesRoot = root;
    importOptions.check = check;
    std::vector<std::filesystem::path> paths(workbooks.begin(), workbooks.end());
    Zindle::Table::TableImporter::Outcome outcome = Zindle::Table::TableImporter::Run(paths, importOptions);
    for (const std::string& line : outcome.lines) std::printf("%s\n", line.c_str());
    std::printf("%d table asset(s) written, %d unchanged%s\n", outcome.written, outcome.unchanged,
                outcome.ok ? "" : "; there were errors");
    status = outcome.ok ? 0 : 1;
  } catch (const std::exception& e) {
    // Never an abort: the failure is told, and the exit status says it.
    std::fprintf(stderr, "table importer: %s\n", e.what());
    status = 1;
  }
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
  return status;
}
