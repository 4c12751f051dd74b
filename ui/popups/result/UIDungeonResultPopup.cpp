/*
 * Ends a race: works out gold and trophies from the rank or the team's outcome, shows them with
 * the posed units, logs the play and leads the player out. The model writes the amounts into the
 * popup's param, where the view and the log events read them, so the model has to be entered
 * first. The match type picks one of two frames. The player leaves by confirming, or through a
 * rewarded ad and a backend request; both end in Leave, and `leaving_` and `adPending_` keep the
 * two ways from running together.
 */
#include "ui/popups/result/UIDungeonResultPopup.h"

#include "flow/callbacks/GlobalNetworkPvPCallbackState.h"
#include "flow/screens/ScreenRegistry.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/sound/SoundHook.h"
#include "framework/states/EventStateManager.h"
#include "framework/states/GlobalStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogData.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/analytics/LogParameter.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/game/NetworkDatas.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/purchase/PurchaseManager.h"
#include "gamedata/records/UserDatas.h"
#include "gamedata/records/UserLog.h"
#include "gamedata/records/UserMain.h"
#include "gamedata/records/UserNetwork.h"
#include "gamedata/room/Teams.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/Enum.h"
#include "platform/room/RoomClient.h"
#include "platform/tasks/Timing.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"

namespace {

using Zindle::Table::MatchType;
using Zindle::Table::TableAccess;
using Zindle::Table::TableItemKeys;

// 0 stands for no race data. Ranks count from 1, so 0 falls outside the reward lists and the
// podium without a test of its own.
int32_t ResultRank() {
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  return dungeon ? dungeon->rank : 0;
}

MatchType ResultMatchType() {
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  return dungeon ? dungeon->matchType : MatchType::None;
}

// Entry rank - 1 of the list, truncated; `given` for a rank outside it.
int32_t ResultByRank(const char* key, int32_t rank, int32_t given) {
  const std::vector<float>* list = TableAccess::GetDefineValueList(key);
  // Rank 1 reads index 0: with a list of 50.5, 30 and 20, rank 1 gives 50 and rank 3 gives 20,
  // while ranks 0 and 4 return `given`. The lower bound is tested before the cast, which would
  // turn a negative rank into a huge size.
  if (!list || rank < 1 || static_cast<size_t>(rank) > list->size()) return given;
  return static_cast<int32_t>((*list)[static_cast<size_t>(rank - 1)]);
}

// The fraction is cut off, not rounded: 12.9 gives 12.
int32_t ResultDefine(const char* key) { return static_cast<int32_t>(TableAccess::GetDefineValue(key)); }

UILoading* ResultLoading() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->Loading.get() : nullptr;
}

// Both buttons call this before they go on, so the callback state has been removed by the time
// Leave sends its event. After a failed ad the player can still confirm, and this then runs a
// second time.
void ResultRemoveRaceCallbacks() {
  Zindle::GlobalStateManager::Instance()->RemoveSubState<GlobalNetworkPvPCallbackState>();
}

std::string ResultLocalTeamName() {
  return TeamExtensions::GetTeamName(platform::room::RoomClient::Current().LocalPlayer().get());
}

}  // namespace

// Null when the popup has no param or one of another type. The callers test for it; the view then
// shows a loss with zero amounts.
UIDungeonResultPopupParam* UIDungeonResultPopupModel::Param() const {
  return dynamic_cast<UIDungeonResultPopupParam*>(BaseParam);
}

