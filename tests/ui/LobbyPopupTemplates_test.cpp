// The lobby popups' templates and pooled cells load with every reference and
// handler resolved; every lobby route opens its popup; the map shell with no
// keys shows no cell, and its confirm runs the opener's action once.
#include "LobbyPopupWorld.h"
#include "gamedata/pools/PoolManager.h"
#include "platform/assets/Resources.h"
#include "ui/popups/lobby/UIAttendancePopup.h"
#include "ui/popups/lobby/UIBoosterPopup.h"
#include "ui/popups/lobby/UICharacterCollectionPopup.h"
#include "ui/popups/lobby/UICharacterInfoPopup.h"
#include "ui/popups/lobby/UILeaderboardPopup.h"
#include "ui/popups/lobby/UIMapPopup.h"
#include "ui/popups/lobby/UIShopPopup.h"
#include "ui/popups/lobby/UITownBuildCompletePopup.h"

namespace lobbytest {
namespace {

using LobbyTemplatesTest = LobbyPopupTest;

// A fatal ASSERT inside In returns from the lambda only. Here the lambda is the whole body, so a
// missing template also ends the test before its pointer is used.
TEST_F(LobbyTemplatesTest, TheTemplatesAndPooledCellsLoad) {
  In([] {
    using platform::Resources;
    EXPECT_EQ(Resources::Load<UIAttendancePopupView>("Popup/UIAttendancePopup")->elements.size(), 7u);
    EXPECT_NE(Resources::Load<UIBoosterPopupView>("Popup/UIBoosterPopup"), nullptr);
    EXPECT_NE(Resources::Load<UICharacterCollectionPopupView>("Popup/UICharacterCollectionPopup"), nullptr);
    auto* info = Resources::Load<UICharacterInfoPopupView>("Popup/UICharacterInfoPopup");
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->animator.get(), nullptr);
    EXPECT_NE(info->unitElement.get(), nullptr);
    auto* shop = Resources::Load<UIShopPopupView>("Popup/UIShopPopup");
    ASSERT_NE(shop, nullptr);
    // The shop tests in LobbyShopPopup_test.cpp expect the same six cards, so changing the
    // template's count affects both.
    EXPECT_EQ(shop->shopGoldFrame->shopElements.size(), 6u);
    auto* board = Resources::Load<UILeaderboardPopupView>("Popup/UILeaderboardPopup");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->selectTabs.size(), 3u);
    EXPECT_NE(board->scrollView.get(), nullptr);
    EXPECT_NE(board->rankPlayerMineElement.get(), nullptr);
    EXPECT_NE(board->goLoading.get(), nullptr);
    EXPECT_NE(Resources::Load<UIMapPopupView>("Popup/UIMapPopup"), nullptr);
    EXPECT_NE(Resources::Load<UITownBuildCompletePopupView>("Popup/UITownBuildCompletePopup"), nullptr);
    Zindle::Pool* pool = PoolManager::UIPool();
    ASSERT_NE(pool, nullptr);
    // Pooled cells are looked up by string, so renaming a cell fails here rather than at compile
    // time.
    EXPECT_TRUE(pool->IsContains("UIUnitCollectionElement"));
    EXPECT_TRUE(pool->IsContains("UIMapElement"));
  });
}

TEST_F(LobbyTemplatesTest, EveryLobbyRouteOpensItsPopup) {
  // All seven routes run in one world, so each pass has to close its popup before the next begins.
  for (const char* route : {"Popup.Attendance", "Popup.Booster", "Popup.CharacterCollection", "Popup.CharacterInfo",
                            "Popup.Shop", "Popup.Leaderboard", "Popup.TownBuildComplete"}) {
    SCOPED_TRACE(route);
    // Checking the registration first tells a route that was never registered from a popup that
    // failed to open.
    EXPECT_TRUE(In([&] { return ScreenRegistry::Instance()->HasPopup(ScreenRegistry::Screen::Lobby, route); }));
    const size_t before = In([] { return UIManager::Instance()->UIPopupRoot()->childCount(); });
    Open(route);
    EXPECT_EQ(In([] { return UIManager::Instance()->UIPopupRoot()->childCount(); }), before + 1);
    In([] { Zindle::UIStateManager::Send("ClosePopup"); });
    // These rounds let the closed popup leave the root before the next pass reads `before`. One
    // that left late would cancel the new child: with before = 1, the count would stay 1 instead
    // of reaching 2.
    h->StepRounds(2);
  }
  // The map has no lobby route; the next test hands its state type and parameter straight to
  // AddPopup.
  EXPECT_FALSE(In([] { return ScreenRegistry::Instance()->HasPopup(ScreenRegistry::Screen::Lobby, "Popup.Map"); }));
}

TEST_F(LobbyTemplatesTest, TheMapShellWithNoKeysShowsNoCellAndConfirmsOnce) {
  int confirmed = 0;
  auto map = In([&] {
    auto screen = std::dynamic_pointer_cast<LobbyScreen>(Zindle::UIStateManager::Instance()->GetCurState());
    UIMapPopupParam* param = UIMapPopupParam::Create();
    param->AddConfirmCallback([&] { ++confirmed; });
    screen->AddPopup(Zindle::StateType::Of<UIMapPopupState>(), Zindle::WrapEventParam(param));
    return screen->GetCurrentPopupState<UIMapPopupState>();
  });
  ASSERT_NE(map, nullptr);
  h->StepRounds(2);
  UIMapPopupView* view = map->View.get();
  ASSERT_NE(view, nullptr);
  // The map view hangs under UICanvasRoot, while the routed popups above are counted under
  // UIPopupRoot.
  EXPECT_EQ(view->transform()->parent(), In([] { return UIManager::Instance()->UICanvasRoot(); }));
  EXPECT_TRUE(view->mapElemList.empty());
  EXPECT_EQ(In([&] { return view->scrollSnap->numberOfPanels(); }), 0);
  Press(view, "Body/ConfirmButton");
  // The popup stays open after confirming, so the button can be pressed again; the second press
  // must leave `confirmed` at 1.
  Press(view, "Body/ConfirmButton");
  EXPECT_EQ(confirmed, 1);
  // Comparing the pointers also catches a popup that closed and came back as a new state.
  EXPECT_EQ(Top<UIMapPopupState>(), map) << "the popup stays open";
  EXPECT_EQ(map->Model->GetElemIndex("Map_1"), -1);
}

}  // namespace
}  // namespace lobbytest
