#pragma once
// The join popup: a room code typed or pasted, looked up in the friend room
// list of the current match kind and joined. Locked only while a join is
// under way: a join refused at once is asked again each second, ten times at
// most; once the room is joined the guest popup opens on top; a join that
// fails later unlocks with a toast. Closing unlocks first and cancels a
// pending retry. Opened by "Popup.MatchFriendAttend".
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
#include "platform/room/RoomCallbacks.h"
#include "platform/tasks/Timing.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"

class UIMatchFriendAttendPopupParam : public Zindle::UIBasePopupParam<UIMatchFriendAttendPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UIMatchFriendAttendPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  void Initialize() override;
  void OnExit() override;
};

class UIMatchFriendAttendPopupModel : public Zindle::UIBasePopupModel {};

class UIMatchFriendAttendPopupView : public Zindle::UIBasePopupView<UIMatchFriendAttendPopupModel>,
                                     public platform::room::RoomCallbacks {
 public:
  static constexpr int MAX_JOIN_RETRIES = 10;

  platform::Ref<platform::Canvas> canvas;
  platform::Ref<platform::InputField> inputField;

  void OnInputFieldSelect();
  void OnPasteCodeClick();
  void OnConfirmClick();
  // The friend room list has come: join the typed code when it is listed.
  void JoinRoom(const std::vector<platform::room::RoomInfo>& list);
  void OnCloseClick() override;

  bool IsJoining() const { return joining_; }

  void OnJoinedRoom() override;
  void OnJoinRoomFailed(int32_t code, const std::string& message) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Confirmed();
  void TryJoin();
  void EndJoin();
  void SetLock(bool locked);

  std::string code_;
  bool awaitingList_ = false;
  bool joining_ = false;
  int retries_ = 0;
  platform::TaskHandle retry_;
};
ZCLASS(UIMatchFriendAttendPopupView, Zindle::UIBasePopupView<>, FIELDS(canvas, inputField),
       METHODS(OnInputFieldSelect, OnPasteCodeClick, OnConfirmClick, OnCloseClick))

class UIMatchFriendAttendPopupState
    : public Zindle::UIBasePopupState<UIMatchFriendAttendPopupModel, UIMatchFriendAttendPopupView> {
 public:
  static constexpr const char* ROUTE = "Popup.MatchFriendAttend";

  void OnEnterModel() override;
  void OnActive() override;
  void OnInactive() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};
