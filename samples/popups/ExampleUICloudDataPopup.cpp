/*
 * Compares the local user with a cloud copy and guards a save or load behind a cool-down. The
 * parameter reads and parses the cloud text when it is initialised, and the model answers from
 * that snapshot, so later changes in the cloud do not show in an open popup. The cool-down, in
 * contrast, is worked out from the clock on each call. The view uses the model's answers to draw
 * the button and asks again when it is clicked.
 */
#include "samples/popups/ExampleUICloudDataPopup.h"

#include <string>

#include "framework/events/IEventParamExtensions.h"
#include "framework/services/GameServiceManager.h"
#include "platform/core/Application.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/JsonTraits.h"
#include "platform/core/Log.h"
#include "samples/data/ExampleUserDataManager.h"
#include "samples/popups/ExampleUIPopupFrame.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExampleGlobalData.h"
#include "samples/shell/ExampleLocalizeManager.h"
#include "samples/shell/ExamplePopupRoutes.h"
#include "samples/shell/ExampleResourceManager.h"
#include "samples/tables/ExampleTableAccess_TableExampleDefineValue_Extensions.h"
#include "samples/tables/ExampleTableItemKeys.h"

namespace Zindle::UI {

using platform::DateTime;
using platform::TimeSpan;
using UserData::ExampleUser;
using UserData::ExampleUserDatas;

namespace {

[[maybe_unused]] const bool kCloudDataPopupRoute =
    Demo::ExamplePopupRoutes::Add<ExampleUICloudDataPopupState>(Demo::ExampleEventName::OpenCloudDataPopup);

void CloudSetText(const platform::Ref<platform::Text>& text, const std::string& value) {
  if (platform::Text* t = text.get()) t->SetText(value);
}

// The cool-down of the define value `key` left since `last`.
TimeSpan CloudRemain(const char* key, const SerializeDateTime& last) {
  // The define value is in seconds and is turned into ticks before the cast, so a fraction of a
  // second survives.
  const double cool = Table::ExampleTableAccess_TableExampleDefineValue_Extensions::GetExampleDefineValue(key);
  const TimeSpan coolSpan(static_cast<int64_t>(cool * static_cast<double>(TimeSpan::TicksPerSecond)));
  // Negative once the cool-down is over: with 600 seconds, a last use 200 seconds ago leaves 400,
  // and one 700 seconds ago leaves -100. A last time of zero ticks lies so far back that it counts
  // as passed.
  return coolSpan - (platform::Device::Now() - DateTime(last.Ticks));
}

}  // namespace

ExampleUICloudDataPopupParam* ExampleUICloudDataPopupParam::Create(CloudPopupType popupType) {
  ExampleUICloudDataPopupParam* param = Create();
  // Set after creation, because Initialize puts the type back to Save.
  param->popupType = popupType;
  return param;
}

void ExampleUICloudDataPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  InitializeExamplePopup(*this, TEMPLATE_NAME);
  popupType = CloudPopupType::Save;
  // Cleared before the early returns below, so an empty or unreadable cloud text leaves no copy
  // behind.
  cloudUserDatas = nullptr;
  const std::string text = GameServiceManager::Instance()->GetCloudString(CLOUD_KEY);
  if (text.empty()) return;
  platform::Result<ExampleUserDatas> read = platform::FromJson<ExampleUserDatas>(text);
  if (!read) {
    // A copy that cannot be parsed is logged and then treated like a missing one, so the popup
    // still opens.
    platform::Debug::LogWarning("[ExampleUICloudDataPopup] the cloud copy cannot be read: " + read.message());
    return;
  }
  cloudUserDatas = std::make_shared<ExampleUserDatas>(std::move(*read));
}

void ExampleUICloudDataPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  cloudUserDatas = nullptr;
  Dispose(this);
}

bool ExampleUICloudDataPopupModel::IsCloudData() const {
  ExampleUICloudDataPopupParam* param = Param();
  return param && param->cloudUserDatas != nullptr;
}

CloudPopupType ExampleUICloudDataPopupModel::PopupType() const {
  ExampleUICloudDataPopupParam* param = Param();
  return param ? param->popupType : CloudPopupType::Save;
}

TimeSpan ExampleUICloudDataPopupModel::GetCloudRemainTime() const {
  using Keys = Table::ExampleTableItemKeys;
  // Without a parameter the time left is zero, which callers read as a cool-down that has passed.
  if (!Param()) return TimeSpan::Zero();
  switch (PopupType()) {
    case CloudPopupType::Save:
      return CloudRemain(Keys::DefineValue_CLOUD_SAVE_COOL_SECOND, Demo::ExampleGlobalData::CloudSaveTime());
    case CloudPopupType::Load:
      return CloudRemain(Keys::DefineValue_CLOUD_LOAD_COOL_SECOND, Demo::ExampleGlobalData::CloudLoadTime());
  }
  return TimeSpan::Zero();
}

