/*
 * Provides one three-sheet design in two forms, as cells for a workbook and as a folder of
 * tab-separated texts, so that both ways of importing can be held against the same expectations. A
 * change to one form has to be made in the other as well. ContentWorld supplies the temporary
 * folder to import into, and WriteClip puts the asset named by the clip column under its
 * resources. SameContentWorld opens a second world on that folder and has to be destroyed before
 * the first, which owns the folder.
 */
#pragma once
// The fixture design workbook of the importer tests, as an .xlsx file and as
// its text twin (the same shown cells), and a world whose content folder is a
// temporary one.
#include <filesystem>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "XlsxFixture.h"
#include "platform/core/File.h"

namespace test {

// The rows are chosen for their edge cases. "legacy" is ignored by the row above the markers, the
// column before "clip" has a type but no name, UNIT_2 stops after four values, one row has no key,
// and UNIT_1 and a localization key appear twice. The ampersand in a sheet name has to be escaped
// in the workbook's XML.
inline std::vector<XSheet> DesignSheets() {
  return {
      {"Fixture",
       {
           {"about", "", "", "", "", "DB_IGNORE"},
           {"DB_FIELD_NAMES", "count", "rate", "enabled", "kind", "legacy", "tags", "values", "tint", "", "clip"},
           {"DB_FIELD_TYPES", "int", "float", "bool", "enum_FixtureKind", "int", "list_string", "list_float", "Color",
            "string", "AudioClip"},
           {"UNIT_1", Num("3"), Num("0.5", 1), Bool(true), "flyer", Num("9"), "fast,light", "1.5,2", "(255,0,0,255)",
            "a note", "Sound/Hit"},
           {"DB_IGNORE", "a comment row"},
           {"UNIT_2", Num("12"), Num("0.30000000000000004"), Bool(false), "Runner"},
           {"", "no key"},
           {"UNIT_1", Num("99")},
       }},
      {"Fixture&Old", {{"DB_FIELD_NAMES", "count"}, {"DB_FIELD_TYPES", "int"}, {"OLD", "1"}}},
      {"ZindleLocalization",
       {
           {"DB_FIELD_NAMES", "ko", "en", "jp", "tw", "de", "fr", "pt", "es", "ru"},
           {"DB_FIELD_TYPES", "string", "string", "string", "string", "string", "string", "string", "string", "string"},
           {"ZindleLocalization_UICommon_1001", "확인", "OK", "OK", "確定", "OK", "OK", "OK", "Aceptar", "ОК"},
           {"ZindleLocalization_Toast_1", InlineText("두 줄\n텍스트"), "Tab\there", FormulaText("UPPER"), "back\\slash",
            " spaced ", "", "", "", "конец"},
           {"ZindleLocalization_UICommon_1001", "중복"},
       }},
  };
}

// The same sheets as the text form shows them (numbers as formatted, booleans as words).
inline bool WriteDesignTexts(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  // The texts carry what a cell shows, not what it stores: 0.5 appears as 0.50, and
  // 0.30000000000000004 as 0.3.
  bool ok =
      platform::File::WriteAllText(
          folder / "Fixture.tsv",
          "about\t\t\t\t\tDB_IGNORE\n"
          "DB_FIELD_NAMES\tcount\trate\tenabled\tkind\tlegacy\ttags\tvalues\ttint\t\tclip\n"
          "DB_FIELD_TYPES\tint\tfloat\tbool\tenum_FixtureKind\tint\tlist_string\tlist_float\tColor\tstring\tAudioClip\n"
          "UNIT_1\t3\t0.50\tTRUE\tflyer\t9\tfast,light\t1.5,2\t(255,0,0,255)\ta note\tSound/Hit\n"
          "DB_IGNORE\ta comment row\n"
          "UNIT_2\t12\t0.3\tFALSE\tRunner\n"
          "\tno key\n"
          "UNIT_1\t99\n")
          .ok();
  // The write stands before "&& ok" on purpose: with the operands swapped, an earlier failure
  // would short-circuit and this file would not be written.
  ok = platform::File::WriteAllText(folder / "Fixture&Old.tsv", "DB_FIELD_NAMES\tcount\nDB_FIELD_TYPES\tint\nOLD\t1\n")
           .ok() &&
       ok;
  // A line is a row and a tab parts the cells, so a line break, tab or backslash inside a cell is
  // written as a backslash escape. The blanks around "spaced" are part of the cell and must stay.
  ok = platform::File::WriteAllText(
           folder / "ZindleLocalization.tsv",
           "DB_FIELD_NAMES\tko\ten\tjp\ttw\tde\tfr\tpt\tes\tru\n"
           "DB_FIELD_TYPES\tstring\tstring\tstring\tstring\tstring\tstring\tstring\tstring\tstring\n"
           "ZindleLocalization_UICommon_1001\t확인\tOK\tOK\t確定\tOK\tOK\tOK\tAceptar\tОК\n"
           "ZindleLocalization_Toast_1\t두 줄\\n텍스트\tTab\\there\tUPPER\tback\\\\slash\t spaced \t\t\t\tконец\n"
           "ZindleLocalization_UICommon_1001\t중복\n")
           .ok() &&
       ok;
  return ok;
}

// The clip that the fixture's asset column names.
inline bool WriteClip(const std::filesystem::path& resources) {
  // The sheet names the clip as "Sound/Hit", which is this path below the resources folder without
  // ".asset.json".
  std::filesystem::create_directories(resources / "Sound");
  return platform::File::WriteAllText(resources / "Sound" / "Hit.asset.json",
                                      R"({"type": "AudioClip", "fields": {"length": 2.5}})")
      .ok();
}

// A world whose content folder is <temp>/content, current while this lives.
class ContentWorld {
 public:
  ContentWorld() : world_(Options(dir_.path())), scope_(world_) {}
  platform::World& world() { return world_; }
  std::filesystem::path content() const { return dir_.path() / "content"; }
  std::filesystem::path resources() const { return content() / "Resources"; }
  std::filesystem::path temp() const { return dir_.path(); }

 private:
  // Static because it runs while world_ is still being constructed. Data and content are sibling
  // folders, so what the world saves does not land among the content.
  static platform::WorldOptions Options(const std::filesystem::path& dir) {
    platform::WorldOptions options = OptionsFor(dir / "data");
    options.contentDirectory = dir / "content";
    return options;
  }
  // The order of these members matters: dir_ has to exist before world_ takes its path, and world_
  // before scope_ makes it current. Destruction runs in reverse, so the folder outlasts the world
  // that uses it.
  TempDir dir_;
  platform::World world_;
  platform::World::Scope scope_;
};

// Another world on the content folder of `first` (another client on the same
// machine), current while this lives.
class SameContentWorld {
 public:
  explicit SameContentWorld(const ContentWorld& first) : world_(Options(first)), scope_(world_) {}
  platform::World& world() { return world_; }

 private:
  static platform::WorldOptions Options(const ContentWorld& first) {
    // A data folder of its own keeps the two clients' saved state apart while they share the
    // content.
    platform::WorldOptions options = OptionsFor(first.temp() / "data-second", "second");
    options.contentDirectory = first.content();
    return options;
  }
  platform::World world_;
  platform::World::Scope scope_;
};

}  // namespace test
