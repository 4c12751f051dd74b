/*
 * Shows one saved unit and raises its level for gold. The state looks up the unit when the popup
 * opens and leaves a pointer to the saved entry in the model; the view reads that entry to fill
 * its labels and changes it directly on an upgrade. Model fields startLv and spentGold record what
 * happened since the opening, so the state's exit can report the result and undo it if the backend
 * refuses. The model must therefore be filled before the view enters and still be present when the
 * exit starts.
 */
#include "ui/popups/lobby/UICharacterInfoPopup.h"

#include <string>

#include "flow/screens/ScreenRegistry.h"
#include "framework/sound/SoundHook.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogData.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/analytics/LogParameter.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/purchase/PurchaseManager.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/CompositeFormat.h"
#include "racers/unit/GameUnitSkin.h"
#include "tables/TableItemKeys.h"

namespace {

using Zindle::Table::StatType;
using Zindle::Table::TableItemKeys;

void InfoText(const platform::Ref<platform::Text>& label, const std::string& text) {
  if (platform::Text* t = label.get()) t->SetText(text);
}

void InfoSave() {
  if (UserData::UserDatas* datas = Data::User::Datas()) datas->Save();
}

// The preview jumps once, then walks on.
platform::Routine InfoJump(platform::Ref<UIUnitElement> preview) {
  // Works on a Ref rather than a bare pointer because the element can be destroyed during the
  // wait, so it is fetched again afterwards.
  UIUnitElement* element = preview.get();
  if (element == nullptr) co_return;
  element->SetAnimation("Jump");
  // Stays 0 when the element has no skin or the skin has no animator; the walk then follows after
  // a zero-length wait.
  float length = 0;
  if (GameUnitSkin* skin = element->skin.get())
    if (platform::Animator* animator = skin->animator.get()) length = animator->GetCurrentAnimatorStateInfo(0).length;
  co_await platform::WaitSeconds{length};
  if (UIUnitElement* still = preview.get()) still->SetAnimation("Walk");
}

}  // namespace

UICharacterInfoPopupParam* UICharacterInfoPopupParam::Create(const std::string& unitKey) {
  UICharacterInfoPopupParam* param = Create();
  // The key goes in last: Initialize empties unitKey, so a key written before it would be lost.
  param->unitKey = unitKey;
  return param;
}

void UICharacterInfoPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
  unitKey.clear();
}

void UICharacterInfoPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  // Disposing is the last step, as the param is given up here and must not be used afterwards.
  Dispose(this);
}

void UICharacterInfoPopupView::OnEnter(const std::shared_ptr<UICharacterInfoPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
  // The preview starts only when the unit was found; with an unknown key the popup opens without
  // it and OnRefresh leaves the labels as they are.
  if (UIUnitElement* preview = unitElement.get(); preview && Model && Model->unitData)
    preview->OnEnter(Model->unitData->key);
}

void UICharacterInfoPopupView::OnExit() {
  UIBasePopupView::OnExit();
  if (UIUnitElement* preview = unitElement.get()) preview->OnExit();
  // Stops a jump still waiting, so it cannot set the walk animation on a preview that has already
  // exited.
  platform::StopRoutine(jumpRoutine);
  jumpRoutine = {};
}

void UICharacterInfoPopupView::OnRefresh() {
  const UserData::UserUnitData* unit = Model ? Model->unitData : nullptr;
  if (unit == nullptr) return;
  // Without a table row the name and role keep their previous text, while the level, stat and
  // price below are still written.
  if (const Zindle::Table::TableUnitData* row = unit->TableData()) {
    InfoText(textName, LocalizeManager::Localize(row->nameKey()));
    InfoText(textRole, LocalizeManager::Localize(row->roleDescKey()));
  }
  InfoText(textLevel, platform::Format("LV {0}", unit->lv).value_or(""));
  InfoText(textStatName, LocalizeManager::Localize(TableItemKeys::LOC_Ability_1));
  // Speed is shown at ten times its stored value with at most one decimal: 1.25 reads "12.5" and
  // 1.5 reads "15".
  InfoText(textStatValue, platform::Format("{0:0.#}", unit->GetStat(StatType::MoveSpeed) * 10.0).value_or(""));
  InfoText(textStatIncraseValue,
           platform::Format("+{0:0.#}", unit->GetStatIncrace(StatType::MoveSpeed) * 10.0).value_or(""));
  InfoText(textUpgradePrice, std::to_string(unit->GetUpgradeCostGold()));
  if (platform::GameObject* button = goUpgradeButton.get()) button->SetActive(!unit->IsMaxLevel());
  // Must come after the increase text is written above, since it blanks that label when there is
  // no further level to gain.
  if (unit->IsMaxLevel()) InfoText(textStatIncraseValue, "");
}

