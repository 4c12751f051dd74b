/*
 * Shows three rankings in one scroller, switched by tabs. Opening the popup and clicking a tab
 * both send the same event; the state's OnEvent passes the tab first to the model, which takes
 * cached rows or asks the backend, and then to the view, which redraws from the model. Backend
 * answers come back as "RES." events along the same path and redraw the view when they fill the
 * visible tab's list. The scroller reads currentList through the delegate methods, so the model
 * must be updated before the view reloads.
 */
#include "ui/popups/lobby/UILeaderboardPopup.h"

#include "flow/screens/ScreenRegistry.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace {

// Carries a RankTab as its parameter; OnEvent ignores the message if the parameter cannot be cast
// to one.
constexpr const char* kRankTabEvent = "OnRankTab";

// Score and level packed in one statistic value.
void FillRankCell(PlayerCellData& cell, const platform::PlayerLeaderboardEntry& entry) {
  // Positions count from 0, ranks from 1.
  cell.rank = entry.Position + 1;
  cell.name = entry.DisplayName;
  // The last three decimal digits are the level and the rest is the score: 12034 gives score 12
  // and level 34. A level therefore has to stay below 1000.
  cell.score = entry.StatValue / 1000;
  cell.level = entry.StatValue % 1000;
  cell.avataUrl.clear();
  if (entry.Profile) {
    cell.avataUrl = entry.Profile->AvatarUrl;
    // The first location decides the country. Without a profile or location the cell keeps the
    // country code it already had, whereas the avatar address is emptied above.
    if (!entry.Profile->Locations.empty()) cell.countryCode = entry.Profile->Locations.front().CountryCode;
  }
}

std::string RankCountryCodeName() {
  // Falls back to AF while there is no network record, so a statistics name can still be built,
  // for example "Country_AF".
  const UserData::NetworkMain* main = Data::Network::Main();
  return platform::EnumName(main ? main->countryCode : platform::CountryCode::AF);
}

}  // namespace

void UILeaderboardPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UILeaderboardPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  Dispose(this);
}

std::string UILeaderboardPopupModel::GetStatisticsName(RankTab tab) {
  switch (tab) {
    case RankTab::Country: return std::string(StatisticsName::Country) + "_" + RankCountryCodeName();
    case RankTab::Local: return std::string(StatisticsName::Local) + "_" + RankCountryCodeName();
    default: return StatisticsName::World;
  }
}

RankTab UILeaderboardPopupModel::ConvertStatisticsNameToRankTab(const std::string& name) {
  if (name.find(StatisticsName::World) != std::string::npos) return RankTab::World;
  if (name.find(StatisticsName::Country) != std::string::npos) return RankTab::Country;
  if (name.find(StatisticsName::Local) != std::string::npos) return RankTab::Local;
  return RankTab::World;
}

// Hands out the cache itself, not a copy, so RESLeaderboard fills the tab's list through this
// reference.
UILeaderboardPopupModel::CellList& UILeaderboardPopupModel::GetRankList(RankTab tab) {
  switch (tab) {
    case RankTab::Country: return countryList;
    case RankTab::Local: return localList;
    default: return worldList;
  }
}

std::shared_ptr<PlayerCellData> UILeaderboardPopupModel::GetRankPlayer(RankTab tab) const {
  switch (tab) {
    case RankTab::Country: return countryPlayer;
    case RankTab::World: return worldPlayer;
    // The ranking of countries has no entry for the player; the null makes the view keep the
    // player's own row hidden.
    default: return nullptr;
  }
}

void UILeaderboardPopupModel::OnSelect(RankTab tab) {
  currentTab = tab;
  // Emptied first so that rows of the previous tab do not stay visible while the new tab is being
  // fetched.
  currentList.clear();
  currentPlayer = GetRankPlayer(tab);
  // Only a list with rows counts as cached; while it is empty, selecting the tab sends the request
  // again.
  if (const CellList& cached = GetRankList(tab); !cached.empty()) {
    currentList = cached;
    return;
  }
  Game_C2S::Proxy* proxy = NetworkManager::GameProxy();
  // Countries come from title data through a request of their own, with no player entry to ask for
  // first.
  if (tab == RankTab::Local) {
    proxy->REQ_GetContryLeaderboard();
    return;
  }
  const std::string name = GetStatisticsName(tab);
  // The top list is requested from the callback of the first request, so the player's own entry is
  // asked for before the list whose answer redraws the tab. The name is captured by value because
  // the callback outlives this call.
  proxy->REQ_GetLeaderboardAroundPlayer(name, [name](const platform::GetLeaderboardAroundPlayerResult&) {
    NetworkManager::GameProxy()->REQ_GetLeaderboard(name);
  });
}

