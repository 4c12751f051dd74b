#pragma once
// The match popup between the lobby's Personal or Team button and a room:
// it publishes the player's level and country to the room service and offers
// the quick match (PvP, or an AI-filled race when AI play is allowed and too
// few players are online) or a friend match. Its canvas goes off while
// another popup covers it.
#include <memory>

#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

class UIMatchPopupParam : public Zindle::UIBasePopupParam<UIMatchPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UIMatchPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  void Initialize() override;
  void OnExit() override;
};

class UIMatchPopupModel : public Zindle::UIBasePopupModel {};

class UIMatchPopupView : public Zindle::UIBasePopupView<UIMatchPopupModel> {
 public:
  platform::Ref<platform::Canvas> canvas;
  platform::Ref<platform::Text> textTitle;
  platform::Ref<platform::Text> textDesc;

  void OnEnter(const std::shared_ptr<UIMatchPopupModel>& model) override;
  void OnRefresh() override;
  // PvP "OnQuickMatch", or PvE "OnQuickAIMatch" when AI play is on and fewer
  // players are online than "DV_AI_PLAY_LOBBY_USER_COUNT".
  void OnQuickMatchClick();
  void OnFriendMatchClick();
};
ZCLASS(UIMatchPopupView, Zindle::UIBasePopupView<>, FIELDS(canvas, textTitle, textDesc),
       METHODS(OnQuickMatchClick, OnFriendMatchClick))

class UIMatchPopupState : public Zindle::UIBasePopupState<UIMatchPopupModel, UIMatchPopupView> {
 public:
  void OnEnterModel() override;
  // The base entry, then the local room player's "lv" and "contry".
  void OnEnter() override;
  void OnActive() override;
  void OnInactive() override;
};
