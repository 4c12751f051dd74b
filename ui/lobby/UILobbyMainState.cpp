/*
 * Drives the lobby's main screen: the view draws the user's records and turns button presses into
 * messages or network requests, while the state answers messages and owns the delayed work. Goods
 * gains are the difference between the user record and the cached record; a flight effect ends in
 * an OnRefreshGoods message, which OnEvent turns back into a counter refresh on the view. A quick
 * match runs from OnQuickMatch through WaitForConnection to RoomJoin or RoomAI, which repeat
 * themselves until accepted. Each delayed step is handed to Track so that OnExit can cancel it.
 */
#include "ui/lobby/UILobbyMainState.h"

#include <string>

#include "framework/events/EventName.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "framework/utilities/RandomSource.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/lobby/LockContentsManager.h"
#include "gamedata/lobby/NoticeIconManager.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/records/GameCach.h"
#include "gamedata/records/UserMain.h"
#include "gamedata/records/UserNetwork.h"
#include "gamedata/records/UserTutorial.h"
#include "gamedata/room/RoomFilter.h"
#include "gamedata/room/RoomLobby.h"
#include "gamedata/sound/SoundManager.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Application.h"
#include "platform/room/RoomClient.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"
#include "ui/effects/SequenceObjectManager.h"
#include "ui/lobby/UILobbyState.h"
#include "ui/popups/UILevelUpPopup.h"

namespace {

using Zindle::Table::RewardType;
using Zindle::Table::TutorialType;
using MatchType = UserData::GameDungeon::MatchType;

constexpr const char* kLobbyWalk = "Walk";
constexpr const char* kLobbyRewardSound = "SND_SFX_UI_9";
constexpr float kLobbyRewardParts = 5;
constexpr float kLobbyRewardDelay = 0.05f;

// Common base of both room kinds. The two properties are given values and also listed for the
// lobby; they are the same two that MatchFilter compares, so a change here needs the same change
// there.
platform::room::RoomOptions LobbyRoomOptions(const std::string& code) {
  platform::room::RoomOptions options;
  options.customRoomPropertiesForLobby = {RoomFilter::C0, RoomFilter::C1};
  options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(code)},
                                  {RoomFilter::C1, platform::room::Value(std::string(RoomFilter::C1Match))}};
  options.cleanupCacheOnLeave = false;
  return options;
}

void LobbyPlayReward() {
  if (SoundManager::IsValid()) SoundManager::Instance()->OnPlay(kLobbyRewardSound, 0, false);
}

platform::Vector3 LobbyPosition(const platform::Ref<platform::Transform>& t) {
  return t ? t->position() : platform::Vector3::zero();
}

}  // namespace

// --- view --------------------------------------------------------------------

void UILobbyMainView::OnEnter(const std::shared_ptr<UILobbyMainModel>& model) {
  IUIBaseView::OnEnter(model);
  OnRefreshText();
  SpawnUnit();
}

void UILobbyMainView::OnActive() {
  if (GameUnitSkin* s = skin.get()) s->gameObject()->SetActive(true);
}

void UILobbyMainView::OnInactive() {
  if (GameUnitSkin* s = skin.get()) s->gameObject()->SetActive(false);
}

void UILobbyMainView::OnRefreshText() {
  const UserData::UserMain* main = Data::User::Main();
  const UserData::UserNetwork* network = Data::User::Network();
  if (platform::Text* t = textLevel.get()) t->SetText(std::to_string(main ? main->level : 0));
  if (platform::Text* t = textNick.get()) t->SetText(" " + (network ? network->displayName : std::string()));
  if (platform::Text* t = textTrophy.get()) t->SetText(std::to_string(main ? main->trophy : 0));
  if (platform::Text* t = textExp.get()) t->SetText(std::to_string(main ? main->exp : 0));
}

