/*
 * Drives the settings popup: a switch flips a flag in the option record, applies it and saves it,
 * while OnRefresh redraws texts, switches and link colours from the records. Linking is a chain of
 * asynchronous steps, from a login click through the platform sign-in and LinkWithIdentity to
 * LinkPlarform, and after a conflict on to LookupOtherAccount and OpenDataComparition. The steps
 * share one loading cover, which the step that ends the chain has to hide. Replies can outlive the
 * popup, so from LinkWithIdentity on the callbacks that touch the view hold a Ref and test it.
 */
#include "ui/popups/option/UIOptionPopup.h"

#include <utility>

#include "flow/popups/UIAlertPopupParam.h"
#include "framework/services/GameServiceManager.h"
#include "framework/services/SocialManager.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/purchase/StorePurchasing.h"
#include "gamedata/records/UserDatas.h"
#include "gamedata/records/UserMain.h"
#include "gamedata/records/UserNetwork.h"
#include "gamedata/records/UserOption.h"
#include "gamedata/resources/ResourceManager.h"
#include "gamedata/settings/LinkHelper.h"
#include "gamedata/sound/SoundManager.h"
#include "gamedata/ui/ToastParam.h"
#include "gamedata/ui/UIManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/sdk/GameServicesKit.h"
#include "ui/popups/option/UIDataComparisonPopup.h"
#include "ui/popups/option/UILanguagePopup.h"
#include "ui/popups/option/UINickNamePopup.h"

namespace {

UILoading* OptionLoading() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->Loading.get() : nullptr;
}

void OptionShowLoading() {
  if (UILoading* loading = OptionLoading()) loading->Show();
}

void OptionHideLoading() {
  if (UILoading* loading = OptionLoading()) loading->Hide();
}

void OptionSave() {
  if (UserData::UserDatas* datas = Data::User::Datas()) datas->Save();
}

void OptionToast(const char* key) {
  Zindle::UIStateManager::Send("OnToast", ToastParam::Create(LocalizeManager::Localize(key)));
}

// Maps a platform to its flag in the login record, so that IsLinked and OptionSetLinked share one
// table. Null means no login record or a platform outside the three cases, and both callers test
// for it. The pointer aims into the live record: use it at once and don't keep it.
bool* OptionLinkedFlag(PlatformType platformType) {
  UserData::NetworkMain* login = Data::Network::Main();
  if (!login) return nullptr;
  switch (platformType) {
    case PlatformType::Google: return &login->isGoogleAccount;
    case PlatformType::Apple: return &login->isAppleAccount;
    case PlatformType::Facebook: return &login->isFacebookAccount;
  }
  return nullptr;
}

// Needs no view, so a link that succeeds after the popup has closed is still marked.
void OptionSetLinked(PlatformType platformType) {
  if (bool* flag = OptionLinkedFlag(platformType)) *flag = true;
}

void OptionSelect(const platform::Ref<UISelectTab>& tab, bool on) {
  if (UISelectTab* t = tab.get()) t->OnSelectChange(on);
}

// Green marks a linked platform and blue an unlinked one. Only the colour changes here; the click
// handlers do their own IsLinked test.
void OptionLinkImage(const platform::Ref<platform::Image>& image, PlatformType platformType) {
  if (platform::Image* i = image.get())
    i->SetSprite(ResourceManager::GetSprite(UIOptionPopupView::IsLinked(platformType) ? "Btn_MainButton_Green"
                                                                                      : "Btn_MainButton_Blue"));
}

}  // namespace

void UIOptionPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UIOptionPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  // Has to stay last: the param must not be touched once it has been disposed of.
  Dispose(this);
}

bool UIOptionPopupView::IsLinked(PlatformType platformType) {
  const bool* flag = OptionLinkedFlag(platformType);
  return flag && *flag;
}

