/*
 * Steps queued actions, lays out building marks and reacts to two town events. One event sets the
 * lock on the view's marks, the other advances the queue by one step. The view is looked up
 * through the lobby UI root, and its marks return to the pool on exit.
 */
#include "flow/town/UILobbyTownState.h"

#include "framework/events/IEventParamExtensions.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/ui/UIManager.h"

void Flow::Next() {
  if (index < 0 || index >= static_cast<int>(flowList.size())) return;
  // The step is copied and the index moved on before the call, so a step may add more steps or
  // call Next itself without running twice.
  std::function<void()> step = flowList[index++];
  if (step) step();
}

void UITownBuilding::OnRefresh() {
  if (platform::GameObject* loading = goLoading.get()) loading->SetActive(false);
  if (platform::GameObject* building = goBuilding.get()) building->SetActive(false);
  if (platform::GameObject* loading = goLoading.get()) loading->SetActive(isLoading);
}

void UITownBuilding::Hide() {
  if (platform::GameObject* near = goNear.get()) {
    near->SetActive(false);
    // The scale is zeroed as well, so showing the mark again takes both activation and a new
    // scale.
    near->transform()->SetLocalScale(platform::Vector3::zero());
  }
  if (platform::GameObject* remote = goRemote.get()) remote->SetActive(false);
}

platform::Vector3 UITownBuilding::GetAnchoredPosition(const platform::Vector3& viewport) const {
  const platform::RectTransform* rect = rectTransform.get();
  if (!rect) return platform::Vector3::zero();
  const float w = rect->rect().width;
  const float h = rect->rect().height;
  // Viewport 0.5 maps to the centre: in a 1000 by 600 rectangle, (0.75, 0.5) gives (250, 0). The
  // depth is dropped.
  return platform::Vector3(viewport.x * w - w / 2, viewport.y * h - h / 2, 0);
}

void UILobbyTownView::OnExit() {
  IUIBaseView::OnExit();
  for (const auto& ref : uiBuilds)
    if (UITownBuilding* building = ref.get())
      if (Zindle::Pool* pool = PoolManager::UIPool()) pool->Despawn(building);
  uiBuilds.clear();
}

void UILobbyTownState::OnEvent(Zindle::EventMessage& msg) {
  BaseUISubState::OnEvent(msg);
  if (msg.Msg == "SetLockBuilding") {
    bool lock = false;
    // A payload that is not a bool leaves the locks unchanged.
    if (!Zindle::TryCast(msg.InParams, lock)) return;
    if (UILobbyTownView* view = View.get())
      for (const auto& ref : view->uiBuilds)
        if (UITownBuilding* building = ref.get()) building->isLock = lock;
  } else if (msg.Msg == "OnClosedLevelUpPopup") {
    flow.Next();
  }
}

UILobbyTownView* UILobbyTownState::GetView() {
  UIManager* ui = UIManager::IsValid() ? UIManager::Instance() : nullptr;
  const UIRootLobby* root = ui ? ui->GetRootLobby() : nullptr;
  return root ? UIBaseRoot::View<UILobbyTownView>(root->UILobbyTownView) : nullptr;
}