void UILobbyMainView::SpawnUnit() {
  Zindle::Pool* pool = PoolManager::ActorViewPool();
  if (GameUnitSkin* old = skin.get()) {
    // Cleared before the old unit goes back to the pool and before the early returns below, so
    // skin never points at a pooled unit when no new one can be spawned.
    skin = nullptr;
    old->OnExit();
    if (pool) pool->Despawn(old);
  }
  const std::vector<std::string>* keys =
      Zindle::Table::TableAccess::GetDefineNameList(Zindle::Table::TableItemKeys::DNL_LOBBY_UNIT_KEYS);
  if (!keys || keys->empty() || !pool) return;
  // The drawn index is used without a check, so this relies on Range leaving out its upper bound:
  // three keys must give 0, 1 or 2. An empty list has already been turned away.
  const std::string& key =
      (*keys)[static_cast<size_t>(Zindle::RandomSource::Engine().Range(0, static_cast<int>(keys->size())))];
  const Zindle::Table::TableUnitData* row = Zindle::Table::TableAccess::GetTableUnitData(key);
  if (!row) return;
  GameUnitSkin* spawned = pool->Spawn<GameUnitSkin>(row->viewPrefabName(), offsetUnit.get());
  if (!spawned) return;
  skin = spawned;
  spawned->OnEnter();
  if (platform::Animator* animator = spawned->animator.get()) animator->Play(kLobbyWalk, 0, 0);
}

void UILobbyMainView::SetCurrencyCanvasOrder(int order) {
  platform::Canvas* canvas = canvasCurrency.get();
  if (!canvas) return;
  canvas->SetOverrideSorting(order > 0);
  if (order > 0) canvas->SetSortingOrder(order);
}

void UILobbyMainView::OnRefreshGold() {
  if (UIGoodsText* g = goodsGold.get()) g->Refresh();
}

void UILobbyMainView::OnRefreshTrophy() {
  if (UIGoodsText* g = goodsTrophy.get()) g->Refresh();
}

void UILobbyMainView::OnRefreshLevel(std::function<void()> action) {
  const UserData::GameCach* cach = Data::Game::Cach();
  const UserData::UserMain* main = Data::User::Main();
  // The cached level stands for what the player was last shown: cached 4 against a real 5 opens
  // the popup, equal levels do not, and then action is dropped uncalled.
  if (cach && main && cach->level < main->level) {
    UILevelUpPopupParam* param = UILevelUpPopupParam::Create();
    if (action) param->onCloseCallback.push_back(std::move(action));
    Zindle::UIStateManager::Send(Zindle::EventName::Popup::LevelUp, param);
  }
  if (UIGoodsLevel* g = goodsLevel.get()) g->Refresh();
}

void UILobbyMainView::RefreshPrevForce() {
  if (UIGoodsText* g = goodsGold.get()) g->RefreshPrevForce();
  if (UIGoodsText* g = goodsTrophy.get()) g->RefreshPrevForce();
  if (UIGoodsLevel* g = goodsLevel.get()) g->RefreshPrevForce();
}

void UILobbyMainView::OnTrophyEffect(const platform::Vector3& start) {
  const UserData::UserMain* main = Data::User::Main();
  const UserData::GameCach* cach = Data::Game::Cach();
  // For example, 130 trophies against a cached 100 fly as a gain of 30. A loss comes out negative,
  // and a null record counts as no gain.
  const int gain = main && cach ? main->trophy - cach->trophy : 0;
  // Experience has no flight of its own, so it is refreshed together with the trophies. Its
  // message reaches OnRefreshLevel, which means a level-up popup can open at this moment.
  auto landed = [] {
    Zindle::UIStateManager::Send(Zindle::EventName::OnRefreshGoods, RewardType::Trophy);
    Zindle::UIStateManager::Send(Zindle::EventName::OnRefreshGoods, RewardType::Exp);
  };
  // The messages go out even with nothing to fly: OnGoodsRefresh has put the counters back to
  // their old values, and a loss must be shown as well.
  if (gain <= 0) {
    landed();
    return;
  }
  SequenceObjectManager::Instance()->Show(
      RewardType::Trophy, start, LobbyPosition(offsetTrophy), static_cast<float>(gain), kLobbyRewardParts,
      kLobbyRewardDelay,
      [landed](platform::GameObject*) {
        landed();
        LobbyPlayReward();
      },
      nullptr);
}

void UILobbyMainView::OnGoldEffect(const platform::Vector3& start) {
  const UserData::UserMain* main = Data::User::Main();
  const UserData::GameCach* cach = Data::Game::Cach();
  const int gain = main && cach ? main->gold - cach->gold : 0;
  if (gain <= 0) {
    Zindle::UIStateManager::Send(Zindle::EventName::OnRefreshGoods, RewardType::Gold);
    return;
  }
  SequenceObjectManager::Instance()->Show(
      RewardType::Gold, start, LobbyPosition(offsetGold), static_cast<float>(gain), kLobbyRewardParts,
      kLobbyRewardDelay,
      [](platform::GameObject*) {
        Zindle::UIStateManager::Send(Zindle::EventName::OnRefreshGoods, RewardType::Gold);
        LobbyPlayReward();
      },
      nullptr);
}

