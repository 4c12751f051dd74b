#pragma once
// The parameter and model of an example popup that has no fields of its own:
// T names its template (TEMPLATE_NAME) and whether it opens locked
// (LOCK_CLOSE).
#include <typeinfo>

#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "samples/popups/ExampleUIPopupFrame.h"

namespace Zindle::UI {

template <class T>
class ExampleUIPopupParamOf : public UIBasePopupParam<T> {
 public:
  void Initialize() override {
    UIBasePopupParam<T>::Initialize();
    InitializeExamplePopup(*this, T::TEMPLATE_NAME);
    this->isLockClose = T::LOCK_CLOSE;
  }
  void OnExit() override {
    UIBasePopupParam<T>::OnExit();
    UIBasePopupParam<T>::Dispose(static_cast<T*>(this));
  }
};

template <class TParam>
class ExampleUIPopupModelOf : public UIBasePopupModel {
 public:
  // The stored parameter when it is exactly TParam; else null.
  TParam* Param() const {
    return BaseParam && typeid(*BaseParam) == typeid(TParam) ? static_cast<TParam*>(BaseParam) : nullptr;
  }
};

}  // namespace Zindle::UI
