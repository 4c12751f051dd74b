// The table code generator: reads design workbooks (.xlsx files or folders of
// sheet text files) and writes the C++ classes that read their tables.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tables/codegen/CodeGen.h"
#include "tables/codegen/CodeGenWriter.h"
#include "tables/importer/DBExcelDataHelper.h"
#include "tables/importer/TableImporter.h"

int main(int argc, char** argv) {
  CLI::App cli{"Zindle table code generator: writes the classes that read the design tables"};
  std::vector<std::string> workbooks;
  std::string out = "tables";
  std::string prefix;
  std::vector<std::string> enumHeaders;
  Zindle::CodeGenOptions options;
  bool noKeyWarning = false;
  bool check = false;
  std::vector<std::string> popups;
  bool userContext = false;
  cli.add_option("workbooks", workbooks, "workbooks: .xlsx files or folders of .tsv sheets");
  cli.add_option("--out", out, "the folder the classes go to")->capture_default_str();
  cli.add_option("--prefix", prefix, "the prefix of the access and key classes (Zindle: ZindleTableAccess)");
  cli.add_option("--include-prefix", options.includePrefix, "how generated files include each other")
      ->capture_default_str();
  cli.add_option("--enum-header", enumHeaders, "ENUM=HEADER: the header declaring an enum that a column names")
      ->allow_extra_args(false);
  cli.add_flag("--no-key-warning", noKeyWarning, "key lookups that miss log nothing");
  cli.add_option("--popup", popups, "NAME=PATH: a screen popup's classes, its template PATH + NAME")
      ->allow_extra_args(false);
  cli.add_flag("--user-context", userContext, "the game's user-context class ZindleUserContextClient");
  cli.add_flag("--check", check, "write nothing; fail when a generated file differs from a fresh generation");
  CLI11_PARSE(cli, argc, argv);
  for (const std::string& pair : enumHeaders) {
    const std::size_t at = pair.find('=');
    if (at == std::string::npos || at == 0 || at + 1 == pair.size()) {
      std::fprintf(stderr, "error: --enum-header takes ENUM=HEADER, not \"%s\"\n", pair.c_str());
      return 1;
    }
    options.enumHeaders[pair.substr(0, at)] = pair.substr(at + 1);
  }
  options.keyMissWarning = !noKeyWarning;

  std::vector<Zindle::Table::SerializeTableSchema> sheets;
  for (const std::string& path : workbooks) {
    Zindle::Table::DBExcelDataHelper helper(path);
    if (!helper.IsOpen()) {
      std::fprintf(stderr, "error: %s\n", helper.openError().c_str());
      return 1;
    }
    Zindle::Table::WorkbookTables tables = Zindle::Table::TableImporter::ReadWorkbook(helper);
    for (const std::string& error : tables.errors) {
      std::fprintf(stderr, "error: %s: %s\n", path.c_str(), error.c_str());
    }
    if (!tables.errors.empty()) return 1;
    for (auto& sheet : tables.table.sheets) sheets.push_back(std::move(sheet));
  }

  if (workbooks.empty() && popups.empty() && !userContext) {
    std::fprintf(stderr, "error: nothing to generate: name workbooks, --popup or --user-context\n");
    return 1;
  }
  std::vector<platform::Result<Zindle::CodeGen::Files>> parts;
  if (!sheets.empty()) parts.push_back(Zindle::CodeGen::CodeGenTables(sheets, prefix, options));
  for (const std::string& popup : popups) {
    const std::size_t at = popup.find('=');
    parts.push_back(at == std::string::npos
                        ? Zindle::CodeGen::CodeGenPopup(popup, "Popup/", options)
                        : Zindle::CodeGen::CodeGenPopup(popup.substr(0, at), popup.substr(at + 1), options));
  }
  if (userContext) parts.push_back(Zindle::CodeGen::CodeGenZindleUserContextClient(options));
  platform::Result<Zindle::CodeGen::Files> files = Zindle::CodeGen::Files{};
  for (auto& part : parts) {
    if (!part) {
      std::fprintf(stderr, "error: %s\n", part.message().c_str());
      return 1;
    }
    for (auto& file : *part) files->push_back(std::move(file));
  }
  if (check) {
    auto differences = Zindle::CodeGenWriter::Differences(out, *files);
    if (!differences) {
      std::fprintf(stderr, "error: %s\n", differences.message().c_str());
      return 1;
    }
    for (const std::string& name : *differences) std::printf("differs: %s\n", name.c_str());
    return differences->empty() ? 0 : 1;
  }
  auto written = Zindle::CodeGenWriter::Write(out, *files);
  if (!written) {
    std::fprintf(stderr, "error: %s\n", written.message().c_str());
    return 1;
  }
  int changed = 0;
  for (const Zindle::WrittenFile& file : *written) {
    if (file.outcome != Zindle::WriteOutcome::Written) continue;
    std::printf("wrote %s\n", (std::filesystem::path(out) / file.fileName).string().c_str());
    ++changed;
  }
  std::printf("%d file(s) written, %d unchanged or kept\n", changed, static_cast<int>(written->size()) - changed);
  return 0;
}
