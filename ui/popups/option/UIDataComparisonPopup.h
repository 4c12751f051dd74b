#pragma once
// The data comparison popup: this device's progress and the progress stored
// for another account, side by side. Choosing a card closes the popup, then
// runs that card's choice once: confirm keeps the other account's data,
// cancel keeps this device's. Opened by "Popup.DataComparison".
#include <functional>
#include <memory>

#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "framework/singletons/ZindleBehaviour.h"
#include "gamedata/records/UserMain.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class UIDataComparisonPopupParam : public Zindle::UIBasePopupParam<UIDataComparisonPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UIDataComparisonPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  UserData::UserMain main;  // the other account's record

  using UIBasePopupParam::Create;
  static UIDataComparisonPopupParam* Create(const UserData::UserMain& main);

  void Initialize() override;
  // Drops the choices too: they may hold a platform identity.
  void OnExit() override;
};

class UIDataComparisonPopupModel : public Zindle::UIBasePopupModel {
 public:
  UIDataComparisonPopupParam* Param() const;
};

// One progress card: level, experience bar and text, gold and trophies.
class UIDataComparisonElement : public Zindle::ZindleBehaviour {
 public:
  platform::Ref<platform::Text> textTitle;
  platform::Ref<platform::Text> textLevel;
  platform::Ref<platform::Text> textExp;
  platform::Ref<platform::Slider> sliderExp;
  platform::Ref<platform::Text> textGold;
  platform::Ref<platform::Text> textTrophy;
  std::function<void()> callback;

  // The bar reads 0 when the next level needs no experience.
  void SetData(const UserData::UserMain& main);
  void SetTitle(const std::string& title);
  void SetClickEvent(std::function<void()> action) { callback = std::move(action); }
  void OnClick();

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIDataComparisonElement, Zindle::ZindleBehaviour,
       FIELDS(textTitle, textLevel, textExp, sliderExp, textGold, textTrophy), METHODS(OnClick))

class UIDataComparisonPopupView : public Zindle::UIBasePopupView<UIDataComparisonPopupModel> {
 public:
  platform::Ref<UIDataComparisonElement> elemLocal;
  platform::Ref<UIDataComparisonElement> elemServer;

  void OnEnter(const std::shared_ptr<UIDataComparisonPopupModel>& model) override;
  void OnRefresh() override;
  // Each closes the popup first, then runs its own choice once.
  void OnLocalDataClick();
  void OnServerDataClick();
};
ZCLASS(UIDataComparisonPopupView, Zindle::UIBasePopupView<>, FIELDS(elemLocal, elemServer),
       METHODS(OnLocalDataClick, OnServerDataClick))

class UIDataComparisonPopupState
    : public Zindle::UIBasePopupState<UIDataComparisonPopupModel, UIDataComparisonPopupView> {
 public:
  static constexpr const char* ROUTE = "Popup.DataComparison";
  void OnEnterModel() override;
};
