#pragma once
// The friend popup: two ways to play with friends, hosting a room under a
// fresh code or joining one by its code. It stays below the host and join
// popups, its canvas off while covered. Opened by "Popup.MatchFriend".
#include <memory>

#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Canvas.h"

class UIMatchFriendPopupParam : public Zindle::UIBasePopupParam<UIMatchFriendPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UIMatchFriendPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  void Initialize() override;
  void OnExit() override;
};

class UIMatchFriendPopupModel : public Zindle::UIBasePopupModel {};

class UIMatchFriendPopupView : public Zindle::UIBasePopupView<UIMatchFriendPopupModel> {
 public:
  platform::Ref<platform::Canvas> canvas;

  void OnCreateRoomClick();
  void OnAttendClick();
};
ZCLASS(UIMatchFriendPopupView, Zindle::UIBasePopupView<>, FIELDS(canvas), METHODS(OnCreateRoomClick, OnAttendClick))

class UIMatchFriendPopupState : public Zindle::UIBasePopupState<UIMatchFriendPopupModel, UIMatchFriendPopupView> {
 public:
  static constexpr const char* ROUTE = "Popup.MatchFriend";

  void OnEnterModel() override;
  void OnActive() override;
  void OnInactive() override;
};

// The canvas of a popup view on or off, when it has one.
void SetPopupCanvas(const platform::Ref<platform::Canvas>& canvas, bool on);
