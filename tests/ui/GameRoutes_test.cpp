// Every screen's popup routes once the game UI registered on a world: the
// names each screen opens, and how (pushed, or single in the popup tree).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TestWorld.h"
#include "flow/screens/ScreenRegistry.h"
#include "ui/GameUI.h"

namespace {

using Mode = ScreenRegistry::PopupMode;
using Routes = std::vector<std::pair<std::string, Mode>>;

// Compares complete lists, so a route that is added, lost or given another mode fails the test,
// not just a missing name.
TEST(GameRoutes, EachScreenRoutesItsOwnPopups) {
  // The registry belongs to a world, so the world must exist before the routes are registered and
  // read.
  test::TestWorld w;
  RegisterGameUI();
  ScreenRegistry* registry = ScreenRegistry::Instance();
  // The comparison also depends on order. The names stand in alphabetical order, so a new popup
  // has to be entered at its place and not at the end.
  const Routes lobby = {
      {"Popup.Alert", Mode::Push},
      {"Popup.Attendance", Mode::Push},
      {"Popup.Booster", Mode::Push},
      {"Popup.CharacterCollection", Mode::Push},
      {"Popup.CharacterInfo", Mode::Push},
      {"Popup.DataComparison", Mode::Push},
      {"Popup.Language", Mode::Push},
      {"Popup.Leaderboard", Mode::Push},
      {"Popup.LevelUp", Mode::Push},
      {"Popup.Match", Mode::Push},
      {"Popup.MatchFriend", Mode::Push},
      {"Popup.MatchFriendAttend", Mode::Push},
      {"Popup.MatchFriendGuest", Mode::Push},
      {"Popup.MatchFriendMaster", Mode::Push},
      {"Popup.MatchLoading", Mode::Single},
      {"Popup.MatchLoadingAI", Mode::Single},
      {"Popup.NickName", Mode::Push},
      {"Popup.Option", Mode::Push},
      {"Popup.Shop", Mode::Push},
      {"Popup.TownBuildComplete", Mode::Push},
  };
  EXPECT_EQ(registry->Routes(ScreenRegistry::Screen::Lobby), lobby);
  EXPECT_EQ(registry->Routes(ScreenRegistry::Screen::Title),
            (Routes{{"Popup.Alert", Mode::Push}, {"Popup.NickName", Mode::Push}}));
  // Only the emoji popup is single here; the others are pushed.
  EXPECT_EQ(registry->Routes(ScreenRegistry::Screen::Race), (Routes{{"Popup.Alert", Mode::Push},
                                                                    {"Popup.DungeonEmoji", Mode::Single},
                                                                    {"Popup.DungeonPause", Mode::Push},
                                                                    {"Popup.DungeonResult", Mode::Push}}));
  // The tutorial has no alert route, unlike the other three screens.
  EXPECT_EQ(registry->Routes(ScreenRegistry::Screen::Tutorial), (Routes{{"Popup.DungeonResult", Mode::Push}}));
  // The lobby does route this name, so the check shows that one screen's routes do not leak into
  // another's.
  EXPECT_FALSE(registry->HasPopup(ScreenRegistry::Screen::Title, "Popup.Shop"));
}

}  // namespace
