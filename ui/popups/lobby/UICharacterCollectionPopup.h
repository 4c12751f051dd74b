#pragma once
// The character collection popup: a swipe carousel of every unit of the unit
// table (cards from "UIPool", built once per popup) with the selected saved
// unit's upgrade or info button; the info popup opens on top of it. While it
// is open the lobby's currency bar is drawn above it.
#include <memory>
#include <string>
#include <vector>

#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ScrollSnap.h"
#include "ui/widgets/UIUnitElement.h"

class UICharacterCollectionPopupParam : public Zindle::UIBasePopupParam<UICharacterCollectionPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UICharacterCollectionPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  void Initialize() override;
  void OnExit() override;
};

class UICharacterCollectionPopupModel : public Zindle::UIBasePopupModel {
 public:
  std::string selectUnitKey;

  void SetSelectUnit(const std::string& key) { selectUnitKey = key; }
};

class UICharacterCollectionPopupView : public Zindle::UIBasePopupView<UICharacterCollectionPopupModel> {
 public:
  static constexpr const char* ElemName = "UIUnitCollectionElement";

  platform::Ref<platform::ScrollSnap> scrollSnap;
  platform::Ref<platform::Transform> offsetElemContents;
  std::vector<platform::Ref<UIUnitCollectionElement>> elements;  // built at run time
  platform::Ref<platform::GameObject> goUpgradeButton;
  platform::Ref<platform::GameObject> goInfoButton;

  void OnEnter(const std::shared_ptr<UICharacterCollectionPopupModel>& model) override;
  void OnExit() override;
  void OnRefresh() override;
  void OnInfoClick();
  void OnScrollTab(int index);
  // Every card shown again walking, or hidden (a popup above it).
  void ShowElements(bool shown);
  void RefreshElements();

 private:
  platform::UIEvent<int>::ListenerId panelListener_ = 0;
};
ZCLASS(UICharacterCollectionPopupView, Zindle::UIBasePopupView<>,
       FIELDS(scrollSnap, offsetElemContents, goUpgradeButton, goInfoButton), METHODS(OnInfoClick))

class UICharacterCollectionPopupState
    : public Zindle::UIBasePopupState<UICharacterCollectionPopupModel, UICharacterCollectionPopupView> {
 public:
  static void Register();

  void OnEnterModel() override;
  void OnEnter() override;
  void OnExit() override;
  void OnActive() override;
  void OnInactive() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};
