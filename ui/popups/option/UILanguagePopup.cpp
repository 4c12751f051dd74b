/*
 * Passes a language choice from a row to the popup state by event. A row compares itself with the
 * saved user option, both to draw its check and to decide whether a click is sent. The state alone
 * changes anything: it updates the option, the framework language and the stored data, then leaves
 * for the title.
 */
#include "ui/popups/option/UILanguagePopup.h"

#include "framework/events/IEventParamExtensions.h"
#include "framework/settings/ZindleContext.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/records/UserDatas.h"
#include "gamedata/records/UserOption.h"
#include "gamedata/ui/UIManager.h"

namespace {

bool LanguageIsSaved(platform::SystemLanguage language) {
  const UserOption* option = Data::User::Option();
  // Without an option record no language counts as saved, so no row is checked and every row's
  // click is sent.
  return option && option->systemLanguage == language;
}

}  // namespace

void UILanguagePopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UILanguagePopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  Dispose(this);
}

void UILanguageFrame::OnRenewal() {
  if (platform::GameObject* check = goCheck.get()) check->SetActive(LanguageIsSaved(systemLanguage));
  if (platform::Text* text = textLanguage.get()) text->SetText(LocalizeManager::Localize(systemLanguage));
}

void UILanguageFrame::OnClick() {
  // Stops a repeated choice here, since the state would otherwise save and return to the title for
  // no change.
  if (LanguageIsSaved(systemLanguage)) return;
  Zindle::UIStateManager::Send(CLICK_EVENT, systemLanguage);
}

void UILanguagePopupView::OnEnter(const std::shared_ptr<UILanguagePopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

void UILanguagePopupView::OnRefresh() {
  // Rows left unassigned in the list are skipped.
  for (const auto& frame : languages)
    if (UILanguageFrame* f = frame.get()) f->OnRenewal();
}

void UILanguagePopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UILanguagePopupParam>());
}

void UILanguagePopupState::OnEvent(Zindle::EventMessage& msg) {
  UIBasePopupState::OnEvent(msg);
  platform::SystemLanguage language{};
  // The name is tested first, so the cast only sees this event's payload. A payload that is not a
  // SystemLanguage changes nothing.
  if (msg.Msg != UILanguageFrame::CLICK_EVENT || !Zindle::TryCast(msg.InParams, language)) return;
  // The option has to change before Save below, or the old language would be stored.
  if (UserOption* option = Data::User::Option()) option->systemLanguage = language;
  Zindle::ZindleContext::SetSystemLanguage(language);
  if (UserData::UserDatas* datas = Data::User::Datas()) datas->Save();
  // Sent last, once the new language is set and saved, because the title rebuilds its texts from
  // it.
  Zindle::GameStateManager::Send("OnTitleScene");
}
