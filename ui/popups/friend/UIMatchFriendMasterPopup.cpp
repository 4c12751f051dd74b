/*
 * Hosts a friend room: it waits for the service, gets the room list, draws a free code and creates
 * a room under that name. Refusals and failed creations lead back to requesting a new list, so
 * each attempt draws against fresh names. The model's room code stays empty until the client is in
 * a room, and the view shows no players and no usable start button until then. Flags for the
 * awaited list and the running creation make late answers harmless.
 */
#include "ui/popups/friend/UIMatchFriendMasterPopup.h"

#include "framework/events/IEventParamExtensions.h"
#include "gamedata/room/RoomFilter.h"
#include "gamedata/room/RoomLobby.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/ui/UIManager.h"
#include "platform/input/TouchScreenKeyboard.h"
#include "platform/room/Room.h"
#include "platform/room/RoomClient.h"
#include "platform/tasks/Timing.h"
#include "ui/popups/friend/FriendRoom.h"

void UIMatchFriendMasterPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UIMatchFriendMasterPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  Dispose(this);
}

void UIMatchFriendMasterPopupModel::OnEnter(Zindle::UIBasePopupParam<>* param) {
  UIBasePopupModel::OnEnter(param);
  // An empty code marks that there is no room yet, so one from an earlier entry must not remain.
  roomCode.clear();
  if (BaseParam) BaseParam->isLockClose = true;
}

// Paired with OnDisable; a failed creation is reported to this view only while it is registered.
void UIMatchFriendMasterPopupView::OnEnable() { platform::room::RoomClient::Current().AddCallbackTarget(this); }

void UIMatchFriendMasterPopupView::OnDisable() { platform::room::RoomClient::Current().RemoveCallbackTarget(this); }

void UIMatchFriendMasterPopupView::OnEnter(const std::shared_ptr<UIMatchFriendMasterPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  elements = FriendRoom::BuildSlots(elementRow1, elementRow2);
  OnRefresh();
}

void UIMatchFriendMasterPopupView::OnRefresh() {
  const std::string code = Model ? Model->roomCode : std::string();
  if (platform::Text* title = textTitle.get()) title->SetText(FriendRoom::Title());
  if (platform::Text* text = textRoomCode.get()) text->SetText(code);
  // Everything is first put into the waiting state, so the early return below leaves empty slots
  // and a disabled start button.
  for (const auto& slot : elements)
    if (UIMatchPlayerElement* e = slot.get()) e->SetConnect(false);
  if (platform::GameObject* go = goStartButton.get()) go->SetActive(false);
  if (platform::GameObject* go = goStartDisableButton.get()) go->SetActive(true);
  if (code.empty()) return;
  auto& client = platform::room::RoomClient::Current();
  platform::room::Room* room = client.CurrentRoom();
  const auto& local = client.LocalPlayer();
  // Only the current host can get the active start button; after losing that role the disabled one
  // stays.
  if (room && local && local->IsMasterClient()) {
    const int players = room->PlayerCount();
    // The two conditions are opposites, so exactly one button shows: one player gives the disabled
    // button, two or more the active one.
    if (platform::GameObject* go = goStartButton.get()) go->SetActive(players > 1);
    if (platform::GameObject* go = goStartDisableButton.get()) go->SetActive(players < 2);
  }
  FriendRoom::FillSlots(elements);
}

void UIMatchFriendMasterPopupView::OnCopyCodeClick() {
  platform::Clipboard::SetText(textRoomCode ? textRoomCode->text() : std::string());
  FriendRoom::Toast("LOC_Toast_3");
}

void UIMatchFriendMasterPopupView::OnConfirmClick() {
  platform::room::Room* room = platform::room::RoomClient::Current().CurrentRoom();
  // Without a room there is nothing to start, so the click does nothing.
  if (!room) return;
  room->SetIsVisible(true);
  room->SetIsOpen(true);
  room->SetMaxPlayers(START_MAX_PLAYERS);
  // A table of its own: nothing else the host cached is sent again with it.
  room->SetCustomProperties({{RoomProperty::Room::FriendRoomStart, platform::room::Value(true)}});
}

