/*
 * Places name tags for the ranked racers every late update. The view walks the unit registry,
 * projects each racer's centre and UI anchor to the viewport and lets Place decide between a spot
 * over the racer and one near the edge; the element then moves there, turns its arrow and shows
 * the nickname in the label that fits the match type. Each element remembers the rank it last
 * showed, which decides whether it glides or jumps and which leader animation plays.
 */
#include "ui/hud/UIPvPUnitPoint.h"

#include <cmath>

#include "framework/utilities/Util.h"
#include "gamedata/Data.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/UnitManager.h"
#include "ui/hud/HudCamera.h"

namespace {

constexpr float kDegToRad = 0.017453292f;

float UnitPointAngle(const platform::Vector3& direction) {
  return Zindle::Util::Vector3AngleWith360(platform::Vector3::right(), direction);
}

}  // namespace

void UIPvPUnitPointElement::RotateNick(const platform::Quaternion& rotation) {
  if (platform::Text* nick = textCurrenctNick.get()) nick->transform()->SetLocalRotation(rotation);
}

void UIPvPUnitPointElement::PlayLeader(const char* state) {
  if (platform::Animator* a = animator.get()) {
    a->SetEnabled(true);
    a->Play(state);
  }
}

void UIPvPUnitPointElement::OnUpdate(int newRank, const std::string& nick, bool isMine, bool isTeam,
                                     const platform::Vector3& point, const platform::Vector3& direction) {
  platform::RectTransform* rt = rtThis.get();
  const platform::Vector2 target(point.x, point.y);
  // While the rank stays the same the tag glides, a third of the remaining way per frame at 60
  // frames a second; a new rank jumps straight to the target.
  if (rank == newRank) {
    if (rt) {
      const float t = platform::Mathf::Clamp01(platform::Time::deltaTime() * kGlideSpeed);
      const platform::Vector2 current = rt->anchoredPosition();
      rt->SetAnchoredPosition(current + (target - current) * t);
    }
  } else {
    // First update: the tag starts still and without a crown. A racer already leading is handled
    // here; the check below needs an old rank above 1 and so doesn't play the state twice.
    if (rank == 0) {
      if (platform::Animator* a = animator.get()) a->SetEnabled(false);
      if (platform::GameObject* crown = goCrown.get()) crown->SetActive(false);
      if (newRank == 1) PlayLeader(kLeaderState);
    }
    // From 3 to 1 plays the leader state and from 1 to 2 the end state; from 2 to 3 plays nothing.
    if (newRank == 1 && rank > 1) {
      PlayLeader(kLeaderState);
    } else if (newRank != 1 && rank == 1) {
      PlayLeader(kLeaderEndState);
    }
    if (rt) rt->SetAnchoredPosition(target);
    rank = newRank;
  }
  if (platform::Transform* arrow = offsetArrow.get())
    arrow->SetLocalRotation(platform::Quaternion::Euler(0, 0, UnitPointAngle(direction)));

  platform::Text* chosen = nullptr;
  for (const auto* text : {&textPersonalMe, &textPersonalEnemy, &textTeamBlueMe, &textTeamBlue, &textTeamRed})
    if (platform::Text* t = text->get()) t->gameObject()->SetActive(false);
  using MatchType = Zindle::Table::MatchType;
  const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  const MatchType type = dungeon ? dungeon->matchType : MatchType::None;
  if (type == MatchType::Personal) {
    chosen = (isMine ? textPersonalMe : textPersonalEnemy).get();
  } else if (type == MatchType::Team) {
    // isMine is tested first, so the local player's racer gets textTeamBlueMe whatever isTeam
    // says.
    chosen = (isMine ? textTeamBlueMe : isTeam ? textTeamBlue : textTeamRed).get();
  }
  textCurrenctNick = chosen;
  if (chosen) {
    chosen->gameObject()->SetActive(true);
    chosen->SetText(nick);
  }
}

