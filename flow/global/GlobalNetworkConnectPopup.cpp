#include "flow/global/GlobalNetworkConnectPopup.h"

#include <utility>

#include "gamedata/ui/UIManager.h"

void GlobalNetworkConnectPopupParam::Initialize() {
  BasePopupParam::Initialize();
  UIManager* ui = UIManager::IsValid() ? UIManager::Instance() : nullptr;
  popupRoot = ui ? ui->GlobalPopupRoot.get() : nullptr;
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void GlobalNetworkConnectPopupParam::OnExit() {
  BasePopupParam::OnExit();
  Dispose(this);
}

void GlobalNetworkConnectPopupView::OnEnter(const std::shared_ptr<GlobalNetworkConnectPopupModel>& model) {
  BasePopupView::OnEnter(model);
  OnRefresh();
}

void GlobalNetworkConnectPopupView::OnCloseClick() {
  std::shared_ptr<GlobalNetworkConnectPopupModel> model = Model;
  GlobalNetworkConnectPopupParam* param = model ? model->Param() : nullptr;
  if (!param || param->onCloseCallback.empty()) return;
  // Taken out first: a close that goes through gives the parameter back to
  // its pool, where another opening may take and fill it.
  Zindle::PopupActions actions = std::exchange(param->onCloseCallback, {});
  for (auto& action : actions)
    if (action) action();
}

void GlobalNetworkConnectPopupState::OnEnterModel() {
  BasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<GlobalNetworkConnectPopupParam>());
}
