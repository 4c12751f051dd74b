#pragma once
// The option popup, the lobby's settings page: sound effect, music and
// vibration switches (saved at once), level and nickname, the language and
// nickname popups, the rating and support links, and linking the game
// account to a Facebook, Google or Apple account. A platform account that
// already belongs to another game account (link errors 1011, 1012, 1184)
// opens the data comparison popup: keep the other account (platform login,
// the lobby reloaded) or this device (a forced link). The platform identity
// lives in the attempt's callbacks only; it is never logged or saved.
// Opened by "Popup.Option".
#include <functional>
#include <memory>
#include <string>

#include "framework/events/EventMessage.h"
#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "gamedata/network/BaseNetworkProxy.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/UIMenuTab.h"

class UIOptionPopupParam : public Zindle::UIBasePopupParam<UIOptionPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UIOptionPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  void Initialize() override;
  void OnExit() override;
};

class UIOptionPopupModel : public Zindle::UIBasePopupModel {};

class UIOptionPopupView : public Zindle::UIBasePopupView<UIOptionPopupModel> {
 public:
  // The codes of a platform account that belongs to another game account.
  static bool IsOwnedElsewhere(int code) { return code == 1011 || code == 1012 || code == 1184; }
  static bool IsLinked(PlatformType platformType);

  platform::Ref<UISelectTab> selectPush;
  platform::Ref<UISelectTab> selectSFX;
  platform::Ref<UISelectTab> selectBGM;
  platform::Ref<UISelectTab> selectVibration;
  platform::Ref<platform::Text> textLevel;
  platform::Ref<platform::Text> textNick;
  platform::Ref<platform::GameObject> goRestoreButton;
  platform::Ref<platform::GameObject> goGoogleLoginButton;
  platform::Ref<platform::GameObject> goAppleLoginButton;
  platform::Ref<platform::Image> imageFacebookButton;
  platform::Ref<platform::Image> imageAppleButton;
  platform::Ref<platform::Image> imageGoogleButton;

  void OnEnter(const std::shared_ptr<UIOptionPopupModel>& model) override;
  void OnRefresh() override;

  void OnPushClick() {}
  void OnSFXClick();
  void OnBGMClick();
  void OnVibrationClick();
  void OnLanguageClick();
  void OnNickNameClick();
  void OnRateClick();
  void OnCSClick();
  void OnRestoreClick();
  void OnLoginFacebookClick();
  void OnLoginGoogleClick();
  void OnLoginAppleClick();

  // The backend link; `success` on its success, `error` when the platform
  // account belongs to another game account (or no error came).
  void LinkPlarform(PlatformType platformType, const std::string& id, std::function<void()> success,
                    std::function<void()> error);
  // The other account's record, then the comparison; nothing for an empty id.
  void OpenDataComparition(PlatformType platformType, const std::string& backendPlayerId, const std::string& platformId,
                           std::function<void()> onlocal);

 private:
  // Sign-in done: the identity, the link, and on refusal the lookup.
  void LinkWithIdentity(PlatformType platformType, const std::string& identity, const std::string& facebookUserId);
  void LookupOtherAccount(PlatformType platformType, const std::string& identity, const std::string& facebookUserId);
};
ZCLASS(UIOptionPopupView, Zindle::UIBasePopupView<>,
       FIELDS(selectPush, selectSFX, selectBGM, selectVibration, textLevel, textNick, goRestoreButton,
              goGoogleLoginButton, goAppleLoginButton, imageFacebookButton, imageAppleButton, imageGoogleButton),
       METHODS(OnPushClick, OnSFXClick, OnBGMClick, OnVibrationClick, OnLanguageClick, OnNickNameClick, OnRateClick,
               OnCSClick, OnRestoreClick, OnLoginFacebookClick, OnLoginGoogleClick, OnLoginAppleClick))

class UIOptionPopupState : public Zindle::UIBasePopupState<UIOptionPopupModel, UIOptionPopupView> {
 public:
  static constexpr const char* ROUTE = "Popup.Option";

  void OnEnterModel() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};
