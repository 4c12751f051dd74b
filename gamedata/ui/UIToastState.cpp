/*
 * Ties a pooled toast view to the life of a UI sub-state: entering spawns it, events pass toast
 * records on to it, and leaving returns it to the pool. View is the shared link and is tested
 * before use, so a failed spawn leaves a layer that runs but shows nothing.
 */
#include "gamedata/ui/UIToastState.h"

#include "framework/events/IEventParamExtensions.h"
#include "framework/utilities/Util.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/ui/ToastParam.h"
#include "gamedata/ui/UIManager.h"

void UIToastState::OnEnter() {
  BaseUISubState<>::OnEnter();
  if (!Model) Model = std::make_shared<UIToastModel>();
  Zindle::Pool* pool = PoolManager::UIPool();
  UIManager* ui = UIManager::Instance();
  platform::Transform* parent = ui ? ui->UIToastRoot() : nullptr;
  View = pool ? pool->Spawn<UIToastView>(kView, parent) : nullptr;
  if (UIToastView* view = View.get()) {
    Zindle::Util::TransformIdentityLocal(parent, view->transform());
    view->OnEnter(Model);
  }
}

void UIToastState::OnExit() {
  BaseUISubState<>::OnExit();
  if (UIToastView* view = View.get()) {
    view->OnExit();
    if (Zindle::Pool* pool = PoolManager::UIPool()) pool->Despawn(view);
  }
  // A despawned view may live on in the pool, so the handle is cleared by hand.
  View = nullptr;
}

void UIToastState::OnEvent(Zindle::EventMessage& msg) {
  BaseUISubState<>::OnEvent(msg);
  if (msg.Msg != kEvent) return;
  ToastParam param;
  if (!Zindle::TryCast(msg.InParams, param)) return;
  if (UIToastView* view = View.get()) view->OnShow(param);
}
