#pragma once
// Popups shown without the state machines, on UIPopupManager_NonFramework's
// stack; UIBasePopup<> is their component base. UIBasePopup<TModel, TView>
// keeps the opening parameters, makes its model (a concrete popup enters it
// with its own parameter type, else it enters with none), loads its view from
// the model's popup path and name under itself, and has the view's close
// button close the top popup of the stack, whichever popup it belongs to.
#include <memory>
#include <string>
#include <type_traits>

#include "framework/events/IEventParam.h"
#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupView.h"
#include "framework/utilities/Util.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/ObjectReference.h"
#include "platform/assets/Resources.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Zindle::Demo {

template <class TModel = void, class TView = void>
class UIBasePopup;

template <>
class UIBasePopup<void, void> : public platform::Component {
 public:
  virtual void SetParams(EventParamPtr param) = 0;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS_NAMED(UIBasePopup<>, "Zindle.Demo.UIBasePopup", platform::Component)

// Asks the non-framework popup manager to close its top popup.
void CloseTopPopupNonFramework();

template <class TModel, class TView>
class UIBasePopup : public UIBasePopup<> {
  static_assert(std::is_base_of_v<UIBasePopupModel, TModel>, "the model is a UIBasePopupModel");
  static_assert(std::is_base_of_v<UIBasePopupView<TModel>, TView>, "the view is a UIBasePopupView of the model");

 public:
  std::shared_ptr<TModel> Model;
  platform::Ref<TView> View;
  EventParamPtr Param;

  void SetParams(EventParamPtr param) override { Param = std::move(param); }
  void OnEnter() override {
    OnEnterModel();
    if (Model) Model->AddCloseCallback([] { CloseTopPopupNonFramework(); });
    OnEnterView();
    if (TView* view = View.get()) view->OnEnter(Model);
  }
  void OnExit() override {
    if (Model) {
      Model->OnExit();
      Model = nullptr;
    }
    if (TView* view = View.get()) {
      platform::Destroy(view->gameObject());
      view->OnExit();
      View = nullptr;
    }
  }

  virtual void OnEnterModel() {
    if (!Model) Model = std::make_shared<TModel>();
    if (!Param) Model->OnEnter(nullptr);
  }
  virtual void OnEnterView() {
    if (View || !Model) return;
    const std::string path = Model->PopupPath() + Model->PopupName();
    TView* original = path.empty() ? nullptr : platform::Resources::Load<TView>(path);
    if (original == nullptr) {
      platform::Debug::LogError("[UIBasePopup] no popup view at \"" + path + "\"");
      return;
    }
    View = platform::Instantiate(original, transform(), false);
    if (TView* view = View.get()) Util::TransformIdentityLocal(transform(), view->transform());
  }
};

ZCLASS_TEMPLATE((class TModel, class TView), (UIBasePopup<TModel, TView>), UIBasePopup<>)

}  // namespace Zindle::Demo
