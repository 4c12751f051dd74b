#pragma once
// The scene's stack of popups shown without the state machines: OpenPopup
// loads the template named like the popup class, hands it the context as a
// one-item parameter tuple, enters it and places it under the sample popup
// root; ClosePopup takes the top one off, leaves it and destroys it. Closing
// an empty stack does nothing.
#include <vector>

#include "framework/events/EventParam.h"
#include "framework/singletons/MonoSingleton.h"
#include "framework/utilities/Util.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/TypeRegistry.h"
#include "samples/shell/ExampleUIManager.h"
#include "samples/shell/UIBasePopup.h"

namespace Zindle::Demo {

class UIPopupManager_NonFramework : public MonoSingleton<UIPopupManager_NonFramework> {
 public:
  std::vector<platform::Ref<UIBasePopup<>>> stack;

  // The popup opened; null when its template is missing or holds no TPopup.
  template <class TPopup, class TParam>
  TPopup* OpenPopup(TParam context) {
    static_assert(std::is_base_of_v<UIBasePopup<>, TPopup>, "a non-framework popup");
    auto* popup = Util::LoadInstantiate<TPopup>(platform::TypeRegistry::ShortName<TPopup>());
    if (popup == nullptr) return nullptr;
    popup->SetParams(CreateEventParam(std::move(context)));
    popup->OnEnter();
    ExampleUIManager* ui = ExampleUIManager::Instance();
    Util::TransformIdentityLocal(ui ? ui->UIPopupRoot() : nullptr, popup->transform());
    stack.push_back(platform::Ref<UIBasePopup<>>(popup));
    return popup;
  }
  // The form that takes a popup object opens nothing.
  template <class TPopup>
  void OpenPopup(TPopup* /*popup*/) {}

  void ClosePopup();

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIPopupManager_NonFramework, ZindleBehaviour)

}  // namespace Zindle::Demo
