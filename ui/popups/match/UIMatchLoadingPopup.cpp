/*
 * Drives the two match-loading popups from one set of templates, differing in their param, room
 * callbacks and logging. On entry the state gives the model its param, which locks closing and
 * counts the players, and then installs the callbacks. Count-down and room events update the model
 * first and then redraw the whole view from the model and the race record. Cancelling clears the
 * lock before it asks for popups to be cleared. The view borrows a walking character from a pool
 * and has to return it on exit.
 */
#include "ui/popups/match/UIMatchLoadingPopup.h"

#include "flow/matchmaking/GlobalNetworkFriendCallbackState.h"
#include "flow/matchmaking/GlobalNetworkQuickAICallbackState.h"
#include "flow/matchmaking/GlobalNetworkQuickCallbackState.h"
#include "flow/screens/ScreenRegistry.h"
#include "framework/events/EventName.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogData.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/analytics/LogParameter.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/game/NetworkDatas.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/records/UserNetwork.h"
#include "gamedata/room/RoomExtensions.h"
#include "gamedata/room/RoomFilter.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/Enum.h"
#include "platform/room/Room.h"
#include "platform/room/RoomClient.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"
#include "ui/popups/match/UIMatchPopup.h"

namespace {

using Zindle::Table::MatchType;
using Zindle::Table::TableItemKeys;

// Room size set when the popup opens the room; the text shown outside a room in OnRefresh() spells
// out its own 8, so the two have to be changed together.
constexpr int kMatchLoadingRoomPlaces = 8;

platform::Ref<platform::Transform> MatchLoadingPopupRoot() {
  return UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                               : platform::Ref<platform::Transform>();
}

// Without a race record the type is None, which the player slots treat like a personal match.
MatchType MatchLoadingType() {
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  return dungeon ? dungeon->matchType : MatchType::None;
}

bool MatchLoadingInRoom() { return platform::room::RoomClient::Current().InRoom(); }

// "Log_MATCHING_Loading" and its "_Success" form share these parameters.
void MatchLoadingLog(const std::string& key, const char* category) {
  // Either record may be missing, in which case an empty string is logged and the event is still
  // sent.
  const UserData::NetworkMain* network = Data::Network::Main();
  const UserData::UserNetwork* user = Data::User::Network();
  LogManager::SendEvent(
      LogData::Create(key)
          .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_MOD_TYPE, platform::EnumName(MatchLoadingType())))
          .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_MATCHING_CAT, category))
          .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_PID, network ? network->playFabId : ""))
          .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_NICKNAME, user ? user->displayName : "")));
}

std::string MatchLoadingFormat(const std::string& key, int32_t value) {
  const std::string pattern = LocalizeManager::Localize(key);
  // Format yields nothing when the pattern cannot be filled; the raw localised pattern is then
  // shown instead.
  auto text = platform::Format(pattern, value);
  return text ? *text : pattern;
}

// The player's "lv" as text; "1" without one.
std::string MatchLoadingLevel(const UserData::PPlayer& player) {
  // The default iterator only fills the branch without a property table; the next line tests the
  // table first, so that iterator is never compared or read.
  auto it = player.CustomProperties ? player.CustomProperties->find(RoomProperty::Player::Level)
                                    : platform::room::PropertyTable::const_iterator();
  if (!player.CustomProperties || it == player.CustomProperties->end() || it->second.IsNull()) return "1";
  return it->second.ToString();
}

// The loading model's parameter: the request's when it has the popup's own
// type, else a fresh one.
template <class TParam>
TParam* MatchLoadingParam(const Zindle::EventParamPtr& params) {
  // A request with no parameter, or with another popup's type, falls through to a fresh param.
  TParam* param = nullptr;
  if (Zindle::TryCast(params, param) && param) return param;
  return TParam::Create();
}

// The friend room's callbacks give way; `T` is installed at once unless present.
template <class T>
void MatchLoadingInstallCallbacks() {
  Zindle::GlobalStateManager* global = Zindle::GlobalStateManager::Instance();
  // A started friend room is matched from here on as a quick-match room.
  global->RemoveSubState<GlobalNetworkFriendCallbackState>();
  // A callback state that is already present is kept, so opening the popup again does not add a
  // second one.
  if (!global->GetSubState<T>()) global->AddSubStateImmediately<T>();
}

}  // namespace

void UIMatchLoadingPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = MatchLoadingPopupRoot();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UIMatchLoadingPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  Dispose(this);
}

void UIMatchLoadingAIPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = MatchLoadingPopupRoot();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UIMatchLoadingAIPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  Dispose(this);
}

void UIBaseMatchLoadingPopupModel::OnEnter(Zindle::UIBasePopupParam<>* param) {
  UIBasePopupModel::OnEnter(param);
  // The lock goes on the param, where IsLockClose() reads it and OnCloseClick() clears it.
  if (BaseParam) BaseParam->isLockClose = true;
  OnRefreshPlayer();
  countDown = -1;
}

void UIBaseMatchLoadingPopupModel::OnRefreshPlayer() {
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  // Players are counted from the race record, not from the room; without a record the count is 0.
  playerCount = dungeon ? static_cast<int32_t>(dungeon->Players.size()) : 0;
  maxPlayerCount =
      static_cast<int32_t>(Zindle::Table::TableAccess::GetDefineValue(TableItemKeys::DV_MATCH_MAX_PLAYER_COUNT));
}

Teams::Team UIMatchLoadingPopupModel::GetMineTeam() const {
  // The team comes from the room client's local player, while OnRefresh() compares it with the
  // teams of the players in the race record.
  return TeamExtensions::GetTeam(platform::room::RoomClient::Current().LocalPlayer().get());
}

Teams::Team UIMatchLoadingAIPopupModel::GetMineTeam() const {
  return TeamExtensions::GetTeam(platform::room::RoomClient::Current().LocalPlayer().get());
}

void UIMatchLoadingPlayerElementFrame::OnEnter(const std::string& nick, const std::string& level) {
  if (platform::Text* text = textNick.get()) text->SetText(nick);
  if (platform::Text* text = textLevel.get()) text->SetText(level);
}

void UIMatchLoadingPlayerElement::OnEnter(const std::string& nick, const std::string& level, bool isMine) {
  // All four frames are hidden first because a slot is reused: it may show another player, or
  // another match type, than at the last refresh.
  for (const auto& frame : {frameSoloMe, frameSoloEnemy, frameTeamMe, frameTeamEnemy})
    if (UIMatchLoadingPlayerElementFrame* f = frame.get()) f->gameObject()->SetActive(false);
  const bool team = MatchLoadingType() == MatchType::Team;
  // In a team match the local player gets frameTeamMe and others frameTeamEnemy, even team mates;
  // any other match type uses the solo pair in the same way.
  UIMatchLoadingPlayerElementFrame* chosen =
      (team ? (isMine ? frameTeamMe : frameTeamEnemy) : (isMine ? frameSoloMe : frameSoloEnemy)).get();
  if (!chosen) return;
  chosen->OnEnter(nick, level);
  chosen->gameObject()->SetActive(true);
}

template <class TModel>
void UIBaseMatchLoadingPopupView<TModel>::OnEnter(const std::shared_ptr<TModel>& model) {
  Zindle::UIBasePopupView<TModel>::OnEnter(model);
  OnRefresh();
  const Zindle::Table::TableUnitData* row = Zindle::Table::TableAccess::GetTableUnitDataRandom();
  Zindle::Pool* pool = PoolManager::ActorViewPool();
  // A character is spawned only when none is held, so a repeated entry does not leave the earlier
  // one out of the pool.
  if (row && pool && !skin) {
    if (GameUnitSkin* walker = pool->Spawn<GameUnitSkin>(row->viewPrefabName(), offsetUnit.get())) {
      skin = walker;
      walker->OnEnter();
      if (platform::Animator* animator = walker->animator.get()) animator->Play("Walk", 0, 0);
    }
  }
  if (platform::Text* tip = textTip.get()) tip->SetText(LocalizeManager::LocalizeRandomMatchLoadTip());
}

template <class TModel>
void UIBaseMatchLoadingPopupView<TModel>::OnExit() {
  Zindle::UIBasePopupView<TModel>::OnExit();
  GameUnitSkin* walker = skin.get();
  // Cleared before the character is despawned, so the view never keeps a reference to an object
  // that is back in the pool and may be handed out again.
  skin = nullptr;
  if (!walker) return;
  walker->OnExit();
  if (Zindle::Pool* pool = PoolManager::ActorViewPool()) pool->Despawn(walker);
}

