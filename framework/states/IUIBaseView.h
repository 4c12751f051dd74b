#pragma once
// IUIBaseView<T>: the scene component base of a UI sub-state's view. Entering
// stores the model (shared with the state) and makes the view active; leaving
// makes it inactive. Canvas is set in the scene; the framework never reads it.
#include <memory>

#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/ui/Canvas.h"

namespace Zindle {

template <class T>
class IUIBaseView : public platform::Component {
 public:
  std::shared_ptr<T> Model;
  platform::Ref<platform::Canvas> Canvas;

  virtual void OnEnter(const std::shared_ptr<T>& model) {
    Model = model;
    OnActive();
  }
  virtual void OnExit() { OnInactive(); }
  virtual void OnActive() {}
  virtual void OnInactive() {}
};
ZCLASS_TEMPLATE((class T), (IUIBaseView<T>), platform::Component, FIELDS(Canvas))

}  // namespace Zindle
