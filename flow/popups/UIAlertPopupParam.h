#pragma once
// UIAlertPopupParam: what the one generic message box ("Popup.Alert") shows:
// a title, a description and the buttons of UIAlertButtonFlags, with the
// base's confirm, cancel and close actions. Pooled per world: Create takes
// an initialised one, and the popup's exit gives it back.
#include <string>

#include "framework/popups/UIBasePopupParam.h"

enum class UIAlertButtonFlags : int {
  None = 0,
  Close = 2,
  Confirm = 4,
  Cancel = 8,
  ConfirmOrClose = 6,
  ConfirmOrCancel = 12,
};

constexpr bool HasAlertButton(UIAlertButtonFlags flags, UIAlertButtonFlags button) {
  return (static_cast<int>(flags) & static_cast<int>(button)) != 0;
}

class UIAlertPopupParam : public Zindle::UIBasePopupParam<UIAlertPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UIAlertPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  UIAlertButtonFlags ButtonType = UIAlertButtonFlags::ConfirmOrClose;
  std::string Title;
  std::string Description = "Desc";
  std::string ConfirmText;
  std::string CancelText;

  using UIBasePopupParam::Create;
  static UIAlertPopupParam* Create(std::string description);
  // The back key's question on a screen with nothing to close: confirm quits.
  static UIAlertPopupParam* CreateQuitQuestion();

  UIAlertPopupParam* SetButtonType(UIAlertButtonFlags flags);
  UIAlertPopupParam* SetTitle(std::string text);
  UIAlertPopupParam* SetDescription(std::string text);
  UIAlertPopupParam* SetConfirmText(std::string text);
  UIAlertPopupParam* SetCancelText(std::string text);

  // Callbacks and lock cleared; the current UI root's popup root, "Popup/"
  // "UIAlertPopup", confirm-or-close, the localised "LOC_Common_14" title,
  // "LOC_Common_1" confirm and "LOC_Common_17" cancel texts.
  void Initialize() override;
  void OnExit() override;
};
