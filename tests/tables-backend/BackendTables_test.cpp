// The backend's server functions read the design tables with no world in the
// process: their own view over the content folder's table set, with the title
// data applied through the same overrides a login runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "backend/BackendTestSupport.h"
#include "backend/FunctionContext.h"
#include "backend/TitleConfig.h"
#include "platform/core/World.h"
#include "tables/DesignTables.h"
#include "tables/TableSet.h"
#include "tables/TableView.h"

namespace Zindle::Table {
namespace {

using platform::FunctionOutcome;
using platform::JsonValue;

const std::filesystem::path kContent = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";

TEST(BackendTables, AServerFunctionReadsARowAndADefineValueWithoutAWorld) {
  ASSERT_EQ(platform::World::CurrentOrNull(), nullptr);
  auto clock = std::make_shared<test::BackendClock>();
  std::shared_ptr<platform::GameBackend> backend = test::OpenBackend(clock);
  ASSERT_NE(backend, nullptr);

  platform::Result<platform::TitleConfig> title = platform::TitleConfig::Load(kContent);
  ASSERT_TRUE(title) << title.message();
  std::map<std::string, std::string> titleData = title->titleData;
  titleData["DefineValue"] = R"([{"_key": "DV_GAME_ROUND", "_value": 5}])";
  titleData["DefineValueList"] = R"([{"_key": "DVL_TEAM_SCORE_LIST", "_list": [9, 7, 5, 3, 2, 1, 1, 1]}])";
  TableView view(std::make_shared<const TableSet>(kContent));
  DesignTables tables(view);
  tables.ApplyTitleData(titleData);

  backend->functions().Register("ReadTables", [&tables](platform::FunctionContext&, const JsonValue& parameter) {
    const TableUnitData* unit = tables.GetTableUnitData(parameter.at("unit").get<std::string>());
    const std::vector<float>* scores = tables.GetDefineValueList("DVL_TEAM_SCORE_LIST");
    return FunctionOutcome::Return(JsonValue{{"nameKey", unit == nullptr ? "" : unit->nameKey()},
                                             {"rounds", tables.GetDefineValue("DV_GAME_ROUND")},
                                             {"firstTeamScore", scores == nullptr ? 0.0f : scores->front()}});
  });
  test::Caller player = test::LoginCustom(*backend, "device-1");
  auto reply = test::Execute(*backend, player, "ReadTables", JsonValue{{"unit", "UNIT_1"}});
  ASSERT_TRUE(reply) << reply.error().GenerateErrorReport();
  EXPECT_EQ(*reply.value().FunctionResult,
            (JsonValue{{"nameKey", "LOC_UnitName_1"}, {"rounds", 5.0f}, {"firstTeamScore", 9.0f}}));

  // The overrides went into the view's own copies; the set keeps the authored rows.
  EXPECT_EQ(view.set().Get<TableDefineValue>()->GetData("DV_GAME_ROUND")->value(), 3.0f);
  EXPECT_EQ(view.set().Get<TableDefineValueList>()->GetData("DVL_TEAM_SCORE_LIST")->list().front(), 10.0f);
  EXPECT_EQ(view.set().Get<TableUnit>()->world(), nullptr);
  EXPECT_EQ(platform::World::CurrentOrNull(), nullptr);
}

}  // namespace
}  // namespace Zindle::Table
