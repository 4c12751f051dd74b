#pragma once
// The network-lost popup: the one popup of the global state manager, above
// every scene's UI (under the UI root manager's global popup root). The
// sender's parameter carries the lock and the close action; its template
// holds the message and one close button.
#include "framework/popups/BasePopupModel.h"
#include "framework/popups/BasePopupParam.h"
#include "framework/popups/BasePopupState.h"
#include "framework/popups/BasePopupView.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/core/Class.h"

class GlobalNetworkConnectPopupParam : public Zindle::BasePopupParam<GlobalNetworkConnectPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "GlobalNetworkConnectPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  // Base clear, the global popup root, name and path.
  void Initialize() override;
  void OnExit() override;
};

class GlobalNetworkConnectPopupModel : public Zindle::BasePopupModel {
 public:
  GlobalNetworkConnectPopupParam* Param() const { return dynamic_cast<GlobalNetworkConnectPopupParam*>(BaseParam); }
};

class GlobalNetworkConnectPopupView : public Zindle::BasePopupView<GlobalNetworkConnectPopupModel> {
 public:
  void OnEnter(const std::shared_ptr<GlobalNetworkConnectPopupModel>& model) override;
  // Runs the close actions once, locked or not: a locked popup's button is
  // its only way on (the sender's action, then a "ClosePopup" that the lock
  // refuses, so the popup stays until a forced clear).
  void OnCloseClick() override;
};
ZCLASS(GlobalNetworkConnectPopupView, Zindle::BasePopupView<>, METHODS(OnCloseClick))

class GlobalNetworkConnectPopupState
    : public Zindle::BasePopupState<GlobalNetworkConnectPopupModel, GlobalNetworkConnectPopupView> {
 public:
  void OnEnterModel() override;
};
