/*
 * Count-down and finish events become pooled banners, and the end of the race becomes a result
 * list followed by a win or lose banner. Show spawns a banner and stores the callback in it; the
 * banner's clip later calls OnAnimCall, which returns it to the pool and runs that callback. The
 * result request travels in this callback, so it leaves only after the banner has played. The
 * model's IsEnd flag keeps a repeated end event from collecting and reporting twice.
 */
#include "ui/hud/UIPvPCountDown.h"

#include "framework/events/EventMessageManager.h"
#include "framework/events/EventName.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/EventStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/game/NetworkDatas.h"
#include "gamedata/network/NetworkConnectGame.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/sound/SoundManager.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Log.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/UnitManager.h"

namespace {

// Without login data the country falls back to AF, so a result request can still be built.
platform::CountryCode CountDownCountry() {
  const UserData::NetworkMain* login = Data::Network::Main();
  return login ? login->countryCode : platform::CountryCode::AF;
}

}  // namespace

void UICountDownElement::OnEnter(Callback endCallback) { callback = std::move(endCallback); }

void UICountDownElement::SetText(const std::string& value) {
  if (platform::Text* label = text.get()) label->SetText(value);
}

void UICountDownElement::OnAnimCall() {
  // The callback is moved out before the element goes back to the pool, because the next user of
  // the element stores its own there. It runs last, so it may itself show a banner that reuses
  // this element.
  Callback run = std::move(callback);
  callback = nullptr;
  if (Zindle::Pool* pool = PoolManager::UIPool()) pool->Despawn(this);
  run();
}

UICountDownElement* UICountDownView::Show(const char* name, Callback callback) {
  Zindle::Pool* pool = PoolManager::UIPool();
  UICountDownElement* element = pool ? pool->Spawn<UICountDownElement>(name, transform()) : nullptr;
  // When the pool gives no element the callback is dropped and won't run.
  if (element) element->OnEnter(std::move(callback));
  return element;
}

UICountDownElement* UICountDownView::ShowCountDown(int count) {
  UICountDownElement* element = Show(kNumberTemplate, nullptr);
  // The sound belongs to the banner: no element, no sound.
  if (!element) return nullptr;
  element->SetText(std::to_string(count));
  SoundManager::Instance()->OnPlay(kNumberSound);
  return element;
}

UICountDownElement* UICountDownView::ShowCountDownGo() {
  UICountDownElement* element = Show(kGoTemplate, nullptr);
  if (element) SoundManager::Instance()->OnPlay(kGoSound);
  return element;
}

UICountDownElement* UICountDownView::ShowFinish(Callback callback) {
  return Show(kFinishTemplate, std::move(callback));
}
UICountDownElement* UICountDownView::ShowTimeOut(Callback callback) {
  return Show(kTimeOverTemplate, std::move(callback));
}
UICountDownElement* UICountDownView::ShowWin(Callback callback) { return Show(kWinTemplate, std::move(callback)); }
UICountDownElement* UICountDownView::ShowLose(Callback callback) { return Show(kLoseTemplate, std::move(callback)); }

void UIPvPCountDownState::OnEnterModel() {
  BaseUISubState::OnEnterModel();
  Model->OnEnter();
}

void UIPvPCountDownState::OnEvent(Zindle::EventMessage& msg) {
  BaseUISubState::OnEvent(msg);
  UICountDownView* view = View.get();
  if (msg.Msg == Zindle::EventName::OnStartCountDown || msg.Msg == Zindle::EventName::OnEndCountDown) {
    int count = 0;
    // Start and end count-downs share the same number banner. Zero or less shows nothing; "go" has
    // an event of its own.
    if (view && Zindle::TryCast(msg.InParams, count) && count > 0) view->ShowCountDown(count);
  } else if (msg.Msg == Zindle::EventName::OnStartCountDownOut) {
    if (view) view->ShowCountDownGo();
  } else if (msg.Msg == Zindle::EventName::OnFinish) {
    // The finish banner has nothing to do at its end, hence the empty callback.
    if (view) view->ShowFinish([] {});
  } else if (msg.Msg == Zindle::EventName::OnEndCountDownOut) {
    if (Model && !Model->IsEnd) OnGameEnd();
  }
}

void UIPvPCountDownState::OnGameEnd() {
  UnitManager* units = UnitManager::Instance();
  // The units hear of the end before their results are read below.
  units->Send(Zindle::EventMessageManager::CreateMessage(Zindle::EventName::OnUnitGameEnd));
  UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  // Set before the check for race data, so a second end event is ignored even when this one stops
  // early.
  Model->IsEnd = true;
  if (!dungeon) return;
  // Lines left from an earlier collection would otherwise mix with this race's.
  dungeon->resultUnits.clear();
  for (const auto& [id, entry] : units->UnitAllDic) {
    GameUnit* unit = entry.unit.get();
    GameUnitModel* model = unit ? unit->UnitModel() : nullptr;
    // A racer without a unit, model or unit data gets no result line.
    if (!model || !model->unitData) continue;
    // The local player's rank is also kept on the race record, where the team win request reads
    // it.
    if (model->IsMine) dungeon->rank = model->rank;
    UserData::ResultUnitData line;
    line.unitKey = model->unitData->key;
    line.nickName = model->unitData->nickName;
    line.isGoalOrWin = model->IsGoalOrWin();
    line.isMine = model->IsMine;
    line.rank = model->rank;
    line.team = model->unitData->team;
    dungeon->resultUnits.push_back(std::move(line));
  }

  UICountDownView* view = View.get();
  const bool personal = dungeon->matchType == Zindle::Table::MatchType::Personal;
  // Other match types keep the collected results but show no banner and send no request.
  if (!personal && dungeon->matchType != Zindle::Table::MatchType::Team) return;
  const UserData::ResultUnitData* mine = dungeon->GetMineUnit();
  if (!mine) {
    // Nothing of ours to report: the lose banner, then back to the lobby
    // rather than waiting on the HUD for a reply that never comes.
    platform::Debug::LogWarning("Race ended without this client's own result line; no result request sent");
    if (view) view->ShowLose([] { Zindle::EventStateManager::Send(Zindle::EventName::OnDungeonLeave); });
    return;
  }
  const platform::CountryCode country = CountDownCountry();
  if (personal) {
    const int rank = mine->rank;
    // Country and rank are captured by value, since the request goes out when the banner ends,
    // after this function has returned.
    auto send = [country, rank] { NetworkManager::GameProxy()->REQ_DungeonPersonalResult(country, rank); };
    if (!view) return;
    if (mine->isGoalOrWin)
      view->ShowWin(send);
    else
      view->ShowLose(send);
    return;
  }
  if (!view) return;
  // The team's result picks the banner here, not the player's own isGoalOrWin. A win reports the
  // country and the player's rank, a loss only the country.
  if (dungeon->IsAllyTeamWin()) {
    const int rank = dungeon->rank;
    view->ShowWin([country, rank] { NetworkManager::GameProxy()->REQ_DungeonTeamResultWin(country, rank); });
  } else {
    view->ShowLose([country] { NetworkManager::GameProxy()->REQ_DungeonTeamResultLose(country); });
  }
}

UICountDownView* UIPvPCountDownState::GetView() {
  UIManager* ui = UIManager::Instance();
  return ui && ui->GetRootPvP() ? UIBaseRoot::View<UICountDownView>(ui->GetRootPvP()->UIPvPCountDownView) : nullptr;
}