// Settles the amounts and counts the play. The count is saved, so entering the model twice for one
// race would count that race twice.
void UIDungeonResultPopupModel::OnEnter(Zindle::UIBasePopupParam<>* param) {
  UIBasePopupModel::OnEnter(param);
  UIDungeonResultPopupParam* result = Param();
  if (!result) return;
  const int32_t rank = ResultRank();
  switch (ResultMatchType()) {
    case MatchType::Personal:
      // A rank outside the list keeps the amount that the param came with.
      result->gold = ResultByRank(TableItemKeys::DVL_GAME_PERSONAL_GOLD_LIST, rank, result->gold);
      result->trophy = ResultByRank(TableItemKeys::DVL_GAME_PERSONAL_TROPHY_LIST, rank, result->trophy);
      break;
    case MatchType::Team:
      // Team play ignores the rank: the outcome picks one fixed amount, which replaces what the
      // param came with.
      result->gold =
          ResultDefine(result->isWin ? TableItemKeys::DV_GAME_TEAM_WIN_GOLD : TableItemKeys::DV_GAME_TEAM_LOSE_GOLD);
      result->trophy = ResultDefine(result->isWin ? TableItemKeys::DV_GAME_TEAM_WIN_TROPHY
                                                  : TableItemKeys::DV_GAME_TEAM_LOSE_TROPHY);
      break;
    default: break;
  }
  // Counted on entry, so the race just finished is included when OnConfirmClick compares playCount
  // with the interstitial threshold. The save has to follow, or the new count would not be in it.
  if (UserData::UserLog* log = Data::User::Log()) ++log->playCount;
  if (UserData::UserDatas* datas = Data::User::Datas()) datas->Save();
  result->isLockClose = true;
}

// Hides the spots. The derived frames call this first and then show just the ones they use, so a
// spot without a unit doesn't keep an earlier race's figure on screen.
void UIDungeonResultBaseFrame::OnEnter() {
  for (const auto& element : elements)
    if (UIUnitSpotElement* e = element.get()) e->gameObject()->SetActive(false);
}

void UIDungeonResultBaseFrame::OnExit() {
  for (const auto& element : elements)
    if (UIUnitSpotElement* e = element.get()) e->OnExit();
}

void UIDungeonResultPersonalFrame::OnEnter() {
  UIDungeonResultBaseFrame::OnEnter();
  const int32_t rank = ResultRank();
  // Comes before the race data test, so the title is drawn even without that data, then with rank
  // 0.
  OnRefreshTitle(rank);
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  if (!dungeon) return;
  // The fourth spot is the player's own when placed below the podium.
  if (elements.size() > 3)
    if (UIUnitSpotElement* fourth = elements[3].get()) {
      // Ranks 1 to 3 already stand on the podium, so this spot would show such a player twice.
      fourth->gameObject()->SetActive(rank > 3);
      if (const UserData::ResultUnitData* mine = rank > 3 ? dungeon->GetMineUnit() : nullptr) {
        fourth->OnEnter(*mine);
        fourth->SetAnimation("Stun");
      }
    }
  for (const UserData::ResultUnitData& unit : dungeon->resultUnits) {
    // Rank 2 goes to elements[1]. Ranks under 1, below the podium or beyond the number of spots
    // are skipped before the index is formed, which keeps it in range.
    if (unit.rank < 1 || unit.rank > 3 || static_cast<size_t>(unit.rank) > elements.size()) continue;
    UIUnitSpotElement* spot = elements[static_cast<size_t>(unit.rank - 1)].get();
    if (!spot) continue;
    spot->gameObject()->SetActive(true);
    spot->OnEnter(unit);
    spot->SetAnimation(unit.rank == 1 ? "Jump" : "Walk");
  }
}

void UIDungeonResultPersonalFrame::OnRefreshTitle(int32_t rank) {
  std::string rankText;
  switch (rank) {
    case 1: rankText = LocalizeManager::Localize("LOC_Common_18"); break;
    case 2: rankText = LocalizeManager::Localize("LOC_Common_19"); break;
    case 3: rankText = LocalizeManager::Localize("LOC_Common_20"); break;
    default: {
      const std::string pattern = LocalizeManager::Localize("LOC_Common_21");
      auto text = platform::Format(pattern, rank);
      // If formatting yields nothing, the bare pattern is shown in place of an empty label.
      rankText = text ? *text : pattern;
    }
  }
  for (const auto* label : {&textRank, &textTitleTrophy, &textTitleGold})
    if (platform::Text* text = label->get()) text->SetText(rankText);
  // The rank is appended to a key that already ends in 1: rank 3 gives LOC_ResultTitle_13. Ranks 1
  // to 8 thus use keys 11 to 18, clear of the keys 1 to 10 in the team frame. Other ranks leave
  // the title as it is.
  if (rank >= 1 && rank <= 8)
    if (platform::Text* title = textResultTitle.get())
      title->SetText(LocalizeManager::Localize("LOC_ResultTitle_1" + std::to_string(rank)));
}

