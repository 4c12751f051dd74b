#pragma once
// IUIBaseView<T>: the scene component base of a UI sub-state's view. Entering
// stores the model (shared with the state) and makes the view active; leaving
// makes it inactive. Concrete views redraw in OnActive.
#include <memory>

#include "platform/core/Component.h"

namespace Zindle {

template <class T>
class IUIBaseView : public platform::Component {
 public:
  std::shared_ptr<T> Model;

  virtual void OnEnter(const std::shared_ptr<T>& model) {
    Model = model;
    OnActive();
  }
  virtual void OnExit() { OnInactive(); }
  virtual void OnActive() {}
  virtual void OnInactive() {}
};

}  // namespace Zindle