void UIOptionPopupView::OnEnter(const std::shared_ptr<UIOptionPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

// Reads the records afresh and keeps no state of its own, so it can run repeatedly: on entry,
// after a link, when the language popup closes and on the messages in OnEvent.
void UIOptionPopupView::OnRefresh() {
  if (const UserOption* option = Data::User::Option()) {
    OptionSelect(selectSFX, option->isSFX);
    OptionSelect(selectBGM, option->isBGM);
    OptionSelect(selectVibration, option->isVibration);
  }
  if (platform::Text* level = textLevel.get()) {
    const UserData::UserMain* main = Data::User::Main();
    level->SetText(std::to_string(main ? main->level : 0));
  }
  if (platform::Text* nick = textNick.get()) {
    const UserData::UserNetwork* network = Data::User::Network();
    nick->SetText(network ? network->displayName : std::string());
  }
  OptionLinkImage(imageFacebookButton, PlatformType::Facebook);
  OptionLinkImage(imageAppleButton, PlatformType::Apple);
  OptionLinkImage(imageGoogleButton, PlatformType::Google);
  // These three are fixed and don't depend on the link state. Each refresh sets them again, which
  // undoes a change made elsewhere.
  if (platform::GameObject* go = goAppleLoginButton.get()) go->SetActive(false);
  if (platform::GameObject* go = goRestoreButton.get()) go->SetActive(false);
  if (platform::GameObject* go = goGoogleLoginButton.get()) go->SetActive(true);
}

// Flips the flag first, then passes the new value on. Starting from on, isSFX becomes false, the
// tab gets false and SetSFXMute gets true, because mute is the inverse of the flag.
void UIOptionPopupView::OnSFXClick() {
  UserOption* option = Data::User::Option();
  if (!option) return;
  option->isSFX = !option->isSFX;
  OptionSelect(selectSFX, option->isSFX);
  SoundManager::Instance()->SetSFXMute(!option->isSFX);
  OptionSave();
}

void UIOptionPopupView::OnBGMClick() {
  UserOption* option = Data::User::Option();
  if (!option) return;
  option->isBGM = !option->isBGM;
  OptionSelect(selectBGM, option->isBGM);
  SoundManager::Instance()->SetBGMMute(!option->isBGM);
  OptionSave();
}

void UIOptionPopupView::OnVibrationClick() {
  UserOption* option = Data::User::Option();
  if (!option) return;
  option->isVibration = !option->isVibration;
  OptionSelect(selectVibration, option->isVibration);
  OptionSave();
}

void UIOptionPopupView::OnLanguageClick() {
  // The language popup may close after this view is gone, so its callback goes through a Ref and
  // not through `this`.
  platform::Ref<UIOptionPopupView> self(this);
  UILanguagePopupParam* param = UILanguagePopupParam::Create()->AddCloseCallback([self] {
    if (UIOptionPopupView* view = self.get()) view->OnRefresh();
  });
  Zindle::UIStateManager::Send(UILanguagePopupState::ROUTE, param);
}

// Passes no close callback: a new name is announced by RES.UpdateNickName, which OnEvent answers
// with a refresh.
void UIOptionPopupView::OnNickNameClick() {
  Zindle::UIStateManager::Send(UINickNamePopupState::ROUTE, UINickNamePopupParam::Create());
}

void UIOptionPopupView::OnRateClick() { LinkHelper::GoStore(); }

void UIOptionPopupView::OnCSClick() { LinkHelper::GoFeedback(); }

void UIOptionPopupView::OnRestoreClick() {
  // Neither callback touches the view, so the answer may come after the popup has closed. A
  // restore that reports false shows no toast.
  InAppManager::Instance()->OnRestore([](const std::string&) {},
                                      [](bool restored) {
                                        if (restored) OptionToast("LOC_Toast_15");
                                      });
}

void UIOptionPopupView::OnLoginFacebookClick() {
  if (IsLinked(PlatformType::Facebook)) return;
  OptionShowLoading();
  // Facebook passes two values on: the token makes the link, and the user id is kept for the
  // lookup in case the link is refused.
  Zindle::SocialManager::Instance()->Login({this, [this](bool success) {
                                              OptionHideLoading();
                                              if (!success) return;
                                              Zindle::SocialManager* social = Zindle::SocialManager::Instance();
                                              LinkWithIdentity(PlatformType::Facebook, social->GetToken(),
                                                               social->UserId());
                                            }});
}

// Google takes two steps: signing in, then loading the server credentials whose auth code becomes
// the identity. The cover is already down during the second step, so its error path has nothing to
// hide; LinkPlarform shows the cover again.
void UIOptionPopupView::OnLoginGoogleClick() {
  if (IsLinked(PlatformType::Google)) return;
  OptionShowLoading();
  Zindle::GameServiceManager::Instance()->Login(
      {this, [this](bool success) {
         OptionHideLoading();
         if (!success) return;
         platform::GameServicesKit::Current().LoadServerCredentials(
             {this, [this](const platform::ServerCredentials& credentials, const std::string& error) {
                if (!error.empty()) return;
                LinkWithIdentity(PlatformType::Google, credentials.ServerAuthCode, "");
              }});
       }});
}

void UIOptionPopupView::OnLoginAppleClick() {
  if (IsLinked(PlatformType::Apple)) return;
  OptionShowLoading();
  platform::Ref<UIOptionPopupView> self(this);
  AppleManager::Instance()->Login([self](bool success) {
    // Hidden before the view is tested, or the cover would stay up if the popup had closed during
    // the sign-in.
    OptionHideLoading();
    UIOptionPopupView* view = self.get();
    if (!success || !view) return;
    view->LinkWithIdentity(PlatformType::Apple, AppleManager::Instance()->GetIDToken(), "");
  });
}

// The callbacks copy the identity strings, as the references passed in may be gone by the time the
// backend answers.
void UIOptionPopupView::LinkWithIdentity(PlatformType platformType, const std::string& identity,
                                         const std::string& facebookUserId) {
  platform::Ref<UIOptionPopupView> self(this);
  LinkPlarform(
      platformType, identity, [platformType] { OptionSetLinked(platformType); },
      [self, platformType, identity, facebookUserId] {
        // LinkPlarform leaves the cover up when it calls this, so both branches must deal with it:
        // the lookup hides it on its answer, and without a view it is hidden here.
        if (UIOptionPopupView* view = self.get())
          view->LookupOtherAccount(platformType, identity, facebookUserId);
        else
          OptionHideLoading();
      });
}

// Sends the request with `false`, so a platform account held elsewhere is refused and not taken
// over. The cancel choice in OpenDataComparition sends `true` instead.
void UIOptionPopupView::LinkPlarform(PlatformType platformType, const std::string& id, std::function<void()> success,
                                     std::function<void()> error) {
  OptionShowLoading();
  platform::Ref<UIOptionPopupView> self(this);
  NetworkManager::GameProxy()->REQ_LinkPlatform(
      platformType, id, false,
      PacketSuccess<platform::EmptyResult>([self, success = std::move(success)](const platform::EmptyResult&) {
        // Runs before the refresh because LinkWithIdentity's callback sets the linked flag here.
        // The other way round, OnRefresh would still paint the button blue.
        if (success) success();
        if (UIOptionPopupView* view = self.get()) view->OnRefresh();
        OptionHideLoading();
      }),
      PacketFailure([error = std::move(error)](const platform::BackendError& e) {
        // A code of no account conflict ends here, without a message.
        if (e.code() != 0 && !IsOwnedElsewhere(e.code())) {
          OptionHideLoading();
          return;
        }
        // Reached with code 0, 1011, 1012 or 1184. The cover is still up, so `error` takes over
        // the duty to hide it.
        if (error) error();
      }));
}

void UIOptionPopupView::LookupOtherAccount(PlatformType platformType, const std::string& identity,
                                           const std::string& facebookUserId) {
  platform::Ref<UIOptionPopupView> self(this);
  // Shared by the three lookups. It hides the cover before the comparison starts and passes even
  // an empty id on, for OpenDataComparition to drop.
  auto found = [self, platformType, identity](const std::string& playerId) {
    OptionHideLoading();
    if (UIOptionPopupView* view = self.get())
      view->OpenDataComparition(platformType, playerId, identity, [platformType] { OptionSetLinked(platformType); });
  };
  auto failed = [](const platform::BackendError&) { OptionHideLoading(); };
  platform::BackendClient& backend = platform::BackendClient::Current();
  switch (platformType) {
    // Facebook is looked up by its user id; the identity is the sign-in token, which served the
    // link request.
    case PlatformType::Facebook:
      backend.GetPlayerIdsFromFacebookIds(
          {{facebookUserId}},
          [found](const platform::GetPlayerIdsFromFacebookIdsResult& r) {
            // front() on an empty list is undefined, so a lookup without a match becomes an empty
            // id. Of several entries the first is taken.
            found(r.Data.empty() ? std::string() : r.Data.front().PlayerId);
          },
          failed);
      break;
    case PlatformType::Google:
      backend.GetPlayerIdsFromGoogleIds(
          {{identity}},
          [found](const platform::GetPlayerIdsFromGoogleIdsResult& r) {
            found(r.Data.empty() ? std::string() : r.Data.front().PlayerId);
          },
          failed);
      break;
    case PlatformType::Apple:
      backend.GetPlayerIdsFromGameCenterIds(
          {{identity}},
          [found](const platform::GetPlayerIdsFromGameCenterIdsResult& r) {
            found(r.Data.empty() ? std::string() : r.Data.front().PlayerId);
          },
          failed);
      break;
  }
}

void UIOptionPopupView::OpenDataComparition(PlatformType platformType, const std::string& backendPlayerId,
                                            const std::string& platformId, std::function<void()> onlocal) {
  // No owner was found, so there is nothing to compare. The chain ends here, with the cover
  // already hidden by the lookup.
  if (backendPlayerId.empty()) return;
  platform::Ref<UIOptionPopupView> self(this);
  NetworkManager::GameProxy()->REQ_GetUserMainData(
      backendPlayerId,
      PacketSuccess<PacketParam::RESGetUserMainData>(
          [self, platformType, platformId, onlocal = std::move(onlocal)](const PacketParam::RESGetUserMainData& reply) {
            UIDataComparisonPopupParam* param = UIDataComparisonPopupParam::Create(reply.main);
            // Confirm takes the other account. No view is captured, since a successful login sends
            // the game to the lobby and leaves nothing in this popup to refresh.
            param->AddConfirmCallback([platformType, platformId] {
              OptionShowLoading();
              NetworkManager::GameProxy()->REQ_LoginPlatform(
                  platformType, platformId, PacketSuccess<platform::LoginResult>([](const platform::LoginResult&) {
                    Zindle::GameStateManager::Send("OnLobbyScene");
                    OptionHideLoading();
                  }),
                  PacketFailure([](const platform::BackendError&) {
                    // This device's account stays signed in: no reload.
                    OptionHideLoading();
                    Zindle::UIStateManager::Send("Popup.Alert",
                                                 UIAlertPopupParam::Create(LocalizeManager::Localize("LOC_Setting_9"))
                                                     ->SetButtonType(UIAlertButtonFlags::Close));
                  }));
            });
            // Cancel keeps this device's account. It repeats the refused link with the same
            // platform id, this time with `true` to force it, and sets the linked flag through
            // `onlocal` before the refresh reads it.
            param->AddCancelCallback([self, platformType, platformId, onlocal] {
              OptionShowLoading();
              NetworkManager::GameProxy()->REQ_LinkPlatform(
                  platformType, platformId, true,
                  PacketSuccess<platform::EmptyResult>([self, onlocal](const platform::EmptyResult&) {
                    if (onlocal) onlocal();
                    OptionHideLoading();
                    if (UIOptionPopupView* view = self.get()) view->OnRefresh();
                  }),
                  PacketFailure([](const platform::BackendError&) {
                    // The linked flag was not set on this path, so the login button still starts a
                    // new attempt.
                    OptionHideLoading();
                    OptionToast("LOC_Toast_19");
                  }));
            });
            Zindle::UIStateManager::Send(UIDataComparisonPopupState::ROUTE, param);
          }));
}

void UIOptionPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UIOptionPopupParam>());
}

void UIOptionPopupState::OnEvent(Zindle::EventMessage& msg) {
  UIBasePopupState::OnEvent(msg);
  // These messages cover what the nickname and language popups change. There may be no view when
  // one arrives, hence the test.
  if (msg.Msg == "RES.UpdateNickName" || msg.Msg == "OnLanguageChange")
    if (UIOptionPopupView* view = View.get()) view->OnRefresh();
}
