/*
 * Supplies the param setup, the lobby route and the model entry of a plain popup, leaving the rest
 * to the popup base classes.
 */
#include "ui/popups/lobby/UITownBuildCompletePopup.h"

#include "flow/screens/ScreenRegistry.h"
#include "gamedata/ui/UIManager.h"

void UITownBuildCompletePopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  // Without a UIManager the root is an empty reference, not a failure.
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UITownBuildCompletePopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  // Disposed last, after the base exit has finished with this object.
  Dispose(this);
}

void UITownBuildCompletePopupState::Register() {
  ScreenRegistry::Instance()->RegisterPopup(ScreenRegistry::Screen::Lobby, "Popup.TownBuildComplete",
                                            Zindle::StateType::Of<UITownBuildCompletePopupState>());
}

void UITownBuildCompletePopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UITownBuildCompletePopupParam>());
}