void UIDungeonResultTeamFrame::OnEnter() {
  UIDungeonResultBaseFrame::OnEnter();
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  // The scores are set before the race data test, so without that data both are given 0.
  if (UIGoodsTextNum* ally = textAllyScore.get()) ally->OnEnter(0, dungeon ? dungeon->GetAllyTeamScore() : 0);
  if (UIGoodsTextNum* opponent = textOpponentScore.get())
    opponent->OnEnter(0, dungeon ? dungeon->GetOpponentTeamScore() : 0);
  if (!dungeon) return;
  const std::string mine = ResultLocalTeamName();
  size_t next = 0;
  for (const UserData::ResultUnitData& unit : dungeon->resultUnits) {
    if (unit.team != mine) continue;
    if (next >= elements.size()) break;
    // `next` moves on even when the spot turns out to be null, so that unit is dropped and the
    // following one takes the next spot.
    UIUnitSpotElement* spot = elements[next++].get();
    if (!spot) continue;
    spot->gameObject()->SetActive(true);
    spot->OnEnter(unit);
    spot->SetMVP(unit.rank);
  }
}

void UIDungeonResultTeamFrame::SetWin(bool isWin) {
  static const std::vector<std::string> kWinTitles = {"LOC_ResultTitle_6", "LOC_ResultTitle_7", "LOC_ResultTitle_8",
                                                      "LOC_ResultTitle_9", "LOC_ResultTitle_10"};
  static const std::vector<std::string> kLoseTitles = {"LOC_ResultTitle_1", "LOC_ResultTitle_2", "LOC_ResultTitle_3",
                                                       "LOC_ResultTitle_4", "LOC_ResultTitle_5"};
  // The title is drawn at random from the five for this outcome, so a second call for the same
  // result can change the text.
  if (platform::Text* title = textResultTitle.get())
    title->SetText(LocalizeManager::LocalizeRandom(isWin ? kWinTitles : kLoseTitles));
  const std::string outcome = LocalizeManager::Localize(isWin ? "LOC_Common_10" : "LOC_Common_11");
  for (const auto* label : {&textTitleTrophy, &textTitleGold})
    if (platform::Text* text = label->get()) text->SetText(outcome);
  for (const auto& element : elements)
    if (UIUnitSpotElement* e = element.get()) e->SetAnimation(isWin ? "Jump" : "Stun");
}

void UIDungeonResultPopupView::OnEnter(const std::shared_ptr<UIDungeonResultPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  // Leave sets `leaving_` and doesn't take it back, so a view entered again would ignore both
  // buttons without this reset.
  leaving_ = false;
  adPending_ = false;
  OnRefresh();
  if (platform::GameObject* tap = goTablClose.get()) {
    tap->SetActive(false);
    platform::Timing::Current().CallDelayed(kTapToCloseDelay, this, [this] {
      if (platform::GameObject* shown = goTablClose.get()) shown->SetActive(true);
    });
  }
  LogManager::SendEvent(LogData::Create(TableItemKeys::Log_ADVERTISEMENT_Impression)
                            .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_ADS_CAT, "IMPRESSION"))
                            .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_ADS_TYPE, "RV"))
                            .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_ADS_DTL, "ResultReward")));
  const UIDungeonResultPopupParam* param = Model ? Model->Param() : nullptr;
  Zindle::SoundHook::OnPlay(param && param->isWin ? "SND_SFX_Action_10" : "SND_SFX_Action_11");
}