bool ExampleUICloudDataPopupModel::IsLagacyData() const {
  if (!IsCloudData()) return false;
  const ExampleUser* local = UserData::ExampleUserDataManager::User();
  if (!local) return false;
  // Param() needs no check here, as IsCloudData() has already shown that it and the copy exist.
  const ExampleUser& cloud = Param()->cloudUserDatas->user;
  // True when the action would replace a higher level with a lower one. With local level 5 and
  // cloud level 8, a save gives true and a load gives false; equal levels give false for both.
  return PopupType() == CloudPopupType::Save ? local->level < cloud.level : cloud.level < local->level;
}

bool ExampleUICloudDataPopupModel::IsActionAvailable() const {
  if (!IsCloudPassRemainTime()) return false;
  // Only a load depends on the cloud copy; a save may run without one, for instance the first
  // time.
  return PopupType() != CloudPopupType::Load || IsCloudData();
}

void CloudForm::SetData(const ExampleUser& user) {
  CloudSetText(TextLevel, std::to_string(user.level));
  CloudSetText(TextGem, std::to_string(user.gem));
  CloudSetText(TextGold, std::to_string(user.gold));
  SetTime(DateTime(user.cloudLoadTime.Ticks));
}

void CloudForm::SetTime(const DateTime& time) {
  // A zero time stands for no recorded load, so the text is cleared rather than showing the
  // calendar's first day.
  if (time.Ticks() == 0) {
    CloudSetText(TextTime, "");
    return;
  }
  // Fields are padded to a fixed width, so month 3 prints as 03; a failed format leaves the text
  // empty.
  CloudSetText(TextTime, platform::Format("{0:0000}/{1:00}/{2:00} {3:00}:{4:00}", time.Year(), time.Month(), time.Day(),
                                          time.Hour(), time.Minute())
                             .value_or(""));
}

void ExampleUICloudDataPopupView::OnEnter(const std::shared_ptr<ExampleUICloudDataPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

void ExampleUICloudDataPopupView::OnRefresh() {
  if (!Model || !Model->Param()) return;
  if (const ExampleUser* local = UserData::ExampleUserDataManager::User()) formLocal.SetData(*local);
  // Must follow SetData, which has just written the user's cloud load time into the same text; the
  // local side shows the present time instead.
  formLocal.SetTime(platform::Device::Now());
  const bool cloud = Model->IsCloudData();
  if (auto* go = formCloud.Go.get()) go->SetActive(cloud);
  // Exactly one of the two frames is switched on, and the cloud form is filled only when there is
  // a copy to read.
  if (auto* go = goNotCloudFrame.get()) go->SetActive(!cloud);
  if (cloud) formCloud.SetData(Model->Param()->cloudUserDatas->user);
  // Renewed whether or not the cool-down has passed: the player sees the time left.
  OnRenewalButton();
}

void ExampleUICloudDataPopupView::OnRenewalButton() {
  if (!Model) return;
  const bool passed = Model->IsCloudPassRemainTime();
  if (passed) {
    const bool save = Model->PopupType() == CloudPopupType::Save;
    CloudSetText(textConfirm, Demo::ExampleLocalizeManager::Localize(save ? SAVE_TEXT_KEY : LOAD_TEXT_KEY));
  } else {
    // Shows hours and minutes only, so 90 minutes left reads "01:30".
    CloudSetText(textConfirm, platform::Format("{0:hh\\:mm}", Model->GetCloudRemainTime()).value_or(""));
  }
  if (platform::Image* image = imageConfirmButton.get()) {
    Demo::ExampleResourceManager* resources = Demo::ExampleResourceManager::Instance();
    // The sprite follows the whole availability test while the text follows the cool-down alone. A
    // load past its cool-down but without a cloud copy therefore shows the load text on the grey
    // sprite.
    image->SetSprite(resources ? resources->GetSprite(Model->IsActionAvailable() ? SPRITE_ON : SPRITE_OFF) : nullptr);
  }
}

void ExampleUICloudDataPopupView::OnConfirmClick() {
  // Tested again at the click, because the cool-down may have ended since the button was last
  // drawn.
  if (!Model || !Model->IsActionAvailable()) return;
  // The callback lives in the parameter, which is disposed of on exit, so it has to run before the
  // popup closes.
  if (ExampleUICloudDataPopupParam* param = Model->Param()) RunOnce(param->onConfirmCallback);
  OnCloseClick();
}

void ExampleUICloudDataPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  // A parameter created here keeps the default type, so the popup then acts as a save.
  Model->OnEnter(ParamOrCreate<ExampleUICloudDataPopupParam>());
}

}  // namespace Zindle::UI
