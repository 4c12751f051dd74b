/*
 * Declares the four parts of a popup that shows a title: the param names the prefab, the state
 * ties model and view together, and the model adds no data of its own.
 */
#pragma once
// The town's "building complete" notice: the plain popup pattern, routed on
// the lobby by "Popup.TownBuildComplete" (nothing sends it yet).
#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Text.h"

class UITownBuildCompletePopupParam : public Zindle::UIBasePopupParam<UITownBuildCompletePopupParam> {
 public:
  // Joined to the state only through the param's Initialize(), which copies both constants into
  // the base fields.
  static constexpr const char* POPUP_NAME = "UITownBuildCompletePopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  void Initialize() override;
  void OnExit() override;
};

class UITownBuildCompletePopupModel : public Zindle::UIBasePopupModel {};

class UITownBuildCompletePopupView : public Zindle::UIBasePopupView<UITownBuildCompletePopupModel> {
 public:
  platform::Ref<platform::Text> textTitle;
};
// The field is listed by its member name, so renaming textTitle means changing this list as well.
ZCLASS(UITownBuildCompletePopupView, Zindle::UIBasePopupView<>, FIELDS(textTitle))

class UITownBuildCompletePopupState
    : public Zindle::UIBasePopupState<UITownBuildCompletePopupModel, UITownBuildCompletePopupView> {
 public:
  // The "Popup.TownBuildComplete" route exists only after this has run.
  static void Register();

  void OnEnterModel() override;
};
