/*
 * Recomputes the board at intervals: the state counts updates, then runs the model's OnRefreshRank
 * and the view's OnRefresh in that order. The model reads the unit registry and the score table,
 * and the view reads nothing but the model's fields, so a view refreshed first would draw the
 * previous totals. Both team sides go through the same steps with their own fields and scene
 * objects.
 */
#include "ui/hud/UITeamBoard.h"

#include <string>

#include "gamedata/ui/UIManager.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/UnitManager.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"

namespace {

void TeamBoardShow(const platform::Ref<platform::GameObject>& object, bool show) {
  if (platform::GameObject* o = object.get()) o->SetActive(show);
}

void TeamBoardText(const platform::Ref<platform::Text>& label, int value) {
  if (platform::Text* text = label.get()) text->SetText(std::to_string(value));
}

}  // namespace

int UITeamBoardModel::RacerScore(int rank) {
  const std::vector<float>* scores =
      Zindle::Table::TableAccess::GetDefineValueList(Zindle::Table::TableItemKeys::DVL_TEAM_SCORE_LIST);
  // Ranks count from one: rank 1 reads entry 0, while rank 0 gives index -1 and so a score of 0.
  const int index = rank - 1;
  if (!scores || index < 0 || index >= static_cast<int>(scores->size())) return 0;
  return static_cast<int>((*scores)[static_cast<size_t>(index)]);
}

void UITeamBoardModel::OnRefreshRank() {
  UnitManager* units = UnitManager::Instance();
  myGoalScore = units->GetTeamScore(true);
  enemyGoalScore = units->GetTeamScore(false);
  // Cleared on each refresh because the loop adds to them; the old sums would otherwise be counted
  // again.
  myTeamScore = enemyTeamScore = 0;
  isMyGoal = myGoalScore > 0;
  isEnemyGoal = enemyGoalScore > 0;
  for (const auto& [id, entry] : units->UnitAllDic) {
    GameUnit* unit = entry.unit.get();
    GameUnitModel* model = unit ? unit->UnitModel() : nullptr;
    if (!model || !model->isHUDRank) continue;
    const bool ally = model->IsTeam();
    (ally ? myTeamScore : enemyTeamScore) += RacerScore(model->rank);
    // Sets the flag even while the registry's goal score is still 0; it never clears one set
    // above.
    if (model->IsGoalOrWin()) (ally ? isMyGoal : isEnemyGoal) = true;
  }
}

void UITeamBoardView::OnEnter(const std::shared_ptr<UITeamBoardModel>& model) {
  IUIBaseView::OnEnter(model);
  OnRefresh();
}

void UITeamBoardView::OnRefresh() {
  if (!Model) return;
  const UITeamBoardModel& m = *Model;
  const int my = m.myTeamScore;
  const int enemy = m.enemyTeamScore;
  // With no live score on either side nothing glows; a tie such as 5 to 5 lights both.
  const bool scored = my > 0 || enemy > 0;
  TeamBoardShow(goMyTeamPlay, !m.isMyGoal);
  TeamBoardShow(goMyTeamGoal, m.isMyGoal);
  TeamBoardShow(goMyTeamPlayTextGlow, scored && my >= enemy);
  if (m.isMyGoal) TeamBoardText(textMyTeamGoalScore, m.myGoalScore);
  TeamBoardShow(goEnemyTeamPlay, !m.isEnemyGoal);
  TeamBoardShow(goEnemyTeamGoal, m.isEnemyGoal);
  TeamBoardShow(goEnemyTeamPlayTextGlow, scored && enemy >= my);
  if (m.isEnemyGoal) TeamBoardText(textEnemyTeamGoalScore, m.enemyGoalScore);
}

void UITeamBoardState::OnEnter() {
  BaseUISubState::OnEnter();
  if (UITeamBoardView* view = View.get()) view->gameObject()->SetActive(true);
}

void UITeamBoardState::OnUpdate() {
  BaseUISubState::OnUpdate();
  if (curFrame > maxFrame) {
    if (Model) Model->OnRefreshRank();
    if (UITeamBoardView* view = View.get()) view->OnRefresh();
    curFrame = 0;
  }
  ++curFrame;
}

UITeamBoardView* UITeamBoardState::GetView() {
  UIManager* ui = UIManager::Instance();
  return ui && ui->GetRootPvP() ? UIBaseRoot::View<UITeamBoardView>(ui->GetRootPvP()->UITeamBoardView) : nullptr;
}
