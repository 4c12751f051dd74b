// The sheet importer: turns design workbooks (.xlsx files or folders of sheet
// text files) into table assets under the resources folder.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

  Zindle::Table::TableImporter::Options options;
  options.resourcesRoot = resources;
  options.check = check;
  std::vector<std::filesystem::path> paths(workbooks.begin(), workbooks.end());
  Zindle::Table::TableImporter::Outcome outcome = Zindle::Table::TableImporter::Run(paths, options);
  for (const std::string& line : outcome.lines) std::printf("%s\n", line.c_str());
  std::printf("%d table asset(s) written, %d unchanged%s\n", outcome.written, outcome.unchanged,
              outcome.ok ? "" : "; there were errors");
  return outcome.ok ? 0 : 1;
}
