#pragma once
// BaseGameSubState<>: base of the game sub-states beside the main game state.
// BaseGameSubState<TModel, TView> also drives a scene view through a model:
// the model is made once and kept across visits, the view is looked up in the
// loaded scenes at every entry and dropped at exit.
#include <memory>
#include <type_traits>

#include "framework/events/EventMessage.h"
#include "framework/states/FiniteState.h"
#include "framework/states/IModel.h"
#include "framework/states/IMonoView.h"
#include "platform/core/GameObject.h"

namespace Zindle {

class GameStateManager;

template <class TModel = void, class TView = void>
class BaseGameSubState;

template <>
class BaseGameSubState<void, void> : public FiniteState<GameStateManager> {
  using Base = FiniteState<GameStateManager>;

 public:
  GameStateManager* Owner = nullptr;

  void SetParams(EventParamPtr stateParams) override {
    Base::SetParams(std::move(stateParams));
    Owner = Machine ? Machine->Owner() : nullptr;
  }
  void OnUpdate() override { Base::OnUpdate(); }
  virtual void OnEvent(EventMessage& /*msg*/) {}

  // Removal from the sub machine: at its next update, or inside the call.
  void Remove() {
    if (Machine) Machine->SetRemoveState(this, true);
  }
  void RemoveStateImmediately() {
    if (Machine) Machine->SetRemoveStateImmediately(this);
  }
};

template <class TModel, class TView>
class BaseGameSubState : public BaseGameSubState<> {
  static_assert(std::is_base_of_v<GameModel, TModel> && std::is_default_constructible_v<TModel>,
                "the model is a GameModel made with its default constructor");
  static_assert(std::is_base_of_v<IMonoView<TModel>, TView>, "the view is an IMonoView of the model");

 public:
  std::shared_ptr<TModel> Model;
  platform::Ref<TView> View;

  void SetParams(EventParamPtr stateParams) override { BaseGameSubState<>::SetParams(std::move(stateParams)); }
  void OnEnter() override {
    BaseGameSubState<>::OnEnter();
    OnEnterModel();
    OnEnterView();
  }
  void OnExit() override {
    BaseGameSubState<>::OnExit();
    if (Model) Model->OnExit();
    if (TView* view = View.get()) {
      view->OnExit();
      View = nullptr;
    }
  }

  virtual void OnEnterModel() {
    if (!Model) Model = std::make_shared<TModel>();
    Model->OnEnter();
  }
  virtual void OnEnterView() {
    if (!View) View = GetView();
    if (TView* view = View.get()) view->OnEnter(Model);
  }
  // The first active view of its type in the loaded scenes, or null.
  virtual TView* GetView() { return platform::FindObjectOfType<TView>(); }
};

}  // namespace Zindle
