#pragma once
// The character info popup: one unit's name, role, level and speed, upgraded
// for gold. Upgrades are charged and saved locally at once; the close sends
// one "UpgradeUnit" with the level reached (the backend charges the levels
// itself) and "RES.UpgradeUnit" at once. A refused upgrade puts the level
// back to the opening one and refunds the gold spent here, then saves.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "gamedata/records/UserUnit.h"
#include "platform/anim/Animator.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/tasks/EngineRoutines.h"
#include "platform/ui/Text.h"
#include "ui/widgets/UIUnitElement.h"

class UICharacterInfoPopupParam : public Zindle::UIBasePopupParam<UICharacterInfoPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UICharacterInfoPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  std::string unitKey;

  static UICharacterInfoPopupParam* Create(const std::string& unitKey);
  static UICharacterInfoPopupParam* Create() { return UIBasePopupParam::Create(); }
  void Initialize() override;
  void OnExit() override;
};

class UICharacterInfoPopupModel : public Zindle::UIBasePopupModel {
 public:
  UserData::UserUnitData* unitData = nullptr;  // the saved entry; not owned
  int32_t startLv = 0;
  int32_t spentGold = 0;  // charged locally since the opening

  bool IsUpgraded() const { return unitData != nullptr && startLv < unitData->lv; }
};

class UICharacterInfoPopupView : public Zindle::UIBasePopupView<UICharacterInfoPopupModel> {
 public:
  platform::Ref<UIUnitElement> unitElement;
  platform::Ref<platform::Text> textName;
  platform::Ref<platform::Text> textLevel;
  platform::Ref<platform::Text> textRole;
  platform::Ref<platform::Text> textStatName;
  platform::Ref<platform::Text> textStatValue;
  platform::Ref<platform::Text> textStatIncraseValue;
  platform::Ref<platform::Text> textUpgradePrice;
  platform::Ref<platform::GameObject> goUpgradeButton;
  platform::RoutineHandle jumpRoutine;
  platform::Ref<platform::Animator> animator;

  void OnEnter(const std::shared_ptr<UICharacterInfoPopupModel>& model) override;
  void OnExit() override;
  void OnRefresh() override;
  void OnUpgradeClick();

 private:
  void PlayUpgrade();
};
ZCLASS(UICharacterInfoPopupView, Zindle::UIBasePopupView<>,
       FIELDS(unitElement, textName, textLevel, textRole, textStatName, textStatValue, textStatIncraseValue,
              textUpgradePrice, goUpgradeButton, animator),
       METHODS(OnUpgradeClick))

class UICharacterInfoPopupState : public Zindle::UIBasePopupState<UICharacterInfoPopupModel, UICharacterInfoPopupView> {
 public:
  static void Register();

  void OnEnterModel() override;
  void OnExit() override;
};