void UILobbyMainView::OnGoodsEffect(const platform::Vector3& trophyPosition, const platform::Vector3& goldPosition) {
  OnTrophyEffect(trophyPosition);
  OnGoldEffect(goldPosition);
}

namespace {

void LobbyOpenMatch(MatchType type) {
  if (UserData::GameDungeon* dungeon = Data::Game::Dungeon()) dungeon->Initialize(type);
  Zindle::UIStateManager::Send(Zindle::EventName::Popup::Match);
}

}  // namespace

void UILobbyMainView::OnPersonalClick() { LobbyOpenMatch(MatchType::Personal); }
void UILobbyMainView::OnTeamClick() { LobbyOpenMatch(MatchType::Team); }
void UILobbyMainView::OnRankingClick() { Zindle::UIStateManager::Send(Zindle::EventName::Popup::Leaderboard); }
void UILobbyMainView::OnAttendanceClick() { Zindle::UIStateManager::Send(Zindle::EventName::Popup::Attendance); }
void UILobbyMainView::OnDailyClick() { Zindle::UIStateManager::Send(Zindle::EventName::Popup::Attendance); }
void UILobbyMainView::OnShopClick() { Zindle::UIStateManager::Send(Zindle::EventName::Popup::Shop); }
void UILobbyMainView::OnBoosterClick() { Zindle::UIStateManager::Send(Zindle::EventName::Popup::Booster); }
void UILobbyMainView::OnOptionPopup() { Zindle::UIStateManager::Send(Zindle::EventName::Popup::Option); }
void UILobbyMainView::OnCardClick() { Zindle::UIStateManager::Send(Zindle::EventName::Popup::CharacterCollection); }

void UILobbyMainView::OnClick() {
  if (auto* proxy = NetworkManager::GameProxy()) proxy->REQ_Helloworld(kTestName);
}

void UILobbyMainView::OnTestRank() {
  if (auto* proxy = NetworkManager::GameProxy()) proxy->REQ_GetContryLeaderboard();
}

// --- state -------------------------------------------------------------------

platform::room::RoomOptions UILobbyMainState::MatchRoomOptions(const std::string& code) {
  // Visible and open, so other players' searches can fill it. The size comes from the define
  // table, and the cast drops any fraction.
  platform::room::RoomOptions options = LobbyRoomOptions(code);
  options.isVisible = true;
  options.isOpen = true;
  options.maxPlayers = static_cast<int32_t>(
      Zindle::Table::TableAccess::GetDefineValue(Zindle::Table::TableItemKeys::DV_MATCH_MAX_PLAYER_COUNT));
  return options;
}

platform::room::RoomOptions UILobbyMainState::AIRoomOptions(const std::string& code) {
  // Hidden, closed and limited to one player: the creator fills the only place and no other client
  // can be matched into the race.
  platform::room::RoomOptions options = LobbyRoomOptions(code);
  options.isVisible = false;
  options.isOpen = false;
  options.maxPlayers = 1;
  return options;
}

// Builds a condition in SQL style that both properties must meet; for the code A it asks for C0
// equal to 'A' and C1 equal to the fixed C1Match. Rooms made by MatchRoomOptions with the same
// code satisfy it, which is how two players come together.
std::string UILobbyMainState::MatchFilter(const std::string& code) {
  return std::string(RoomFilter::C0) + " = '" + code + "' AND " + RoomFilter::C1 + " = '" + RoomFilter::C1Match + "'";
}

UILobbyMainView* UILobbyMainState::GetView() {
  UIManager* ui = UIManager::IsValid() ? UIManager::Instance() : nullptr;
  UILobbyView* lobby = ui ? ui->UILobbyView<UILobbyView>() : nullptr;
  return lobby ? lobby->lobbyMain.get() : nullptr;
}

platform::Transform* UILobbyMainState::OwnerView() const {
  UILobbyMainView* view = View.get();
  return view ? view->transform() : nullptr;
}

void UILobbyMainState::OnEnter() {
  BaseUISubState::OnEnter();
  NoticeIconManager::Instance()->OnRefreshNoticeAll();
  LockContentsManager::Instance()->OnRefreshLockContentsAll();
  OnTutorialCheck();
  OnGoodsRefresh();
}

