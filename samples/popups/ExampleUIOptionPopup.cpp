/*
 * Each toggle flips a flag in the shared option record and redraws its own button from it, so the
 * record, not the view, holds the state. The cloud buttons take a longer path: sign-in, then
 * synchronisation, then a second popup whose confirm action leads back to the save or load here.
 * Both of those work on the user records as one JSON string under one shared key.
 */
#include "samples/popups/ExampleUIOptionPopup.h"

#include <string>

#include "framework/services/GameServiceManager.h"
#include "framework/states/UIStateManager.h"
#include "platform/core/Application.h"
#include "samples/data/ExampleUserDataManager.h"
#include "samples/popups/ExampleUICloudDataPopup.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExampleGlobalData.h"
#include "samples/shell/ExampleLocalizeManager.h"
#include "samples/shell/ExamplePopupRoutes.h"
#include "samples/shell/ExampleResourceManager.h"
#include "samples/shell/SampleToastParam.h"

namespace Zindle::UI {

using UserData::ExampleUserDataManager;

namespace {

[[maybe_unused]] const bool kOptionPopupRoute =
    Demo::ExamplePopupRoutes::Add<ExampleUIOptionPopupState>(Demo::ExampleEventName::OpenOptionPopup);

// Signs in (whatever the answer), synchronises the cloud store and, once that
// went through, opens the cloud-data popup of the type with the action.
void OptionOpenCloudPopup(CloudPopupType type, void (*action)()) {
  // Each step answers through a callback, hence the nesting. The type and action are captured by
  // value, because this function may have returned before either answer comes.
  GameServiceManager::Instance()->Login([type, action](bool /*signedIn*/) {
    GameServiceManager::Instance()->Synchronise([type, action](bool synced) {
      if (!synced) return;
      UIStateManager::Send(Demo::ExampleEventName::OpenCloudDataPopup,
                           ExampleUICloudDataPopupParam::Create(type)->SetConfirmCallback(action));
    });
  });
}

}  // namespace

void ExampleUIOptionPopupView::OnEnter(const std::shared_ptr<ExampleUIOptionPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

// Shows one flag on two widgets: true gives "Button_Green" and "On", false gives "Button_Red" and
// "Off". Either widget may be null and is then passed over.
void ExampleUIOptionPopupView::SetToggle(platform::Image* button, platform::Text* text, bool on) {
  if (button) {
    Demo::ExampleResourceManager* resources = Demo::ExampleResourceManager::Instance();
    button->SetSprite(resources ? resources->GetSprite(on ? SPRITE_ON : SPRITE_OFF) : nullptr);
  }
  if (text) text->SetText(on ? "On" : "Off");
}

void ExampleUIOptionPopupView::OnRefresh() {
  // Without an option record the toggles keep the look they had; the language text is set either
  // way.
  if (UserData::ExampleUserOption* option = ExampleUserDataManager::Option()) {
    SetToggle(buttonBGM.get(), textBGM.get(), option->isBGM);
    SetToggle(buttonSFX.get(), textSFX.get(), option->isSFX);
  }
  if (platform::Text* text = textLanguage.get()) text->SetText(LANGUAGE_TEXT);
}

void ExampleUIOptionPopupView::OnBGMClick() {
  UserData::ExampleUserOption* option = ExampleUserDataManager::Option();
  if (!option) return;
  option->isBGM = !option->isBGM;
  SetToggle(buttonBGM.get(), textBGM.get(), option->isBGM);
}

void ExampleUIOptionPopupView::OnSFXClick() {
  UserData::ExampleUserOption* option = ExampleUserDataManager::Option();
  if (!option) return;
  option->isSFX = !option->isSFX;
  SetToggle(buttonSFX.get(), textSFX.get(), option->isSFX);
}

void ExampleUIOptionPopupView::OnLanguageClick() { UIStateManager::Send(Demo::ExampleEventName::OpenLanguagePopup); }

void ExampleUIOptionPopupView::OnGameServiceClick() {
  GameServiceManager* services = GameServiceManager::Instance();
  // Both answers are dropped, so nothing is redrawn when the sign-in state changes. The next click
  // asks for the state again and picks the direction from that.
  if (services->IsAuthenticated()) {
    services->LogOut([](bool) {});
  } else {
    services->Login([](bool) {});
  }
}

// The actions are static and go as plain function pointers, so they hold no reference to this
// view, which may be gone when the player confirms.
void ExampleUIOptionPopupView::OnCloudSaveClick() { OptionOpenCloudPopup(CloudPopupType::Save, &SaveToCloud); }
void ExampleUIOptionPopupView::OnCloudLoadClick() { OptionOpenCloudPopup(CloudPopupType::Load, &LoadFromCloud); }

void ExampleUIOptionPopupView::SaveToCloud() {
  const auto& records = ExampleUserDataManager::UserData();
  if (!records) return;
  // The JSON is built before the write starts; records changed while it is under way wait for the
  // next save.
  GameServiceManager::Instance()->SaveToCloud(
      ExampleUICloudDataPopupParam::CLOUD_KEY, records->ToJson(), [](bool written) {
        if (written) {
          Demo::ExampleGlobalData::SetCloudSaveTime(platform::Device::Now());
          return;
        }
        // Not saved: no cool-down, and the player hears of it.
        UIStateManager::Send(Demo::ExampleEventName::OnToast,
                             SampleToastParam::Create(Demo::ExampleLocalizeManager::Localize(CLOUD_FAILED_KEY)));
      });
}

void ExampleUIOptionPopupView::LoadFromCloud() {
  const auto& records = ExampleUserDataManager::UserData();
  const std::string cloud = GameServiceManager::Instance()->GetCloudString(ExampleUICloudDataPopupParam::CLOUD_KEY);
  // Without a cloud copy there is nothing to load: the local records stay.
  if (!records || cloud.empty()) return;
  // A copy that the records do not accept ends here, and neither load time is stamped.
  if (!records->FromJson(cloud)) return;
  // One clock reading serves both stamps, so they are equal.
  const platform::DateTime now = platform::Device::Now();
  Demo::ExampleGlobalData::SetCloudLoadTime(now);
  // Stamped after FromJson, as an earlier stamp could be overwritten by the loaded data.
  if (UserData::ExampleUser* user = ExampleUserDataManager::User()) user->cloudLoadTime = now;
}

void ExampleUIOptionPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<ExampleUIOptionPopupParam>());
}

}  // namespace Zindle::UI