void UIPvPUnitPointView::OnEnter(const std::shared_ptr<UIPvPUnitPointModel>& model) {
  IUIBaseView::OnEnter(model);
  const platform::Rect area = rectTransform ? rectTransform->rect() : platform::Rect{};
  harfWidth = area.width / 2;
  harfHeight = area.height / 2;
}

platform::Vector3 UIPvPUnitPointView::GetAnchoredPosition(const platform::Vector3& viewPortPosition) const {
  const platform::Rect area = rectTransform ? rectTransform->rect() : platform::Rect{};
  // Shifts the origin from the corner to the centre: in an area of 1920 by 1080, viewport (0.5,
  // 0.5) becomes (0, 0) and (1, 1) becomes (960, 540).
  return platform::Vector3(viewPortPosition.x * area.width - harfWidth, viewPortPosition.y * area.height - harfHeight,
                           0);
}

bool UIPvPUnitPointView::IsOnScreen(const platform::Vector3& v) {
  return v.x >= kScreenMin && v.x <= kScreenMax && v.y >= kScreenMin && v.y <= kScreenMax;
}

UIPvPUnitPointView::Placement UIPvPUnitPointView::Place(const platform::Vector3& v,
                                                        const platform::Vector3& uiViewport) const {
  Placement at;
  // The centre decides whether the racer is on screen, while the UI anchor gives the spot the tag
  // is raised from.
  if (IsOnScreen(v)) {
    at.point = GetAnchoredPosition(uiViewport) + platform::Vector3(0, kRaise, 0);
    at.direction = platform::Vector3::up();
    return at;
  }
  // The direction runs from the middle of the viewport. In an area 1920 wide, a racer at (1.5,
  // 0.5) gives direction (1, 0), angle 0 and the point (860, 0), 100 units short of the right
  // edge.
  at.direction = platform::Vector3(v.x - 0.5f, v.y - 0.5f, 0);
  const float a = UnitPointAngle(at.direction) * kDegToRad;
  at.point = platform::Vector3(std::cos(a) * (harfWidth - kEdgeInset), std::sin(a) * (harfHeight - kEdgeInset), 0);
  if (v.y < kTurnNickBelow) at.nickRotation = platform::Quaternion::Euler(0, 0, 180);
  return at;
}

void UIPvPUnitPointView::OnUpdate() {
  platform::Camera* camera = HudMainCamera();
  size_t i = 0;
  // Without a camera nothing can be placed: every marker is hidden.
  if (!camera) {
    for (const auto& element : elements)
      if (UIPvPUnitPointElement* e = element.get()) e->gameObject()->SetActive(false);
    return;
  }
  for (const auto& [id, entry] : UnitManager::Instance()->UnitAllDic) {
    GameUnit* unit = entry.unit.get();
    GameUnitModel* model = unit ? unit->UnitModel() : nullptr;
    if (!model || !model->isHUDRank) continue;
    const int r = model->rank;
    if (r < 1 || r > static_cast<int>(elements.size()) || i >= elements.size()) continue;
    UIPvPUnitPointElement* element = elements[i].get();
    ++i;
    if (!element) continue;
    element->gameObject()->SetActive(true);
    const Placement at =
        Place(camera->WorldToViewportPoint(unit->CenterPosition()), camera->WorldToViewportPoint(unit->UIPosition()));
    element->RotateNick(at.nickRotation);
    element->OnUpdate(r, model->NickName(), model->IsMine, model->IsTeam(), at.point, at.direction);
  }
  // i counts the elements handed out, so everything from here on belongs to no racer this time.
  for (; i < elements.size(); ++i)
    if (UIPvPUnitPointElement* element = elements[i].get()) element->gameObject()->SetActive(false);
}

void UIPvPUnitPointState::OnLateUpdate() {
  BaseUISubState::OnLateUpdate();
  if (UIPvPUnitPointView* view = View.get()) view->OnUpdate();
}

UIPvPUnitPointView* UIPvPUnitPointState::GetView() {
  UIManager* ui = UIManager::Instance();
  return ui && ui->GetRootPvP() ? UIBaseRoot::View<UIPvPUnitPointView>(ui->GetRootPvP()->UIPvPUnitPointView) : nullptr;
}