template <class TModel>
void UIBaseMatchLoadingPopupView<TModel>::OnRefresh() {
  const TModel* model = this->Model.get();
  if (!model) return;
  if (platform::Text* text = textCountDown.get()) {
    // Three cases: -1 clears the text, 0 shows a fixed line, and a positive value such as 5 is
    // formatted into its own pattern.
    if (model->countDown < 0)
      text->SetText("");
    else if (model->countDown == 0)
      text->SetText(LocalizeManager::Localize("LOC_MatchLoad_2"));
    else
      text->SetText(MatchLoadingFormat("LOC_MatchLoad_1", model->countDown));
  }
  // Read once, so the count text and the slots below agree on whether there is a room.
  const bool inRoom = MatchLoadingInRoom();
  if (platform::Text* text = textPlayerCount.get()) {
    const std::string join = LocalizeManager::Localize("LOC_MatchLoad_JoinPeople");
    text->SetText(inRoom ? join + " : " + std::to_string(model->playerCount) + " / " +
                               std::to_string(model->maxPlayerCount)
                         : join + " : 0 / 8");
  }
  // Every slot is hidden before any is filled, so a player who left does not linger; outside a
  // room the slots simply stay hidden.
  for (const auto* side : {&elementsLeft, &elementsRight})
    for (const auto& element : *side)
      if (UIMatchLoadingPlayerElement* e = element.get()) e->gameObject()->SetActive(false);
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  if (!inRoom || !dungeon) return;
  const Teams::Team myTeam = model->GetMineTeam();
  const bool team = dungeon->matchType == MatchType::Team;
  // c counts all players passed, l and r the places used on the left and right in a team match.
  size_t c = 0;
  size_t l = 0;
  size_t r = 0;
  for (const auto& [actor, player] : dungeon->Players) {
    UIMatchLoadingPlayerElement* element = nullptr;
    if (!team) {
      // Personal matches alternate sides by player number: 0 is left[0], 1 is right[0], 2 is
      // left[1], 3 is right[1]. A number past the end of its side gets no slot.
      const auto& side = c % 2 == 1 ? elementsRight : elementsLeft;
      if (c / 2 < side.size()) element = side[c / 2].get();
    } else if (player.GetTeam() == myTeam && myTeam != Teams::Team::None) {
      // Own team members fill the left side from the top; when the local player has no team, this
      // branch is never taken and all players with a team go right.
      if (l < elementsLeft.size()) element = elementsLeft[l].get();
      ++l;
    } else if (player.GetTeam() != Teams::Team::None) {
      // Players of another team fill the right side. A player with team None reaches neither
      // branch and is not shown.
      if (r < elementsRight.size()) element = elementsRight[r].get();
      ++r;
    }
    ++c;
    // No slot, or an unset reference in the list; the player is skipped but has already been
    // counted in c.
    if (!element) continue;
    element->gameObject()->SetActive(true);
    element->OnEnter(player.NickName, MatchLoadingLevel(player), player.IsLocal);
  }
}

template <class TModel>
void UIBaseMatchLoadingPopupView<TModel>::OnCloseClick() {
  // This copy keeps the model alive until the cancel is done, even if the messages below make the
  // view let go of it.
  std::shared_ptr<TModel> model = this->Model;
  // The lock has to be cleared before ClearPopup is sent, as that closes only unlocked popups and
  // would leave this one open.
  if (auto* param = model ? model->BaseParam : nullptr) param->isLockClose = false;
  Zindle::GlobalStateManager::Send("OnRoomDisconnected");
  Zindle::UIStateManager::Send(Zindle::EventName::ClearPopup);
  // The hook runs last; the ordinary popup logs the cancel here and the AI popup does nothing.
  OnCancelled();
}

// The member bodies live in this source file, so each model type needs its instantiation here; a
// new loading popup has to add one or it will not link.
template class UIBaseMatchLoadingPopupView<UIMatchLoadingPopupModel>;
template class UIBaseMatchLoadingPopupView<UIMatchLoadingAIPopupModel>;

// Uses the same key as a match that starts; "SKIP" here and "MATCH" in the state's OnEvent() tell
// the two apart.
void UIMatchLoadingPopupView::OnCancelled() { MatchLoadingLog(TableItemKeys::Log_MATCHING_Loading_Success, "SKIP"); }

