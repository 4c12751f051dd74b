#pragma once
// The nickname popup: the player's new display name. The first change is
// free, later ones cost "DV_NICK_CHANGE_GOLD_PRICE" gold. On the device it
// checks, in order, that the player can pay, that the name differs from the
// current one and that it holds no bad word; then the backend checks, charges
// and renames ("CheckNickname") behind the loading overlay (15 s at most).
// The popup grants nothing itself; "RES.UpdateNickName" closes it without
// re-activating the popup below. Opened by "Popup.NickName".
#include <memory>
#include <string>

#include "framework/events/EventMessage.h"
#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

class UINickNamePopupParam : public Zindle::UIBasePopupParam<UINickNamePopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UINickNamePopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  void Initialize() override;
  void OnExit() override;
};

class UINickNamePopupModel : public Zindle::UIBasePopupModel {
 public:
  static constexpr float CHECK_SECONDS = 15;

  std::string nickName;  // the last ended edit; the display name at entry

  void OnEnter(Zindle::UIBasePopupParam<>* param) override;
  UINickNamePopupParam* Param() const;

  // 0 before the first change, else the define value, truncated.
  static int32_t Cost();
  static bool IsExistsBadword(const std::string& text);
  // Contains a blank or one of "!@#$%^*+=".
  static bool CheckedSpecialCharacter(const std::string& text);
  // 2 to 12 characters (code points).
  static bool CheckedCharacterLength(const std::string& text);
};

class UINickNamePopupView : public Zindle::UIBasePopupView<UINickNamePopupModel> {
 public:
  platform::Ref<platform::InputField> InputField;
  platform::Ref<platform::Text> textPrice;

  void OnEnter(const std::shared_ptr<UINickNamePopupModel>& model) override;
  void OnRefresh() override;
  void OnEndEdit(std::string value);
  void OnConfirmClick();
};
ZCLASS(UINickNamePopupView, Zindle::UIBasePopupView<>, FIELDS(InputField, textPrice),
       METHODS(OnEndEdit, OnConfirmClick))

class UINickNamePopupState : public Zindle::UIBasePopupState<UINickNamePopupModel, UINickNamePopupView> {
 public:
  static constexpr const char* ROUTE = "Popup.NickName";

  void OnEnterModel() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};