void UICharacterInfoPopupView::OnUpgradeClick() {
  UserData::UserUnitData* unit = Model ? Model->unitData : nullptr;
  if (unit == nullptr || unit->IsMaxLevel()) return;
  // Read once, before the level rises, so that the charge, the refund total and the log all use
  // the same amount even if the next level costs more.
  const int32_t cost = unit->GetUpgradeCostGold();
  // The callback holds the view by Ref, which it checks before use, but shares ownership of the
  // model, so spentGold can be updated even if the view is gone.
  platform::Ref<UICharacterInfoPopupView> self(this);
  std::shared_ptr<UICharacterInfoPopupModel> model = Model;
  PurchaseManager::Instance()->OnGoldPurchase(
      static_cast<float>(cost), [self, model, unit, cost](PurchaseManager::Result result) {
        UserData::UserMain* main = Data::User::Main();
        // Nothing has been changed at this point, so a failed purchase or an absent main record
        // leaves gold and level as they were.
        if (result != PurchaseManager::Result::Success || main == nullptr) return;
        main->SubGold(cost);
        unit->OnLevelUp();
        // Adds up over several upgrades: costs of 100 and 120 leave 220 here, the sum OnExit gives
        // back on a refusal.
        model->spentGold += cost;
        Zindle::UIStateManager::Send("OnRefreshGoods");
        // Saved after both the gold and the level have changed, so the two are stored together.
        InfoSave();
        if (UICharacterInfoPopupView* view = self.get()) {
          view->OnRefresh();
          view->PlayUpgrade();
        }
        Zindle::SoundHook::OnPlay(TableItemKeys::SND_SFX_UI_4);
        // Logged after the deduction and the level-up, so the balance is the gold left and the
        // level in the second event is the new one.
        LogManager::SendEvent(LogData::Create(TableItemKeys::Log_MONEY_Gold_Consume)
                                  .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_MONEY_TYPE, "GOLD"))
                                  .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_MONEY_CAT, "USE"))
                                  .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_RSN, "UNIT_UPGRADE"))
                                  .AddParametor(LogParameter<double>(TableItemKeys::LP_D_MONEY_CHANGE, cost))
                                  .AddParametor(LogParameter<double>(TableItemKeys::LP_D_MONEY_BALANCE, main->gold)));
        LogManager::SendEvent(LogData::Create(TableItemKeys::Log_RESOURCE_Upgrade_Unit)
                                  .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_RESOURCE_CAT, "GET"))
                                  .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_RESOURCE_TYPE, "UNIT"))
                                  .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_RESOURCE_NM, unit->key))
                                  .AddParametor(LogParameter<int32_t>(TableItemKeys::LP_I_RESOURCE_LV, unit->lv)));
      });
}

void UICharacterInfoPopupView::PlayUpgrade() {
  // A second upgrade during a jump drops the first routine; otherwise its pending walk would cut
  // the new jump short.
  platform::StopRoutine(jumpRoutine);
  jumpRoutine = platform::StartRoutine(this, InfoJump(platform::Ref<UIUnitElement>(unitElement.get())));
  // Start time 0 on layer 0 replays the effect from its beginning even if it is still running.
  if (platform::Animator* a = animator.get()) a->Play("Show", 0, 0);
}

void UICharacterInfoPopupState::Register() {
  ScreenRegistry::Instance()->RegisterPopup(ScreenRegistry::Screen::Lobby, "Popup.CharacterInfo",
                                            Zindle::StateType::Of<UICharacterInfoPopupState>());
}

void UICharacterInfoPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  auto* param = ParamOrCreate<UICharacterInfoPopupParam>();
  Model->OnEnter(param);
  UserData::UserUnit* record = Data::User::Unit();
  const UserData::UserUnitData* found = record ? record->FindUnitData(param->unitKey) : nullptr;
  // The lookup returns a const entry, but the upgrade has to change the saved unit itself, so the
  // const is cast away. An unknown key gives null, which the view and IsUpgraded both check.
  Model->unitData = const_cast<UserData::UserUnitData*>(found);
  Model->startLv = found ? found->lv : 0;
  Model->spentGold = 0;
}

void UICharacterInfoPopupState::OnExit() {
  // Runs before the base exit because it still needs the model. A popup closed without an upgrade
  // sends nothing.
  if (Model && Model->IsUpgraded()) {
    // Key, opening level and refund are copied into the callback, so the reply does not depend on
    // the popup or its model still existing.
    const std::string key = Model->unitData->key;
    const int32_t startLv = Model->startLv;
    const int32_t refund = Model->spentGold;
    NetworkManager::GameProxy()->REQ_UpgradeUnit(key, Model->unitData->lv,
                                                 [key, startLv, refund](const PacketParam::RESUpgradeUnit& reply) {
                                                   if (reply.result() == PacketResult::Success) return;
                                                   // Refused: the client's upgrades do not stand.
                                                   UserData::UserUnit* record = Data::User::Unit();
                                                   UserData::UserMain* main = Data::User::Main();
                                                   if (record == nullptr || main == nullptr) return;
                                                   // Example: opened at level 3 with two upgrades
                                                   // costing 100 and 120, the request carries level 5;
                                                   // a refusal sets level 3 again and returns 220 gold.
                                                   record->GetUnitData(key)->lv = startLv;
                                                   main->gold += refund;
                                                   InfoSave();
                                                   Zindle::UIStateManager::Send("OnRefreshGoods");
                                                   // Sent a second time because listeners already took
                                                   // the upgraded level from the message sent at
                                                   // closing and have to read the restored one.
                                                   Zindle::UIStateManager::Send("RES.UpgradeUnit");
                                                 });
    Zindle::UIStateManager::Send("RES.UpgradeUnit");
  }
  UIBasePopupState::OnExit();
}
