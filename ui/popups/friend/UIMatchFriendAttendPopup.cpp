/*
 * Takes a typed room code through lookup and join. Confirming waits for the room service, stores
 * the code and requests the list; the state hands the list event to the view, which joins if the
 * code is there. The result arrives through the room callbacks. Two flags keep the steps in order:
 * one accepts a list only after a request, the other accepts a join result only during this
 * popup's own join.
 */
#include "ui/popups/friend/UIMatchFriendAttendPopup.h"

#include "framework/events/IEventParamExtensions.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/ui/ToastParam.h"
#include "gamedata/ui/UIManager.h"
#include "platform/input/TouchScreenKeyboard.h"
#include "platform/room/RoomClient.h"
#include "ui/popups/friend/FriendRoom.h"
#include "ui/popups/friend/UIMatchFriendPopup.h"

void UIMatchFriendAttendPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UIMatchFriendAttendPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  Dispose(this);
}

// Paired with OnDisable, so join results reach this view only while it is enabled.
void UIMatchFriendAttendPopupView::OnEnable() { platform::room::RoomClient::Current().AddCallbackTarget(this); }

void UIMatchFriendAttendPopupView::OnDisable() { platform::room::RoomClient::Current().RemoveCallbackTarget(this); }

void UIMatchFriendAttendPopupView::OnInputFieldSelect() {
  if (platform::InputField* field = inputField.get()) field->Select();
}

void UIMatchFriendAttendPopupView::OnPasteCodeClick() {
  if (platform::InputField* field = inputField.get()) field->SetText(platform::Clipboard::text());
}

void UIMatchFriendAttendPopupView::OnConfirmClick() {
  // Blocks a second click during a join. A click while the list is still awaited passes and asks
  // for it again.
  if (joining_) return;
  FriendRoom::WaitForRoomService(this, [this] { Confirmed(); });
}

void UIMatchFriendAttendPopupView::Confirmed() {
  FriendRoom::AddCallbackState();
  // The code is read once the service is ready, so edits made during that wait count. Later edits
  // do not affect the lookup or the join.
  code_ = inputField ? inputField->text() : std::string();
  if (code_.empty()) {
    FriendRoom::Toast("LOC_Toast_5");
    return;
  }
  // Stays false when the request is refused at once; the popup is then unlocked and can be
  // confirmed again.
  awaitingList_ = FriendRoom::RequestList();
}

void UIMatchFriendAttendPopupView::JoinRoom(const std::vector<platform::room::RoomInfo>& list) {
  if (!awaitingList_) return;
  // One request accepts one list; later list updates are ignored.
  awaitingList_ = false;
  if (!FriendRoom::IsListed(list, code_)) {
    FriendRoom::Toast("LOC_Toast_6");
    return;
  }
  joining_ = true;
  retries_ = 0;
  SetLock(true);
  TryJoin();
}

void UIMatchFriendAttendPopupView::TryJoin() {
  // This call may be the delayed retry itself, so its handle is dropped first and EndJoin will not
  // kill the task that is running.
  retry_ = {};
  if (!joining_) return;
  if (platform::room::RoomClient::Current().JoinRoom(code_)) return;  // the outcome comes as a callback
  // The first try is not counted as a retry: with a limit of 10, the eleventh refused call gives
  // up, about ten seconds after the first.
  if (retries_ >= MAX_JOIN_RETRIES) {
    EndJoin();
    FriendRoom::Toast("LOC_Toast_20");
    return;
  }
  ++retries_;
  retry_ = platform::Timing::Current().CallDelayed(FriendRoom::RETRY_SECONDS, this, [this] { TryJoin(); });
}

// Also works with no join under way, which closing relies on.
void UIMatchFriendAttendPopupView::EndJoin() {
  joining_ = false;
  if (retry_) platform::Timing::Current().Kill(retry_);
  retry_ = {};
  SetLock(false);
}

void UIMatchFriendAttendPopupView::SetLock(bool locked) {
  if (Model && Model->BaseParam) Model->BaseParam->isLockClose = locked;
}

void UIMatchFriendAttendPopupView::OnJoinedRoom() {
  if (!joining_) return;
  EndJoin();
  Zindle::UIStateManager::Send("Popup.MatchFriendGuest");
}

void UIMatchFriendAttendPopupView::OnJoinRoomFailed(int32_t code, const std::string&) {
  if (!joining_) return;
  EndJoin();
  // A full room gets its own message; other failures read the same as a code that was not listed.
  FriendRoom::Toast(code == platform::room::ErrorCode::GameFull ? "LOC_Toast_4" : "LOC_Toast_6");
}

void UIMatchFriendAttendPopupView::OnCloseClick() {
  // Cleared so that a list arriving after the close cannot start a join.
  awaitingList_ = false;
  EndJoin();
  UIBasePopupView::OnCloseClick();
  // The client may already be in a room by now, so it is told to leave.
  if (platform::room::RoomClient::Current().InRoom()) Zindle::GlobalStateManager::Send("OnRoomDisconnected");
}

void UIMatchFriendAttendPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UIMatchFriendAttendPopupParam>());
}

void UIMatchFriendAttendPopupState::OnActive() {
  UIBasePopupState::OnActive();
  if (View) SetPopupCanvas(View->canvas, true);
}

void UIMatchFriendAttendPopupState::OnInactive() {
  UIBasePopupState::OnInactive();
  if (View) SetPopupCanvas(View->canvas, false);
}

void UIMatchFriendAttendPopupState::OnEvent(Zindle::EventMessage& msg) {
  UIBasePopupState::OnEvent(msg);
  std::vector<platform::room::RoomInfo> list;
  // A list event whose payload is not a room list is ignored.
  if (msg.Msg == FriendRoom::LIST_EVENT && Zindle::TryCast(msg.InParams, list))
    if (UIMatchFriendAttendPopupView* view = View.get()) view->JoinRoom(list);
}
