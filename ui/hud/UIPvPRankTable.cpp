/*
 * Fills the rank table from the unit registry. The view notes where the rows stand in the scene
 * before the first refresh moves anything, and those positions become the slots; after that the
 * state calls OnRefreshRank on every OnRank event. A refresh hides the whole table, then hands
 * rows out one by one, each row choosing the frame that fits the match type and starting a short
 * slide to its slot.
 */
#include "ui/hud/UIPvPRankTable.h"

#include "framework/events/EventName.h"
#include "gamedata/Data.h"
#include "gamedata/ui/UIManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/UnitManager.h"

namespace {

void RankTableShow(platform::Component* c, bool show) {
  if (c) c->gameObject()->SetActive(show);
}

}  // namespace

void UIRankScoreElementFrame::SetNick(const std::string& nick) {
  if (platform::Text* text = textNick.get()) text->SetText(nick);
}

void UIRankScoreElementFrame::SetRank(int rank) {
  if (platform::GameObject* crown = goCrown.get()) crown->SetActive(rank == 1);
  if (platform::Text* text = textRank.get()) text->SetText(std::to_string(rank));
}

UIRankScoreElementFrame* UIRankScoreElement::ShownFrame() const {
  for (const auto* frame : {&frameSoloMine, &frameSoloOpponent, &frameMine, &frameBlue, &frameRed})
    if (UIRankScoreElementFrame* f = frame->get(); f && f->gameObject()->activeSelf()) return f;
  return nullptr;
}

void UIRankScoreElement::OnEnter(int rank, const std::string& nickName, bool isMine, bool isTeam) {
  // A row may stand for another racer after each refresh, so the frame of the last one has to go
  // before a new one is chosen.
  for (const auto* frame : {&frameSoloMine, &frameSoloOpponent, &frameMine, &frameBlue, &frameRed})
    RankTableShow(frame->get(), false);
  using MatchType = Zindle::Table::MatchType;
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  const MatchType type = dungeon ? dungeon->matchType : MatchType::None;
  UIRankScoreElementFrame* frame = nullptr;
  if (type == MatchType::Personal) {
    frame = (isMine ? frameSoloMine : frameSoloOpponent).get();
  } else if (type == MatchType::Team) {
    frame = (isMine ? frameMine : isTeam ? frameBlue : frameRed).get();
  }
  if (frame) {
    RankTableShow(frame, true);
    frame->SetNick(nickName);
    frame->SetRank(rank);
  }
  if (isMine) transform()->SetAsLastSibling();
}

void UIPvPRankTableView::OnEnter(const std::shared_ptr<UIPvPRankTableModel>& model) {
  IUIBaseView::OnEnter(model);
  elemPositions.assign(kSlotCount, platform::Vector3::zero());
  for (size_t k = 0; k < rankElement.size() && k < elemPositions.size(); ++k)
    if (UIRankScoreElement* row = rankElement[k].get()) elemPositions[k] = row->transform()->localPosition();
  OnRefreshRank();
}

void UIPvPRankTableView::OnRefreshRank() {
  // Everything is hidden before the check for a local racer, so returning there leaves an empty
  // table.
  for (size_t k = 0; k < rankElement.size(); ++k) {
    if (k < rankNumElement.size())
      if (platform::GameObject* decoration = rankNumElement[k].get()) decoration->SetActive(false);
    RankTableShow(rankElement[k].get(), false);
  }
  UnitManager* units = UnitManager::Instance();
  if (!units->GetMinePlayerUnit()) return;
  size_t i = 0;
  for (const auto& [id, entry] : units->UnitAllDic) {
    GameUnit* unit = entry.unit.get();
    GameUnitModel* model = unit ? unit->UnitModel() : nullptr;
    if (!model) continue;
    const int r = model->rank;
    // Ranks outside 1 to 8 have no slot; such a racer is skipped before i moves on and uses up no
    // row. Before OnEnter elemPositions is empty, so this skips everyone.
    if (r < 1 || r > static_cast<int>(elemPositions.size())) continue;
    if (i >= rankElement.size()) break;
    UIRankScoreElement* row = rankElement[i].get();
    ++i;
    if (!row) continue;
    row->OnEnter(r, model->NickName(), model->IsMine, model->IsTeam());
    // The old slide is stopped first, or two tweens would pull the row to different slots. Rank 3
    // goes to elemPositions[2].
    row->slide.Kill();
    row->slide = platform::TweenLocalMove(row->transform(), elemPositions[static_cast<size_t>(r - 1)], kSlideSeconds);
    RankTableShow(row, true);
  }
}

void UIPvPRankTableState::OnEvent(Zindle::EventMessage& msg) {
  BaseUISubState::OnEvent(msg);
  if (msg.Msg != Zindle::EventName::OnRank) return;
  if (UIPvPRankTableView* view = View.get()) view->OnRefreshRank();
}

UIPvPRankTableView* UIPvPRankTableState::GetView() {
  UIManager* ui = UIManager::Instance();
  return ui && ui->GetRootPvP() ? UIBaseRoot::View<UIPvPRankTableView>(ui->GetRootPvP()->UIPvPRankTableView) : nullptr;
}