void UIMatchFriendMasterPopupView::OnCloseClick() {
  // With both flags cleared, a list or failure that arrives late is ignored.
  awaitingList_ = false;
  creating_ = false;
  // Drops the service wait and any delayed list request, which would otherwise go on to create a
  // room after the close.
  platform::Timing::Current().KillBoundTo(this);
  FriendRoom::CloseAndLeave(*this);
}

void UIMatchFriendMasterPopupView::BeginHosting() {
  FriendRoom::WaitForRoomService(this, [this] {
    FriendRoom::AddCallbackState();
    // Handed the host role in the friends' room: host that room; a new one
    // could never be made from inside it.
    if (platform::room::Room* room = platform::room::RoomClient::Current().CurrentRoom()) {
      // The room's name is its code, so it can be shared as it is.
      if (Model) Model->roomCode = room->name();
      OnRefresh();
      return;
    }
    RequestList();
  });
}

void UIMatchFriendMasterPopupView::RequestList() {
  // A refused request is repeated each second with no limit, until one is accepted or closing
  // kills the timer.
  awaitingList_ = FriendRoom::RequestList();
  if (!awaitingList_)
    platform::Timing::Current().CallDelayed(FriendRoom::RETRY_SECONDS, this, [this] { RequestList(); });
}

void UIMatchFriendMasterPopupView::CreateRoom(const std::vector<platform::room::RoomInfo>& list) {
  if (!awaitingList_) return;
  // Room lists can arrive more than once; clearing the flag here stops a second one from creating
  // another room.
  awaitingList_ = false;
  const std::string code = FriendRoom::DrawCode(list);
  platform::room::RoomOptions options;
  options.maxPlayers = FriendRoom::MaxPlayers();
  options.isVisible = true;
  options.isOpen = true;
  options.cleanupCacheOnLeave = false;
  options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(RoomFilter::GetC0Code())},
                                  {RoomFilter::C1, platform::room::Value(RoomFilter::C1Friend)}};
  // The lobby filter can only match properties published to the lobby. Without this line, guests
  // could not find the room by its code.
  options.customRoomPropertiesForLobby = {RoomFilter::C0, RoomFilter::C1};
  creating_ = platform::room::RoomClient::Current().CreateRoom(code, options, RoomLobby::Lobby());
  // Refused at once, so no callback will follow. The retry starts from a new list and thus a new
  // code, and does not count towards the creation limit.
  if (!creating_) platform::Timing::Current().CallDelayed(FriendRoom::RETRY_SECONDS, this, [this] { RequestList(); });
}

void UIMatchFriendMasterPopupView::OnCreateRoomFailed(int32_t, const std::string&) {
  // Ignores failures that arrive when no creation of this popup is pending.
  if (!creating_) return;
  creating_ = false;
  // Only failures reported by callback are counted. The next attempt follows at once, without the
  // one-second delay.
  if (createRetries_ < MAX_CREATE_RETRIES) {
    ++createRetries_;
    RequestList();
    return;
  }
  FriendRoom::Toast("LOC_Toast_21");
  // The lock set on entry has to go before the close. CloseAction is used alone because no room
  // was created that would have to be left.
  if (Model && Model->BaseParam) Model->BaseParam->isLockClose = false;
  CloseAction();
}

void UIMatchFriendMasterPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UIMatchFriendMasterPopupParam>());
}

void UIMatchFriendMasterPopupState::OnEnter() {
  UIBasePopupState::OnEnter();
  if (UIMatchFriendMasterPopupView* view = View.get()) view->BeginHosting();
}

void UIMatchFriendMasterPopupState::OnEvent(Zindle::EventMessage& msg) {
  UIBasePopupState::OnEvent(msg);
  UIMatchFriendMasterPopupView* view = View.get();
  if (!view) return;
  std::vector<platform::room::RoomInfo> list;
  if (msg.Msg == FriendRoom::LIST_EVENT && Zindle::TryCast(msg.InParams, list)) {
    view->CreateRoom(list);
  } else if (msg.Msg == FriendRoom::REFRESH_EVENT) {
    if (platform::room::Room* room = platform::room::RoomClient::Current().CurrentRoom()) {
      // The code is taken from the room itself once the client is in it, not when creation is
      // requested. It is set before the refresh, which would otherwise stop at the empty code.
      // Without a room, the last code stays.
      Model->roomCode = room->name();
    }
    view->OnRefresh();
  }
}
