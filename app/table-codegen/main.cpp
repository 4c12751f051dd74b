// The table code generator: reads design workbooks (.xlsx files or folders of
// sheet text files) and writes the C++ classes that read their tables.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tables/codegen/CodeGen.h"
#include "tables/codegen/CodeGenWriter.h"
#include "tables/importer/DBExcelDataHelper.h"
#include "tables/importer/TableImporter.h"

namespace {

// "ENUM=VALUE" into `to`; false, with an error line, for anything else.
bool SplitPairs(const char* option, const std::vector<std::string>& pairs, std::map<std::string, std::string>& to) {
  for (const std::string& pair : pairs) {
    // The first equals sign splits, so a value may contain more of them. "Color=ui/Color.h" splits
    // at 5 into "Color" and "ui/Color.h"; "Color=" has 5 + 1 equal to its size of 6 and is refused
    // for its empty value, as "=x" is for its empty name.
    const std::size_t at = pair.find('=');
    if (at == std::string::npos || at == 0 || at + 1 == pair.size()) {
      std::fprintf(stderr, "error: %s takes ENUM=VALUE, not \"%s\"\n", option, pair.c_str());
      return false;
    }
    // An enum named twice keeps the last value given.
    to[pair.substr(0, at)] = pair.substr(at + 1);
  }
  return true;
}

// The parts named in a comma list; false, with an error line, for an unknown name.
bool ReadParts(const std::string& list, Zindle::CodeGenParts& parts) {
  // Pairs each word with the address of its flag, so one table serves both the clearing and the
  // lookup. A new part needs an entry here and a place in the error text below.
  std::pair<const char*, bool*> names[] = {{"row-bases", &parts.rowBases},
                                           {"rows", &parts.rows},
                                           {"assets", &parts.assets},
                                           {"access", &parts.access},
                                           {"keys", &parts.keys}};
  // A given list replaces the defaults instead of adding to them, so everything is switched off
  // first.
  for (auto& [name, flag] : names) *flag = false;
  std::size_t start = 0;
  // The test includes the end of the list so that an empty last word is seen. "rows" ends at 4 and
  // the next start of 5 stops the loop; "rows," starts again at 5, which equals its size, reads an
  // empty word and is refused.
  while (start <= list.size()) {
    std::size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    const std::string word = list.substr(start, end - start);
    start = end + 1;
    bool known = false;
    for (auto& [name, flag] : names) {
      if (word == name) *flag = known = true;
    }
    if (!known) {
      std::fprintf(stderr, "error: --parts knows row-bases, rows, assets, access and keys, not \"%s\"\n", word.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

// Gathers all input, generates everything in memory and only then touches the output folder.
// Returns 0 on success and 1 for an error found here or, with --check, for any difference.
int main(int argc, char** argv) {
  CLI::App cli{"Zindle table code generator: writes the classes that read the design tables"};
  std::vector<std::string> workbooks;
  std::string out = "tables";
  std::string prefix;
  std::vector<std::string> enumHeaders;
  std::vector<std::string> enumNamespaces;
  std::string partList;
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
  // Without extra arguments the option takes one value each time, so a workbook path that follows
  // it is not swallowed as another pair. The same holds for --enum-namespace and --popup.
  cli.add_option("--enum-header", enumHeaders, "ENUM=HEADER: the header declaring an enum that a column names")
      ->allow_extra_args(false);
  cli.add_option("--default-enum-header", options.defaultEnumHeader,
                 "the header declaring the enums that no --enum-header names");
  cli.add_option("--enum-namespace", enumNamespaces, "ENUM=NAMESPACE: the namespace of an enum outside Zindle::Table")
      ->allow_extra_args(false);
  cli.add_option("--parts", partList,
                 "only these parts of the tables: row-bases, rows, assets, access, keys (comma list)");
  cli.add_flag("--no-key-warning", noKeyWarning, "key lookups that miss log nothing");
  cli.add_option("--popup", popups, "NAME=PATH: a screen popup's classes, its template PATH + NAME")
      ->allow_extra_args(false);
  cli.add_flag("--user-context", userContext, "the game's user-context class ZindleUserContextClient");
  cli.add_flag("--check", check, "write nothing; fail when a generated file differs from a fresh generation");
  CLI11_PARSE(cli, argc, argv);
  if (!SplitPairs("--enum-header", enumHeaders, options.enumHeaders) ||
      !SplitPairs("--enum-namespace", enumNamespaces, options.enumNamespaces)) {
    return 1;
  }
  // With no list the default parts stay as they are; ReadParts would clear them.
  if (!partList.empty() && !ReadParts(partList, options.parts)) return 1;
  options.keyMissWarning = !noKeyWarning;

  std::vector<Zindle::Table::SerializeTableSchema> sheets;
  for (const std::string& path : workbooks) {
    Zindle::Table::DBExcelDataHelper helper(path);
    if (!helper.IsOpen()) {
      std::fprintf(stderr, "error: %s\n", helper.openError().c_str());
      return 1;
    }
    Zindle::Table::WorkbookTables tables = Zindle::Table::TableImporter::ReadWorkbook(helper);
    // Prints every error of this workbook before giving up, so they can be mended in one go; the
    // workbooks after it are not read.
    for (const std::string& error : tables.errors) {
      std::fprintf(stderr, "error: %s: %s\n", path.c_str(), error.c_str());
    }
    if (!tables.errors.empty()) return 1;
    // The sheets of all workbooks end up in one list, in command-line order, and are generated by
    // a single call, not book by book.
    for (auto& sheet : tables.table.sheets) sheets.push_back(std::move(sheet));
  }

  if (workbooks.empty() && popups.empty() && !userContext) {
    std::fprintf(stderr, "error: nothing to generate: name workbooks, --popup or --user-context\n");
    return 1;
  }
  // Results are collected first and checked below, before anything is written, so one failed
  // generation leaves the output folder as it was.
  std::vector<platform::Result<Zindle::CodeGen::Files>> parts;
  if (!sheets.empty()) parts.push_back(Zindle::CodeGen::CodeGenTables(sheets, prefix, options));
  for (const std::string& popup : popups) {
    const std::size_t at = popup.find('=');
    // A bare name gets the default path: "Shop" is generated with "Popup/", while "Shop=Event/" is
    // generated as "Shop" with "Event/".
    parts.push_back(at == std::string::npos
                        ? Zindle::CodeGen::CodeGenPopup(popup, "Popup/", options)
                        : Zindle::CodeGen::CodeGenPopup(popup.substr(0, at), popup.substr(at + 1), options));
  }
  if (userContext) parts.push_back(Zindle::CodeGen::CodeGenZindleUserContextClient(options));
  // Starts as a successful, empty result so that files can be appended through it at once.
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
    // Each differing name is printed first, and the exit code then lets a build script fail on
    // stale files.
    return differences->empty() ? 0 : 1;
  }
  auto written = Zindle::CodeGenWriter::Write(out, *files);
  if (!written) {
    std::fprintf(stderr, "error: %s\n", written.message().c_str());
    return 1;
  }
  int changed = 0;
  for (const Zindle::WrittenFile& file : *written) {
    // Any other outcome left the file alone. With 10 files of which 3 were written, the last line
    // reports 3 written and 10 - 3 = 7 unchanged or kept.
    if (file.outcome != Zindle::WriteOutcome::Written) continue;
    std::printf("wrote %s\n", (std::filesystem::path(out) / file.fileName).string().c_str());
    ++changed;
  }
  std::printf("%d file(s) written, %d unchanged or kept\n", changed, static_cast<int>(written->size()) - changed);
  return 0;
}
