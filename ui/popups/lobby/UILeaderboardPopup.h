#pragma once
// The leaderboard popup: the world ranking, the ranking of the player's own
// country's players and the ranking of countries. A player tab asks for the
// player's own entry first and then the top list; the countries come from the
// title data "RankCountry", ranked by the key order of its object (a value
// that is no object, or a key that is no country code, is skipped with a
// warning). Each tab's list is fetched once per popup and kept while open.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "framework/widgets/UISelectorGroup.h"
#include "platform/assets/ObjectReference.h"
#include "platform/backend/BackendRecords.h"
#include "platform/core/Class.h"
#include "platform/core/Enum.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Scroller.h"
#include "ui/widgets/CellData.h"
#include "ui/widgets/UIMenuTab.h"
#include "ui/widgets/UIRankElement.h"

ZENUM(RankTab, int32_t, World = 0, Country = 1, Local = 2)

struct StatisticsName {
  static constexpr const char* World = "World";
  static constexpr const char* Country = "Country";
  static constexpr const char* Local = "Local";
};

class UILeaderboardPopupParam : public Zindle::UIBasePopupParam<UILeaderboardPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UILeaderboardPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  void Initialize() override;
  void OnExit() override;
};

class UILeaderboardPopupModel : public Zindle::UIBasePopupModel {
 public:
  using CellList = std::vector<std::shared_ptr<CellData>>;

  RankTab currentTab = RankTab::World;
  CellList currentList;
  CellList worldList;
  CellList countryList;
  CellList localList;
  std::shared_ptr<PlayerCellData> currentPlayer;
  std::shared_ptr<PlayerCellData> worldPlayer = std::make_shared<PlayerCellData>();
  std::shared_ptr<PlayerCellData> countryPlayer = std::make_shared<PlayerCellData>();

  // "World", "Country_" or "Local_" with the player's country code.
  static std::string GetStatisticsName(RankTab tab);
  // By containment: "World", else "Country", else "Local", else World.
  static RankTab ConvertStatisticsNameToRankTab(const std::string& name);
  CellList& GetRankList(RankTab tab);
  CellList& GetRankList(const std::string& statisticName) {
    return GetRankList(ConvertStatisticsNameToRankTab(statisticName));
  }
  std::shared_ptr<PlayerCellData> GetRankPlayer(RankTab tab) const;

  // A cached tab shows at once; an empty one is asked for.
  void OnSelect(RankTab tab);
  void RESLeaderboard(const std::string& statisticName, const std::vector<platform::PlayerLeaderboardEntry>& entries);
  void RESGetLeaderBoardAroundPlayer(const std::string& statisticName,
                                     const std::vector<platform::PlayerLeaderboardEntry>& entries);
  void RESCountryLeaderboard(const std::map<std::string, std::string>& result);
  // The tab's list has come back from the backend, empty or not.
  bool IsAnswered(RankTab tab) const { return answered_.count(tab) > 0; }
  void OnExit() override;

 private:
  std::set<RankTab> answered_;
};

class UILeaderboardPopupView : public Zindle::UIBasePopupView<UILeaderboardPopupModel>,
                               public platform::IScrollerDelegate {
 public:
  static constexpr float kCellSize = 200;

  platform::Ref<Zindle::UISelectorGroup> selectorGroup;
  std::vector<platform::Ref<UIMenuTab>> selectTabs;
  platform::Ref<platform::Scroller> scrollView;
  platform::Ref<UIRankPlayerElement> rankPlayerMineElement;
  platform::Ref<UIRankPlayerElement> rankPlayerElement;
  platform::Ref<UIRankCountryElement> rankContryElement;
  platform::Ref<platform::GameObject> goLoading;

  void OnEnter(const std::shared_ptr<UILeaderboardPopupModel>& model) override;
  void OnSelectTab(RankTab tab);
  void OnWorldTabClick();
  void OnLocalTabClick();
  void OnCountryTabClick();

  int GetNumberOfCells(platform::Scroller& scroller) override;
  float GetCellViewSize(platform::Scroller& scroller, int dataIndex) override;
  platform::ScrollerCellView* GetCellView(platform::Scroller& scroller, int dataIndex, int cellIndex) override;
};
ZCLASS(UILeaderboardPopupView, Zindle::UIBasePopupView<>,
       FIELDS(selectorGroup, selectTabs, scrollView, rankPlayerMineElement, rankPlayerElement, rankContryElement,
              goLoading),
       METHODS(OnWorldTabClick, OnLocalTabClick, OnCountryTabClick))

class UILeaderboardPopupState : public Zindle::UIBasePopupState<UILeaderboardPopupModel, UILeaderboardPopupView> {
 public:
  static void Register();

  void OnEnterModel() override;
  void OnEnter() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};
