#pragma once
// BaseUISubState<>: base of UI sub-states and popups, linked into its
// parent's stack. BaseUISubState<TModel, TView> also drives a scene view: the
// model is made once and kept across visits (never told of entering), the
// view is looked up at every entry and dropped at exit.
#include <memory>
#include <type_traits>

#include "framework/states/IUIBaseView.h"
#include "framework/states/UIState.h"
#include "platform/core/GameObject.h"

extern template class Zindle::detail::SubNode<Zindle::UITree>;

namespace Zindle {

template <>
class BaseUISubState<void, void> : public detail::SubNode<UITree> {};

template <class TModel, class TView>
class BaseUISubState : public BaseUISubState<> {
  static_assert(std::is_default_constructible_v<TModel>, "the model is made with its default constructor");
  static_assert(std::is_base_of_v<IUIBaseView<TModel>, TView>, "the view is an IUIBaseView of the model");

 public:
  std::shared_ptr<TModel> Model;
  platform::Ref<TView> View;

  void SetParams(EventParamPtr stateParams) override { BaseUISubState<>::SetParams(std::move(stateParams)); }
  void OnEnter() override {
    BaseUISubState<>::OnEnter();
    OnEnterModel();
    OnEnterView();
  }
  void OnExit() override {
    BaseUISubState<>::OnExit();
    if (TView* view = View.get()) {
      view->OnExit();
      View = nullptr;
    }
  }

  virtual void OnEnterModel() {
    if (!Model) Model = std::make_shared<TModel>();
  }
  virtual void OnEnterView() {
    if (!View) View = GetView();
    if (TView* view = View.get()) view->OnEnter(Model);
  }
  // The first active view of its type in the loaded scenes, or null.
  virtual TView* GetView() { return platform::FindObjectOfType<TView>(); }
};

}  // namespace Zindle
