#pragma once
// The host popup: a room under a fresh code, the code with a copy button,
// the players who joined and, for the master client, the start once a second
// player is in. Locked from entry; its close button unlocks, closes and
// leaves the room. A list request or a creation refused at once is made again
// a second later; a creation that fails later draws a new code, three times
// at most, then a toast and the popup closes. The start opens the room to 8
// and sends "rfrs" = true in a table of its own; every member's friend-room
// callbacks take it from there. Opened by "Popup.MatchFriendMaster".
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventMessage.h"
#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/room/RoomCallbacks.h"
#include "platform/ui/Text.h"
#include "ui/widgets/UIListElements.h"

class UIMatchFriendMasterPopupParam : public Zindle::UIBasePopupParam<UIMatchFriendMasterPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UIMatchFriendMasterPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  void Initialize() override;
  void OnExit() override;
};

class UIMatchFriendMasterPopupModel : public Zindle::UIBasePopupModel {
 public:
  std::string roomCode;  // empty until the client is in its room

  void OnEnter(Zindle::UIBasePopupParam<>* param) override;
};

class UIMatchFriendMasterPopupView : public Zindle::UIBasePopupView<UIMatchFriendMasterPopupModel>,
                                     public platform::room::RoomCallbacks {
 public:
  static constexpr int MAX_CREATE_RETRIES = 3;
  static constexpr int START_MAX_PLAYERS = 8;

  platform::Ref<platform::Text> textTitle;
  platform::Ref<platform::Text> textRoomCode;
  std::vector<platform::Ref<UIMatchPlayerElement>> elementRow1;
  std::vector<platform::Ref<UIMatchPlayerElement>> elementRow2;
  platform::Ref<platform::GameObject> goStartButton;
  platform::Ref<platform::GameObject> goStartDisableButton;
  std::vector<platform::Ref<UIMatchPlayerElement>> elements;

  void OnEnter(const std::shared_ptr<UIMatchFriendMasterPopupModel>& model) override;
  void OnRefresh() override;
  void OnCopyCodeClick();
  void OnConfirmClick();
  void OnCloseClick() override;
  void CloseAction() { UIBasePopupView::OnCloseClick(); }

  // Host entry: the room service, the friend-room callbacks, the list.
  void BeginHosting();
  // The list has come: a fresh code and the room.
  void CreateRoom(const std::vector<platform::room::RoomInfo>& list);

  void OnCreateRoomFailed(int32_t code, const std::string& message) override;
  void OnJoinedRoom() override { creating_ = false; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RequestList();

  bool awaitingList_ = false;
  bool creating_ = false;
  int createRetries_ = 0;
};
ZCLASS(UIMatchFriendMasterPopupView, Zindle::UIBasePopupView<>,
       FIELDS(textTitle, textRoomCode, elementRow1, elementRow2, goStartButton, goStartDisableButton),
       METHODS(OnCopyCodeClick, OnConfirmClick, OnCloseClick))

class UIMatchFriendMasterPopupState
    : public Zindle::UIBasePopupState<UIMatchFriendMasterPopupModel, UIMatchFriendMasterPopupView> {
 public:
  static constexpr const char* ROUTE = "Popup.MatchFriendMaster";

  void OnEnterModel() override;
  void OnEnter() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};