void UILeaderboardPopupModel::RESLeaderboard(const std::string& statisticName,
                                             const std::vector<platform::PlayerLeaderboardEntry>& entries) {
  // Recorded even when there are no entries, so that the view can tell an empty ranking from one
  // still loading.
  answered_.insert(ConvertStatisticsNameToRankTab(statisticName));
  CellList& list = GetRankList(statisticName);
  list.clear();
  for (const auto& entry : entries) {
    auto cell = std::make_shared<PlayerCellData>();
    FillRankCell(*cell, entry);
    list.push_back(std::move(cell));
  }
  // An answer for a tab the player has left only fills its cache. The test looks for the current
  // tab's name inside the statistic name, so "Country_KR" matches RankTab::Country.
  if (statisticName.find(platform::EnumName(currentTab)) != std::string::npos) currentList = list;
}

void UILeaderboardPopupModel::RESGetLeaderBoardAroundPlayer(
    const std::string& statisticName, const std::vector<platform::PlayerLeaderboardEntry>& entries) {
  std::shared_ptr<PlayerCellData> own = GetRankPlayer(ConvertStatisticsNameToRankTab(statisticName));
  // No own cell exists for the country ranking, and an empty answer leaves the earlier entry
  // untouched.
  if (own == nullptr || entries.empty()) return;
  // The first entry is taken as the player's own. It is written into the cell kept for that tab,
  // so GetRankPlayer returns it again when the tab is reselected.
  FillRankCell(*own, entries.front());
  currentPlayer = own;
}

void UILeaderboardPopupModel::RESCountryLeaderboard(const std::map<std::string, std::string>& result) {
  answered_.insert(RankTab::Local);
  localList.clear();
  for (const auto& [titleKey, text] : result) {
    platform::Result<platform::JsonValue> parsed = platform::ParseJson(text);
    // A bad text costs only its own title entry; the loop goes on with the others.
    if (!parsed || !parsed->is_object()) {
      platform::Debug::LogWarning("UILeaderboardPopup : title data \"" + titleKey + "\" is no JSON object; skipped");
      continue;
    }
    // Ranks restart at 1 for each title entry.
    int32_t rank = 0;
    for (const auto& [key, value] : parsed->items()) {
      std::optional<platform::CountryCode> code = platform::EnumParse<platform::CountryCode>(key);
      if (!code) {
        platform::Debug::LogWarning("UILeaderboardPopup : \"" + key + "\" in \"" + titleKey +
                                    "\" is no country code; skipped");
        continue;
      }
      auto cell = std::make_shared<LocalCellData>();
      // Counted only after the key has parsed, so skipped keys leave no gap: with one bad key
      // between two good ones, the good ones are ranked 1 and 2.
      cell->rank = ++rank;
      cell->name = key;
      cell->countryCode = *code;
      // The score stays 0 when the value is no object, has no "score", or holds something other
      // than an integer or a string there.
      cell->score = 0;
      if (value.is_object() && value.contains("score")) {
        const platform::JsonValue& score = value["score"];
        if (score.is_number_integer()) {
          cell->score = score.get<int32_t>();
        } else if (score.is_string()) {
          // std::stoi throws on text without a leading number and on values outside int; both
          // become score 0 and the country keeps its rank. Text after the digits is ignored, so
          // "12a" gives 12.
          try {
            cell->score = std::stoi(score.get<std::string>());
          } catch (const std::exception&) {
            cell->score = 0;
          }
        }
      }
      localList.push_back(std::move(cell));
    }
  }
  // Like the player lists, the rows become visible only if this tab is still the selected one.
  if (currentTab == RankTab::Local) currentList = localList;
}

void UILeaderboardPopupModel::OnExit() {
  UIBasePopupModel::OnExit();
  currentList.clear();
  worldList.clear();
  countryList.clear();
  localList.clear();
  // Forgotten along with the lists, so an emptied tab counts as loading again rather than as
  // answered.
  answered_.clear();
}

void UILeaderboardPopupView::OnEnter(const std::shared_ptr<UILeaderboardPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  // Tabs join the group here, before the first OnSelectTab asks the group to select one. Empty
  // references are passed over.
  if (Zindle::UISelectorGroup* group = selectorGroup.get())
    for (const auto& tab : selectTabs)
      if (UIMenuTab* t = tab.get()) group->AddSelector(t);
  if (platform::Scroller* scroller = scrollView.get()) scroller->SetDelegate(this);
}

// Serves both a tab change and an answer arriving for the visible tab, so it rebuilds everything
// from the model and can be called repeatedly.
void UILeaderboardPopupView::OnSelectTab(RankTab tab) {
  if (Zindle::UISelectorGroup* group = selectorGroup.get()) group->OnSelect(static_cast<int>(tab));
  // The scroller asks the delegate methods for count, size and cells again, so currentList must
  // already hold the new tab's rows.
  if (platform::Scroller* scroller = scrollView.get()) scroller->ReloadData(0);
  UIRankPlayerElement* mine = rankPlayerMineElement.get();
  // Hidden first and shown again only for a valid own entry, so the previous tab's row cannot
  // linger.
  if (mine != nullptr) mine->gameObject()->SetActive(false);
  if (mine != nullptr && Model && Model->currentPlayer && Model->currentPlayer->IsValid()) {
    mine->gameObject()->SetActive(true);
    mine->OnEnter(*Model->currentPlayer);
    mine->SetMine(true);
  }
  // An answered tab with no rows is done loading, not loading forever.
  if (platform::GameObject* loading = goLoading.get())
    loading->SetActive(!Model || (Model->currentList.empty() && !Model->IsAnswered(tab)));
}

