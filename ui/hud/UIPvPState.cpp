/*
 * Builds the race HUD and takes it down again. Register ties the HUD and its two popups to the
 * race screen; on entry the state adds its child sub-states, with the team board only in a team
 * room, and on exit it removes them. In between, its events reach the view: a target arrival
 * updates the round counter, and an ink event spawns a pooled splash that returns itself when its
 * animation ends.
 */
#include "ui/hud/UIPvPState.h"

#include <algorithm>
#include <string>

#include "flow/pvp/BaseUIPvPState.h"
#include "flow/screens/ScreenRegistry.h"
#include "framework/events/EventName.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/room/RoomFilter.h"
#include "platform/room/RoomClient.h"
#include "ui/hud/UIPvPControllerState.h"
#include "ui/hud/UIPvPCountDown.h"
#include "ui/hud/UIPvPEmoji.h"
#include "ui/hud/UIPvPRankTable.h"
#include "ui/hud/UIPvPUnitPoint.h"
#include "ui/hud/UITeamBoard.h"
#include "ui/popups/UIDungeonEmojiCollentionPopup.h"
#include "ui/popups/UIDungeonPausePopup.h"

namespace {

// Reads the room's C0 property. No room, no such property, a value that isn't a string or any
// other text all count as not a team room.
bool HudInTeamRoom() {
  platform::room::Room* room = platform::room::RoomClient::Current().CurrentRoom();
  if (!room) return false;
  auto it = room->CustomProperties().find(RoomFilter::C0);
  if (it == room->CustomProperties().end()) return false;
  const std::string* kind = it->second.Get<std::string>();
  return kind && *kind == RoomFilter::C0Team;
}

}  // namespace

Zindle::StateType UIPvPModel::GetControllerState(ControllerType type) const {
  // The enum starts its controllers at 1 and the array at 0: AB maps to 0, Skunk to 4, and None to
  // -1, which the range check turns into an empty type.
  const int index = static_cast<int>(type) - 1;
  if (index < 0 || index >= static_cast<int>(controllerStates.size())) return {};
  return controllerStates[static_cast<size_t>(index)];
}

void UIInk::OnEnter() {
  // Set first because OnExit ignores a splash that isn't shown; without it the no-player branch
  // below would never give the object back.
  isShown_ = true;
  AnimatorPlayer* anim = player.get();
  if (!anim) {
    OnExit();  // nothing to play: no splash that never leaves
    return;
  }
  anim->OnPlay(AnimatorPlayer::Callback(this, &UIInk::OnExit));
}

void UIInk::OnExit() {
  if (!isShown_) return;
  isShown_ = false;
  if (Zindle::Pool* pool = PoolManager::UIPool()) pool->Despawn(this);
}

void UIPvPView::OnEnter(const std::shared_ptr<UIPvPModel>& model) {
  IUIBaseView::OnEnter(model);
  OnRefreshRuond(1);
}

void UIPvPView::OnRefreshRuond(int round) {
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  // Without race data the maximum is 0 and the text reads 0/0. With a maximum of 3, round 4 still
  // shows 3/3.
  const int maxRound = dungeon ? dungeon->maxRound : 0;
  if (platform::Text* text = textRound.get())
    text->SetText(std::to_string(std::min(round, maxRound)) + "/" + std::to_string(maxRound));
}

UIInk* UIPvPView::ShowInk() {
  Zindle::Pool* pool = PoolManager::UIPool();
  platform::Transform* parent = offsetInk.get() ? offsetInk.get() : transform();
  UIInk* ink = pool ? pool->Spawn<UIInk>(UIInk::kTemplate, parent) : nullptr;
  if (ink) ink->OnEnter();
  return ink;
}

void UIPvPView::OnPauseClick() { Zindle::UIStateManager::Send(Zindle::EventName::Popup::DungeonPause); }

void UIPvPState::Register() {
  using Zindle::StateType;
  ScreenRegistry* registry = ScreenRegistry::Instance();
  registry->RegisterScreenSubStates(ScreenRegistry::Screen::Race, {StateType::Of<UIPvPState>()});
  registry->RegisterSubState("UIPvPCountDownState", StateType::Of<UIPvPCountDownState>());
  // The popup names must be the ones that are sent: the emoji bubble sends DungeonEmoji and
  // OnPauseClick sends DungeonPause.
  registry->RegisterPopup(ScreenRegistry::Screen::Race, std::string(Zindle::EventName::Popup::DungeonEmoji),
                          StateType::Of<UIDungeonEmojiCollentionPopupState>(), ScreenRegistry::PopupMode::Single);
  registry->RegisterPopup(ScreenRegistry::Screen::Race, std::string(Zindle::EventName::Popup::DungeonPause),
                          StateType::Of<UIDungeonPausePopupState>(), ScreenRegistry::PopupMode::Push);
}

void UIPvPState::OnEnterModel() {
  BaseUISubState::OnEnterModel();
  // Puts controllerType back to None, so no earlier choice is carried into this race.
  Model->OnEnter();
}

void UIPvPState::OnEnter() {
  using Zindle::StateType;
  BaseUISubState::OnEnter();
  Zindle::UIStateManager* ui = Zindle::UIStateManager::Instance();
  for (const StateType& type : {StateType::Of<UIPvPControllerState>(), StateType::Of<UIPvPUnitPointState>(),
                                StateType::Of<UIPvPRankTableState>(), StateType::Of<UIPvPEmojiCollectionState>(),
                                StateType::Of<UIPvPCountDownState>()})
    ui->AddSubStateImmediately(type, nullptr);
  if (HudInTeamRoom()) ui->AddSubStateImmediately(StateType::Of<UITeamBoardState>(), nullptr);
}

void UIPvPState::OnExit() {
  using Zindle::StateType;
  BaseUISubState::OnExit();
  if (!Zindle::UIStateManager::IsValid()) return;
  Zindle::UIStateManager* ui = Zindle::UIStateManager::Instance();
  // The team board is listed without asking HudInTeamRoom again: the room may have been left since
  // OnEnter, and the answer could differ.
  for (const StateType& type : {StateType::Of<UIPvPControllerState>(), StateType::Of<UIPvPUnitPointState>(),
                                StateType::Of<UIPvPRankTableState>(), StateType::Of<UIPvPEmojiCollectionState>(),
                                StateType::Of<UIPvPCountDownState>(), StateType::Of<UITeamBoardState>()})
    ui->RemoveSubState(type);
}

void UIPvPState::OnEvent(Zindle::EventMessage& msg) {
  UIPvPView* view = View.get();
  if (!view) return;
  if (msg.Msg == Zindle::EventName::OnTargetArrival) {
    int round = 0;
    if (Zindle::TryCast(msg.InParams, round)) view->OnRefreshRuond(round);
  } else if (msg.Msg == Zindle::EventName::OnUnitInk) {
    view->ShowInk();
  }
}