void UIDungeonResultPopupView::OnExit() {
  UIBasePopupView::OnExit();
  // The casts give both pointers one type, which the braced list needs. A null frame stays null
  // through the cast and is skipped.
  for (UIDungeonResultBaseFrame* frame : {static_cast<UIDungeonResultBaseFrame*>(framePersonal.get()),
                                          static_cast<UIDungeonResultBaseFrame*>(frameTeam.get())})
    if (frame) frame->OnExit();
}

void UIDungeonResultPopupView::OnRefresh() {
  const UIDungeonResultPopupParam* param = Model ? Model->Param() : nullptr;
  const bool isWin = param && param->isWin;
  if (platform::GameObject* win = goWin.get()) win->SetActive(isWin);
  if (platform::GameObject* lose = goLose.get()) lose->SetActive(!isWin);
  // Both frames are hidden first, so at most one shows. For a match type other than the two below,
  // both stay hidden and only the outcome and the totals are drawn.
  if (framePersonal) framePersonal->gameObject()->SetActive(false);
  if (frameTeam) frameTeam->gameObject()->SetActive(false);
  if (UIGoodsTextNum* trophy = textTrophy.get()) trophy->OnEnter(0, param ? param->trophy : 0);
  if (UIGoodsTextNum* gold = textGold.get()) gold->OnEnter(0, param ? param->gold : 0);
  UIDungeonResultBaseFrame* frame = nullptr;
  switch (ResultMatchType()) {
    case MatchType::Personal: frame = framePersonal.get(); break;
    case MatchType::Team: frame = frameTeam.get(); break;
    default: break;
  }
  if (!frame) return;
  frame->gameObject()->SetActive(true);
  // Fills the spots before SetWin poses them. In the other order the team frame would set its
  // poses on spots that don't hold this race's units yet.
  frame->OnEnter();
  frame->SetWin(isWin);
}

void UIDungeonResultPopupView::OnConfirmClick() {
  if (leaving_ || adPending_) return;
  ResultRemoveRaceCallbacks();
  const UserData::UserLog* log = Data::User::Log();
  // The test is strictly greater: with a pass count of 3, the third play brings no ad and the
  // fourth does. The callback is null, so Leave follows without waiting for the ad's result.
  if (log && log->playCount > ResultDefine(TableItemKeys::DV_ADS_INTERSTITIAL_PASS_COUNT))
    PurchaseManager::Instance()->OnAdsPurchase(Zindle::Table::AdProductType::None, AdType::Interstitial, nullptr);
  Leave();
}

void UIDungeonResultPopupView::OnAdsClick() {
  if (leaving_ || adPending_) return;
  // From here both buttons are ignored until the ad fails or Leave runs. On success the flag stays
  // set through the whole backend request.
  adPending_ = true;
  if (UILoading* loading = ResultLoading()) loading->Show(0, nullptr);
  ResultRemoveRaceCallbacks();
  PurchaseManager::Instance()->OnAdsPurchase(
      Zindle::Table::AdProductType::ResultReward, AdType::Reward,
      [ref = platform::Ref<UIDungeonResultPopupView>(this)](PurchaseManager::Result result) {
        UIDungeonResultPopupView* view = ref.get();
        if (!view) return;
        // A result other than success unlocks the buttons again, so the player can retry the ad or
        // confirm.
        if (result != PurchaseManager::Result::Success) {
          view->adPending_ = false;
          if (UILoading* loading = ResultLoading()) loading->Hide();
          return;
        }
        if (platform::GameObject* button = view->goAdsButton.get()) button->SetActive(false);
        // The purchase manager hides its cover right after this answer; ours
        // goes up again once it has, and stays until the reward is settled.
        platform::Timing::Current().CallDelayedFrames(1, view, [view] { view->OnAdRewarded(); });
      });
}

