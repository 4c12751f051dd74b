#pragma once
// The race's pause popup, under the canvas root: its lobby button sends
// "OnDungeonLeave" to the game and UI managers, which leave the room and go
// back to the lobby; closing it is the base close action.
#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/core/Class.h"

class UIDungeonPausePopupParam : public Zindle::UIBasePopupParam<UIDungeonPausePopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UIDungeonPausePopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  // Base clear, the canvas root, name and path.
  void Initialize() override;
  void OnExit() override;
};

class UIDungeonPausePopupModel : public Zindle::UIBasePopupModel {};

class UIDungeonPausePopupView : public Zindle::UIBasePopupView<UIDungeonPausePopupModel> {
 public:
  void OnLobbyClick();
};
ZCLASS(UIDungeonPausePopupView, Zindle::UIBasePopupView<>, METHODS(OnLobbyClick))

class UIDungeonPausePopupState : public Zindle::UIBasePopupState<UIDungeonPausePopupModel, UIDungeonPausePopupView> {
 public:
  void OnEnterModel() override;
};
