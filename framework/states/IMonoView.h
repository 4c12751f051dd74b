#pragma once
// IMonoView<TModel>: the scene component base of a game sub-state's view,
// entered with the state's model and left when the state exits. IMonoView<>
// is a separate component base entered without a model.
#include <memory>

#include "framework/states/IView.h"
#include "platform/core/Component.h"

namespace Zindle {

template <class TModel = void>
class IMonoView;

template <>
class IMonoView<void> : public platform::Component {
 public:
  virtual void OnEnter() = 0;
};

template <class TModel>
class IMonoView : public platform::Component, public IView<TModel> {
 public:
  void OnEnter(const std::shared_ptr<TModel>& model) override = 0;
  virtual void OnExit() {}
};

}  // namespace Zindle