void UIDungeonResultPopupView::OnAdRewarded() {
  if (UILoading* loading = ResultLoading()) loading->Show(0, nullptr);
  const UserData::NetworkMain* network = Data::Network::Main();
  const UIDungeonResultPopupParam* param = Model ? Model->Param() : nullptr;
  // Serves the backend's success and failure alike, so a failed request doesn't hold the player on
  // this popup. Leave comes first, which keeps the cover up while the leave event is sent, and the
  // cover is hidden even if the view is gone.
  auto settled = [ref = platform::Ref<UIDungeonResultPopupView>(this)] {
    if (UIDungeonResultPopupView* view = ref.get()) view->Leave();
    if (UILoading* loading = ResultLoading()) loading->Hide();
  };
  NetworkManager::GameProxy()->REQ_DungeonResultMultiAds(
      network ? network->countryCode : platform::CountryCode::AF, ResultMatchType(), ResultRank(),
      param && param->isWin, [settled](const PacketParam::RESDungeonResultMultiAds&) { settled(); },
      [settled](const platform::BackendError&) { settled(); }, PurchaseManager::Instance()->Receipt());
}

void UIDungeonResultPopupView::Leave() {
  if (leaving_) return;
  // Set before the event is sent, so a second call, even one made while the event is being
  // handled, returns at once.
  leaving_ = true;
  adPending_ = false;
  Zindle::EventStateManager::Send("OnDungeonLeave");
}

void UIDungeonResultPopupState::RegisterRoute() {
  using Screen = ScreenRegistry::Screen;
  // The route is bound per screen, so it is registered twice and opens the same popup after a
  // tutorial as after a race.
  for (Screen screen : {Screen::Race, Screen::Tutorial})
    ScreenRegistry::Instance()->RegisterPopup(screen, "Popup.DungeonResult",
                                              Zindle::StateType::Of<UIDungeonResultPopupState>(),
                                              ScreenRegistry::PopupMode::Push);
}

void UIDungeonResultPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  // Works on the popup's param, creating one if there is none, and so fixes the amounts that
  // OnEnter below reads.
  Model->OnEnter(ParamOrCreate<UIDungeonResultPopupParam>());
}

// Logs the finished play and the gold earned as two events. Missing records are reported as empty
// text or 0, so both events go out in every case.
void UIDungeonResultPopupState::OnEnter() {
  UIBasePopupState::OnEnter();
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  const UserData::NetworkMain* network = Data::Network::Main();
  const UserData::UserNetwork* user = Data::User::Network();
  const UIDungeonResultPopupParam* param = Model ? Model->Param() : nullptr;
  const int32_t gold = param ? param->gold : 0;
  LogManager::SendEvent(
      LogData::Create(TableItemKeys::Log_PLAYEND_End)
          .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_PLAY_CAT, platform::EnumName(ResultMatchType())))
          .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_PID, network ? network->playFabId : ""))
          .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_NICKNAME, user ? user->displayName : ""))
          .AddParametor(LogParameter<>::Create(TableItemKeys::LP_I_RANKING, ResultRank()))
          .AddParametor(
              LogParameter<std::string>(TableItemKeys::LP_S_USE_ITEM, dungeon ? dungeon->GetUserUnitKeys() : ""))
          .AddParametor(LogParameter<>::Create(TableItemKeys::LP_D_PTM, dungeon ? dungeon->GetPlaySecond() : 0.0f))
          .AddParametor(LogParameter<>::Create(TableItemKeys::LP_I_GET_GOLD, gold))
          .AddParametor(LogParameter<>::Create(TableItemKeys::LP_I_GET_TROPHY, param ? param->trophy : 0)));
  // The gold event is sent for an amount of 0 too. Its balance is the gold in the user's record at
  // this moment.
  const UserData::UserMain* main = Data::User::Main();
  LogManager::SendEvent(
      LogData::Create(TableItemKeys::Log_MONEY_Gold_Earn)
          .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_MONEY_TYPE, "Gold"))
          .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_MONEY_CAT, "GET"))
          .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_RSN, "PLAYEND"))
          .AddParametor(LogParameter<>::Create(TableItemKeys::LP_D_MONEY_CHANGE, static_cast<double>(gold)))
          .AddParametor(
              LogParameter<>::Create(TableItemKeys::LP_D_MONEY_BALANCE, static_cast<double>(main ? main->gold : 0))));
}
