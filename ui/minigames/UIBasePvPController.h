#pragma once
// The bases of the race HUD's mini-game controllers: small skill games whose
// success fires the local unit's action ("Controller.OnAction", as the action
// button does). Nothing selects one for a race; a HUD that adds one gets its
// view from the UI pool (the template named after the view class) under the
// race root's OffsetController, and gives it back at exit.
#include <functional>
#include <memory>
#include <string>

#include "framework/events/EventMessage.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/IModel.h"
#include "framework/states/IUIBaseView.h"
#include "platform/core/Class.h"
#include "platform/core/TypeRegistry.h"
#include "ui/hud/UIPvPState.h"

class UIBasePvPControllerModel : public Zindle::UIModel {
 public:
  float startTime = 0;  // game time of the last OnReady

  virtual ControllerType controllerType() const = 0;
  void OnEnter() override {
    UIModel::OnEnter();
    OnReady();
  }
  virtual void OnReady();
};

template <class T>
class UIBasePvPControllerView : public Zindle::IUIBaseView<T> {
 public:
  void OnEnter(const std::shared_ptr<T>& model) override {
    Zindle::IUIBaseView<T>::OnEnter(model);
    OnReady();
  }
  virtual void OnReady() {}
  virtual void OnUpdate() {}
};
ZCLASS_TEMPLATE((class T), (UIBasePvPControllerView<T>), Zindle::IUIBaseView<T>)

namespace minigame {
// A pooled view under the race root's OffsetController; null without one.
platform::Component* SpawnView(const std::string& name);
void DespawnView(platform::Component* view);
// "Controller.OnAction" on to the local player's unit.
void PassAction(Zindle::EventMessage& msg);
void SendAction(ControllerType type);
// Runs `action` after `seconds` of game time unless `owner` is gone first.
void After(platform::Component* owner, float seconds, std::function<void()> action);
}  // namespace minigame

template <class TModel, class TView>
class UIBasePvPControllerState : public Zindle::BaseUISubState<TModel, TView> {
  using Base = Zindle::BaseUISubState<TModel, TView>;

 public:
  void OnEnterModel() override {
    Base::OnEnterModel();
    this->Model->OnEnter();
  }
  void OnUpdate() override {
    Base::OnUpdate();
    if (TView* view = this->View.get()) view->OnUpdate();
  }
  void OnExit() override {
    TView* view = this->View.get();
    Base::OnExit();
    minigame::DespawnView(view);
  }
  void OnEvent(Zindle::EventMessage& msg) override {
    Base::OnEvent(msg);
    if (msg.Msg == "Controller.OnAction") minigame::PassAction(msg);
  }
  TView* GetView() override {
    return dynamic_cast<TView*>(minigame::SpawnView(platform::TypeRegistry::ShortName<TView>()));
  }
  void SendAction() { minigame::SendAction(this->Model->controllerType()); }
};