void UILeaderboardPopupView::OnWorldTabClick() { Zindle::UIStateManager::Send(kRankTabEvent, RankTab::World); }
// Handler names and tab values cross over: this one opens RankTab::Country, the players of the
// user's own country, and the next opens RankTab::Local, the ranking of countries.
void UILeaderboardPopupView::OnLocalTabClick() { Zindle::UIStateManager::Send(kRankTabEvent, RankTab::Country); }
void UILeaderboardPopupView::OnCountryTabClick() { Zindle::UIStateManager::Send(kRankTabEvent, RankTab::Local); }

int UILeaderboardPopupView::GetNumberOfCells(platform::Scroller&) {
  return Model ? static_cast<int>(Model->currentList.size()) : 0;
}

float UILeaderboardPopupView::GetCellViewSize(platform::Scroller&, int) { return kCellSize; }

platform::ScrollerCellView* UILeaderboardPopupView::GetCellView(platform::Scroller& scroller, int dataIndex, int) {
  // An index outside the current list, or a call without a model, yields no cell.
  if (!Model || dataIndex < 0 || static_cast<size_t>(dataIndex) >= Model->currentList.size()) return nullptr;
  const CellData* data = Model->currentList[static_cast<size_t>(dataIndex)].get();
  // The row's runtime type picks the prefab, which lets a single list type and a single scroller
  // serve both player and country rows.
  if (const auto* player = dynamic_cast<const PlayerCellData*>(data)) {
    auto* cell = dynamic_cast<UIRankPlayerElement*>(scroller.GetCellView(rankPlayerElement.get()));
    if (cell == nullptr) return nullptr;
    cell->OnEnter(*player);
    // Rows in the list are never marked as the player's own, even for the player's entry; that
    // mark belongs to the separate row set up in OnSelectTab.
    cell->SetMine(false);
    return cell;
  }
  if (const auto* country = dynamic_cast<const LocalCellData*>(data)) {
    auto* cell = dynamic_cast<UIRankCountryElement*>(scroller.GetCellView(rankContryElement.get()));
    if (cell != nullptr) cell->OnEnter(*country);
    return cell;
  }
  return nullptr;
}

void UILeaderboardPopupState::Register() {
  ScreenRegistry::Instance()->RegisterPopup(ScreenRegistry::Screen::Lobby, "Popup.Leaderboard",
                                            Zindle::StateType::Of<UILeaderboardPopupState>());
}

void UILeaderboardPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UILeaderboardPopupParam>());
  Model->currentTab = RankTab::World;
}

void UILeaderboardPopupState::OnEnter() {
  UIBasePopupState::OnEnter();
  // The first tab is opened through the same event as a click, so the initial request and drawing
  // need no code of their own.
  Zindle::UIStateManager::Send(kRankTabEvent, RankTab::World);
}

void UILeaderboardPopupState::OnEvent(Zindle::EventMessage& msg) {
  UIBasePopupState::OnEvent(msg);
  UILeaderboardPopupView* view = View.get();
  // The model is required but the view is not: answers are still stored in the model when there is
  // no view to redraw.
  if (!Model) return;
  if (msg.Msg == kRankTabEvent) {
    RankTab tab = RankTab::World;
    if (!Zindle::TryCast(msg.InParams, tab)) return;
    Model->OnSelect(tab);
    if (view) view->OnSelectTab(tab);
  } else if (msg.Msg == "RES.GetLeaderBoard") {
    std::string name;
    std::vector<platform::PlayerLeaderboardEntry> entries;
    if (!Zindle::TryCast(msg.InParams, name, entries)) return;
    Model->RESLeaderboard(name, entries);
    // Redraws only for the visible tab; an answer for another one waits in its cache until that
    // tab is selected.
    if (view && UILeaderboardPopupModel::ConvertStatisticsNameToRankTab(name) == Model->currentTab)
      view->OnSelectTab(Model->currentTab);
  } else if (msg.Msg == "RES.GetLeaderBoardAroundPlayer") {
    std::string name;
    std::vector<platform::PlayerLeaderboardEntry> entries;
    // No redraw here: the top list is requested after this entry, and its answer runs OnSelectTab,
    // which then shows the player's row too.
    if (Zindle::TryCast(msg.InParams, name, entries)) Model->RESGetLeaderBoardAroundPlayer(name, entries);
  } else if (msg.Msg == "RES.GetContryLeaderboard") {
    std::map<std::string, std::string> data;
    if (!Zindle::TryCast(msg.InParams, data)) return;
    Model->RESCountryLeaderboard(data);
    if (view && Model->currentTab == RankTab::Local) view->OnSelectTab(RankTab::Local);
  }
}
