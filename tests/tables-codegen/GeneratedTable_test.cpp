// Classes generated at build time from the fixture sheet (one column of each kind): they compile,
// the importer fills their asset from the sheet, and the generated access class reads it back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "framework/pools/ObjectPoolManager.h"
#include "gen/CodeGenFixturePopupState.h"
#include "gen/CodeGenFixtureTableAccess.h"
#include "gen/CodeGenFixtureTableItemKeys.h"
#include "platform/assets/ObjectFields.h"
#include "platform/core/File.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "tables/importer/TableImporter.h"

namespace Zindle::Table {
namespace {

namespace fs = std::filesystem;

// A world whose content folder is a temporary one, holding the clip the sheet names.
class FixtureWorld {
 public:
  FixtureWorld() : world_(Options(dir_.path())), scope_(world_) {
    fs::create_directories(resources() / "Sound");
    EXPECT_TRUE(platform::File::WriteAllText(resources() / "Sound" / "Hit.asset.json",
                                             R"({"type": "AudioClip", "fields": {"length": 2.5}})"));
  }
  fs::path resources() const { return dir_.path() / "content" / "Resources"; }

 private:
  static platform::WorldOptions Options(const fs::path& dir) {
    platform::WorldOptions options = test::OptionsFor(dir / "data");
    options.contentDirectory = dir / "content";
    return options;
  }
  test::TempDir dir_;
  platform::World world_;
  platform::World::Scope scope_;
};

using Access = CodeGenFixtureTableAccess;

TEST(GeneratedTable, TheSheetImportsIntoTheGeneratedClassesAndReadsBack) {
  FixtureWorld w;
  platform::LogCapture log;
  TableImporter::Outcome outcome = TableImporter::Run({ZINDLE_CODEGEN_SHEETS}, {w.resources(), false});
  ASSERT_TRUE(outcome.ok) << ::testing::PrintToString(outcome.lines);
  ASSERT_EQ(outcome.written, 1);
  // The written asset is what a fresh import gives.
  EXPECT_TRUE(TableImporter::Run({ZINDLE_CODEGEN_SHEETS}, {w.resources(), true}).ok);

  const TableCodeGenFixture* table = Access::GetTableCodeGenFixture();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->sheetName, "CodeGenFixture");
  EXPECT_EQ(table->GetKeysEnumerator(),
            (std::vector<std::string>{CodeGenFixtureTableItemKeys::ROW_1, CodeGenFixtureTableItemKeys::ROW_2}));
  EXPECT_EQ(Access::GetTableCodeGenFixtureDictionary()->size(), 2u);

  const TableCodeGenFixtureData* first = Access::GetTableCodeGenFixtureData("ROW_1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Key(), "ROW_1");
  EXPECT_EQ(first->name(), "First");
  EXPECT_EQ(first->values(), (std::vector<float>{1.5f, 2.0f}));
  EXPECT_EQ(first->count(), 3);
  EXPECT_EQ(first->big(), 18446744073709551615ull);
  EXPECT_EQ(first->small(), -5);
  EXPECT_DOUBLE_EQ(first->ratio(), 0.25);
  EXPECT_TRUE(first->on());
  EXPECT_EQ(first->kind(), CodeGenFixtureKind::Flyer);
  EXPECT_EQ(first->kinds(), (std::vector<CodeGenFixtureKind>{CodeGenFixtureKind::Runner, CodeGenFixtureKind::Flyer}));
  EXPECT_FLOAT_EQ(first->tint().r, 1.0f);
  EXPECT_FLOAT_EQ(first->tint().g, 0.0f);
  EXPECT_FLOAT_EQ(first->pos().z, 3.0f);
  EXPECT_FLOAT_EQ(first->flat().y, 5.0f);
  EXPECT_FLOAT_EQ(first->quad().w, 4.0f);
  ASSERT_TRUE(first->clip());
  EXPECT_FLOAT_EQ(first->clip()->length(), 2.5f);
  EXPECT_TRUE(first->tex().empty());
  EXPECT_FALSE(first->mat());
  EXPECT_FALSE(first->prefab());
  EXPECT_EQ(first->tags(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(first->grid().empty());  // two-dimensional lists have no text form

  // The sheet types this key with spaces around it: its constant and its row key are trimmed alike.
  EXPECT_STREQ(CodeGenFixtureTableItemKeys::ROW_2, "ROW_2");
  const TableCodeGenFixtureData* second = Access::GetTableCodeGenFixtureData(CodeGenFixtureTableItemKeys::ROW_2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Key(), "ROW_2");
  EXPECT_EQ(second->name(), "Second \"quoted\"");
  EXPECT_EQ(second->count(), -7);
  EXPECT_DOUBLE_EQ(second->ratio(), 1000.0);
  EXPECT_FALSE(second->on());
  EXPECT_EQ(second->kind(), CodeGenFixtureKind::Runner);
  EXPECT_TRUE(second->values().empty());
  EXPECT_FALSE(second->clip());

  // The generated lookup warns about a missed key, as the game's generator output does.
  EXPECT_EQ(Access::GetTableCodeGenFixtureData("ROW_3"), nullptr);
  EXPECT_EQ(log.Count(platform::LogType::Warning, "Not Find TableCodeGenFixtureData // KeyName : ROW_3"), 1);
}

TEST(GeneratedTable, TheRowClassMatchesItsSheetAndTheLeftOutColumnIsNoField) {
  std::vector<std::string> names;
  for (const platform::FieldInfo& field : RowFields<TableCodeGenFixtureData>()) names.push_back(field.name);
  EXPECT_EQ(names, (std::vector<std::string>{"_name", "_values", "_count", "_big", "_small", "_ratio", "_on", "_kind",
                                             "_kinds", "_tint", "_pos", "_flat", "_quad", "_clip", "_tex", "_mat",
                                             "_prefab", "_tags", "_grid"}));
}

TEST(GeneratedTable, ThePopupAndUserContextSkeletonsAreUsable) {
  test::TestWorld w;
  using UI::CodeGenFixturePopupParam;
  CodeGenFixturePopupParam* param = CodeGenFixturePopupParam::Create();
  EXPECT_EQ(param->popupName, "CodeGenFixturePopup");
  EXPECT_EQ(param->popupPath, "Popup/");
  UI::CodeGenFixturePopupModel model;
  model.OnEnter(param);
  EXPECT_EQ(model.Param(), param);
  model.OnExit();  // back to its pool
  EXPECT_EQ(ObjectPoolManager<CodeGenFixturePopupParam>::Instance()->GetPool().Count(), 1);
  UI::CodeGenFixturePopupState state;
  EXPECT_FALSE(state.IsLockClose());
  EXPECT_NE(platform::TypeRegistry::FindByName("Zindle.UI.CodeGenFixturePopupView"), nullptr);
  // Its object codec writes the fields of its framework base.
  UI::CodeGenFixturePopupView view;
  platform::JsonValue fields = platform::JsonValue::object();
  platform::WriteContext ctx;
  ASSERT_TRUE(platform::ObjectFields::Write(view, fields, ctx));
  EXPECT_TRUE(fields.contains("openSoundKey")) << fields.dump();
}

}  // namespace
}  // namespace Zindle::Table