void UILobbyMainState::OnExit() {
  // Comes first because the pending tasks hold this state or its view: a retry left running could
  // request a room after the screen is gone.
  StopTasks();
  BaseUISubState::OnExit();
  NoticeIconManager::Instance()->ClearIcon();
}

void UILobbyMainState::OnActive() {
  BaseUISubState::OnActive();
  if (UILobbyMainView* view = View.get()) view->OnActive();
}

void UILobbyMainState::OnInactive() {
  BaseUISubState::OnInactive();
  if (UILobbyMainView* view = View.get()) view->OnInactive();
}

// Does nothing until the battle tutorial is complete, then picks the first open one in a fixed
// order. With a lock level of 5, a level 5 player gets the team match tutorial first, even if the
// personal one is still open; at level 4 the order is personal match, then nickname.
void UILobbyMainState::OnTutorialCheck() {
  const UserTutorial* tutorial = Data::User::Tutorial();
  const UserData::UserMain* main = Data::User::Main();
  if (!tutorial || !main || !tutorial->IsTutorialComplete(TutorialType::Battle)) return;
  const float lockLevel =
      Zindle::Table::TableAccess::GetDefineValue(Zindle::Table::TableItemKeys::DV_TEAMMATCH_LOCK_LEVEL);
  TutorialType next = TutorialType::None;
  if (static_cast<float>(main->level) >= lockLevel && !tutorial->IsTutorialComplete(TutorialType::TeamMatch))
    next = TutorialType::TeamMatch;
  else if (!tutorial->IsTutorialComplete(TutorialType::PersonalMatch))
    next = TutorialType::PersonalMatch;
  else if (!tutorial->IsTutorialComplete(TutorialType::NickChange))
    next = TutorialType::NickChange;
  if (next != TutorialType::None) Zindle::UIStateManager::Send(Zindle::EventName::OnStartTutorial, next);
}

void UILobbyMainState::OnGoodsRefresh() {
  UILobbyMainView* view = View.get();
  if (!view) return;
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  const MatchType type = dungeon ? dungeon->matchType : MatchType::None;
  if (type == MatchType::None) {
    view->OnRefreshGold();
    view->OnRefreshTrophy();
    view->OnRefreshLevel();
    return;
  }
  // Must happen before the delay: the old values stay on screen while the player waits, and the
  // flight's landing then counts up from them.
  view->RefreshPrevForce();
  const platform::Ref<platform::GameObject>& from =
      type == MatchType::Team ? view->goTeamMatchButton : view->goPersonalMatchButton;
  // Copied so that the task has its own reference; it is tested again when the delay ends, and a
  // button gone by then makes the flight start from the origin.
  platform::Ref<platform::GameObject> button = from;
  Track(platform::Timing::Current().CallDelayed(kRewardFlyDelay, view, [view, button] {
    const platform::Vector3 start = button ? button->transform()->position() : platform::Vector3::zero();
    view->OnTrophyEffect(start);
    view->OnGoldEffect(start);
  }));
}

void UILobbyMainState::OnEvent(Zindle::EventMessage& msg) {
  BaseUISubState::OnEvent(msg);
  using Zindle::EventName;
  UILobbyMainView* view = View.get();
  if (msg.Msg == EventName::RES::UpdateNickName) {
    if (view) view->OnRefreshText();
  } else if (msg.Msg == EventName::OnRefreshGoods) {
    if (!view) return;
    RewardType type = RewardType::None;
    std::function<void()> action;
    // The message carries either a type alone or a type with a callback, so the shorter form is
    // tried first. If neither sets it, type stays None and the default branch refreshes all three
    // counters.
    if (!Zindle::TryCast(msg.InParams, type)) Zindle::TryCast(msg.InParams, type, action);
    switch (type) {
      case RewardType::Gold: view->OnRefreshGold(); break;
      case RewardType::Trophy: view->OnRefreshTrophy(); break;
      case RewardType::Exp: view->OnRefreshLevel(std::move(action)); break;
      default:
        view->OnRefreshGold();
        view->OnRefreshTrophy();
        view->OnRefreshLevel();
        break;
    }
  } else if (msg.Msg == EventName::OnQuickMatch) {
    OnQuickMatch(false);
  } else if (msg.Msg == EventName::OnQuickAIMatch) {
    OnQuickMatch(true);
  } else if (msg.Msg == EventName::SetCurrencyCanvasOrder) {
    int order = 0;
    Zindle::TryCast(msg.InParams, order);
    if (view) view->SetCurrencyCanvasOrder(order);
  } else if (msg.Msg == EventName::OnClosedLevelUpPopup) {
    // Starts a gold flight from the screen's own position; OnGoldEffect reduces this to a refresh
    // when the cached gold is already up to date.
    if (view) view->OnGoldEffect(view->transform()->position());
  } else if (msg.Msg == EventName::OnNewDay) {
    NoticeIconManager::Instance()->OnRefreshNoticeAll();
  }
}

