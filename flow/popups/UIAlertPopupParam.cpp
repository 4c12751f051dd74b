/*
 * Fills the message box's parameters through setters that return the object itself, so a caller
 * can chain them after Create. The objects are pooled: Initialize puts back the defaults, and
 * OnExit returns the object, after which a caller must not use its pointer.
 */
#include "flow/popups/UIAlertPopupParam.h"

#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Application.h"

UIAlertPopupParam* UIAlertPopupParam::Create(std::string description) {
  UIAlertPopupParam* param = Create();
  param->Description = std::move(description);
  return param;
}

UIAlertPopupParam* UIAlertPopupParam::SetButtonType(UIAlertButtonFlags flags) {
  ButtonType = flags;
  return this;
}
UIAlertPopupParam* UIAlertPopupParam::SetTitle(std::string text) {
  Title = std::move(text);
  return this;
}
UIAlertPopupParam* UIAlertPopupParam::SetDescription(std::string text) {
  Description = std::move(text);
  return this;
}
UIAlertPopupParam* UIAlertPopupParam::SetConfirmText(std::string text) {
  ConfirmText = std::move(text);
  return this;
}
UIAlertPopupParam* UIAlertPopupParam::SetCancelText(std::string text) {
  CancelText = std::move(text);
  return this;
}

void UIAlertPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  // Without a UI manager the root is null, and the other defaults are still set.
  popupRoot = UIManager::IsValid() ? UIManager::Instance()->UIPopupRoot() : nullptr;
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
  ButtonType = UIAlertButtonFlags::ConfirmOrClose;
  Title = LocalizeManager::Localize("LOC_Common_14");
  Description = "Desc";
  ConfirmText = LocalizeManager::Localize("LOC_Common_1");
  CancelText = LocalizeManager::Localize("LOC_Common_17");
}

void UIAlertPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  // Disposal comes last because the pool may hand the object out again afterwards.
  Dispose(this);
}

UIAlertPopupParam* UIAlertPopupParam::CreateQuitQuestion() {
  // ConfirmOrCancel is 12, that is Confirm 4 plus Cancel 8, so HasAlertButton finds no Close
  // button here.
  return Create(LocalizeManager::Localize("LOC_Common_43"))
      ->SetButtonType(UIAlertButtonFlags::ConfirmOrCancel)
      ->SetConfirmText(LocalizeManager::Localize("LOC_Common_15"))
      ->SetCancelText(LocalizeManager::Localize("LOC_Common_16"))
      ->SetConfirmCallback([] { platform::Application::Quit(); });
}