template <class TModel, class TView>
bool UIBaseMatchLoadingPopupState<TModel, TView>::IsLockClose() {
  // Without a model or param the popup counts as unlocked.
  return this->Model && this->Model->BaseParam && this->Model->BaseParam->isLockClose;
}

template <class TModel, class TView>
void UIBaseMatchLoadingPopupState<TModel, TView>::OnEvent(Zindle::EventMessage& msg) {
  Zindle::UIBasePopupState<TModel, TView>::OnEvent(msg);
  // Taken after the base handling, and the event is dropped when there is no model.
  TModel* model = this->Model.get();
  if (!model) return;
  if (msg.Msg == "OnMatchCountDown") {
    int n = 0;
    // The count must arrive as an int; any other payload leaves the model and the view as they
    // were.
    if (!Zindle::TryCast(msg.InParams, n)) return;
    model->OnRefreshPlayer();
    model->countDown = n;
  } else if (msg.Msg == "OnMatchCountDownOut") {
    model->OnRefreshPlayer();
    // Back to -1, which makes the next redraw clear the count-down text.
    model->countDown = -1;
  } else if (msg.Msg == "Room.OnRefreshRoom") {
    model->OnRefreshPlayer();
  } else {
    // Messages that changed nothing in the model leave before the redraw.
    return;
  }
  if (TView* view = this->View.get()) view->OnRefresh();
}

// As with the views, each pair of model and view needs its instantiation here.
template class UIBaseMatchLoadingPopupState<UIMatchLoadingPopupModel, UIMatchLoadingPopupView>;
template class UIBaseMatchLoadingPopupState<UIMatchLoadingAIPopupModel, UIMatchLoadingAIPopupView>;

void UIMatchLoadingPopupState::OnEnterModel() {
  UIBaseMatchLoadingPopupState::OnEnterModel();
  Model->OnEnter(MatchLoadingParam<UIMatchLoadingPopupParam>(StateParams));
  Model->BaseParam->isLockClose = true;
  // The quick-match callbacks are installed before the room is opened up, so they are in place
  // when the room changes.
  MatchLoadingInstallCallbacks<GlobalNetworkQuickCallbackState>();
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  // Without a room this step is skipped; the popup still opens and the event below is still
  // logged.
  if (platform::room::Room* room = client.InRoom() ? client.CurrentRoom() : nullptr) {
    // A started friend room becomes an open quick-match room.
    room->SetMaxPlayers(kMatchLoadingRoomPlaces);
    RoomExtensions::SetCustomProperties(room, RoomFilter::C1, platform::room::Value(std::string(RoomFilter::C1Match)));
  }
  MatchLoadingLog(TableItemKeys::Log_MATCHING_Loading, "LOADING");
}

void UIMatchLoadingPopupState::OnEvent(Zindle::EventMessage& msg) {
  UIBaseMatchLoadingPopupState::OnEvent(msg);
  // The shared handling has already run at this point; this adds only the log entry.
  if (msg.Msg == "OnMatchToGameStart") MatchLoadingLog(TableItemKeys::Log_MATCHING_Loading_Success, "MATCH");
}

void UIMatchLoadingAIPopupState::OnEnterModel() {
  UIBaseMatchLoadingPopupState::OnEnterModel();
  // The model's own entry sets the close lock, so it is not repeated here; unlike the ordinary
  // popup, this one leaves the room's size and properties alone and logs nothing.
  Model->OnEnter(MatchLoadingParam<UIMatchLoadingAIPopupParam>(StateParams));
  MatchLoadingInstallCallbacks<GlobalNetworkQuickAICallbackState>();
}

void RegisterMatchPopups() {
  using Screen = ScreenRegistry::Screen;
  using Mode = ScreenRegistry::PopupMode;
  using Zindle::StateType;
  // The routes go into the instance that is current at this moment, so a new registry needs this
  // call again.
  ScreenRegistry* registry = ScreenRegistry::Instance();
  registry->RegisterPopup(Screen::Lobby, "Popup.Match", StateType::Of<UIMatchPopupState>(), Mode::Push);
  registry->RegisterPopup(Screen::Lobby, "Popup.MatchLoading", StateType::Of<UIMatchLoadingPopupState>(), Mode::Single);
  registry->RegisterPopup(Screen::Lobby, "Popup.MatchLoadingAI", StateType::Of<UIMatchLoadingAIPopupState>(),
                          Mode::Single);
}