void UILobbyMainState::OnQuickMatch(bool ai) {
  // Checked before anything is started, so an offline player gets the disconnect message and no
  // loading overlay or waiting task.
  if (platform::Application::internetReachability() == platform::NetworkReachability::NotReachable) {
    Zindle::GlobalStateManager::Send(Zindle::EventName::OnNetworkDisconnect);
    return;
  }
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  if (!client.IsConnectedAndReady()) client.ConnectUsingSettings();
  if (UIManager::IsValid())
    if (UILoading* loading = UIManager::Instance()->Loading.get()) loading->Show(kLoadingHide);
  Track(platform::Timing::Current().Run(WaitForConnection(ai), platform::Segment::Update));
}

platform::Routine UILobbyMainState::WaitForConnection(bool ai) {
  // Has no time limit of its own: without a connection it keeps waiting until OnExit kills the
  // task.
  co_await platform::WaitUntil{[] { return platform::room::RoomClient::Current().IsConnectedAndReady(); }};
  // Leaves any room still held before asking for another. If the new request is refused, RoomJoin
  // and RoomAI try again by themselves.
  platform::room::RoomClient::Current().LeaveRoom(true);
  if (ai)
    RoomAI();
  else
    RoomJoin();
}

namespace {

void LobbyRoomAccepted(std::string_view popup) {
  if (UIManager::IsValid())
    if (UILoading* loading = UIManager::Instance()->Loading.get()) loading->Hide();
  Zindle::UIStateManager::Send(popup);
}

}  // namespace

void UILobbyMainState::RoomJoin() {
  const std::string code = RoomFilter::GetC0Code();
  platform::room::JoinRandomParams params;
  params.typedLobby = RoomLobby::Lobby();
  // Filter and options are built from the same code, so a room created here when none fits is one
  // that the next player's search with that code can find.
  params.sqlLobbyFilter = MatchFilter(code);
  params.matchingType = platform::room::MatchmakingMode::FillRoom;
  if (platform::room::RoomClient::Current().JoinRandomOrCreateRoom(params, {}, MatchRoomOptions(code))) {
    LobbyRoomAccepted(Zindle::EventName::Popup::MatchLoading);
    return;
  }
  // The retry calls the whole method again, so the code is read afresh each time. It ends with an
  // accepted request or with OnExit.
  Track(platform::Timing::Current().CallDelayed(kRetryDelay, platform::OwnerBound<void()>([this] { RoomJoin(); })));
}

void UILobbyMainState::RoomAI() {
  const std::string code = RoomFilter::GetC0Code();
  if (platform::room::RoomClient::Current().CreateRoom({}, AIRoomOptions(code), RoomLobby::Lobby())) {
    LobbyRoomAccepted(Zindle::EventName::Popup::MatchLoadingAI);
    return;
  }
  Track(platform::Timing::Current().CallDelayed(kRetryDelay, platform::OwnerBound<void()>([this] { RoomAI(); })));
}

void UILobbyMainState::Track(platform::TaskHandle handle) {
  platform::Timing& timing = platform::Timing::Current();
  // Finished handles are dropped at each addition; a retry every second for a minute would
  // otherwise leave some 60 of them in the list.
  std::erase_if(tasks_, [&timing](const platform::TaskHandle& h) { return !timing.IsRunning(h); });
  if (handle) tasks_.push_back(handle);
}

void UILobbyMainState::StopTasks() {
  platform::Timing& timing = platform::Timing::Current();
  // Finished tasks may still be listed, since Track prunes only on the next addition, so this
  // relies on Kill accepting their handles.
  for (const platform::TaskHandle& h : tasks_) timing.Kill(h);
  tasks_.clear();
}
