/*
 * Shows the joined room's players and keeps them current. Entry locks the popup and picks the
 * slots once; each room refresh event then redraws title and players from the room client's
 * current room, so no player data is stored here. The close button goes through the shared
 * close-and-leave path, which lifts the lock first.
 */
#include "ui/popups/friend/UIMatchFriendGuestPopup.h"

#include "framework/states/UIStateManager.h"
#include "gamedata/ui/UIManager.h"
#include "ui/popups/friend/FriendRoom.h"

void UIMatchFriendGuestPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UIMatchFriendGuestPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  Dispose(this);
}

void UIMatchFriendGuestPopupModel::OnEnter(Zindle::UIBasePopupParam<>* param) {
  UIBasePopupModel::OnEnter(param);
  if (BaseParam) BaseParam->isLockClose = true;
}

void UIMatchFriendGuestPopupView::OnEnter(const std::shared_ptr<UIMatchFriendGuestPopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  // Slots must exist before the refresh, which fills only this list. They are not rebuilt later,
  // so their number stays as it was on entry.
  elements = FriendRoom::BuildSlots(elementRow1, elementRow2);
  OnRefresh();
}

void UIMatchFriendGuestPopupView::OnRefresh() {
  if (platform::Text* title = textTitle.get()) title->SetText(FriendRoom::Title());
  FriendRoom::FillSlots(elements);
}

void UIMatchFriendGuestPopupView::OnCloseClick() { FriendRoom::CloseAndLeave(*this); }

void UIMatchFriendGuestPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UIMatchFriendGuestPopupParam>());
}

void UIMatchFriendGuestPopupState::OnEnter() {
  UIBasePopupState::OnEnter();
  // The callback state is added here too, in case it is not there yet.
  FriendRoom::AddCallbackState();
}

void UIMatchFriendGuestPopupState::OnEvent(Zindle::EventMessage& msg) {
  UIBasePopupState::OnEvent(msg);
  if (msg.Msg == FriendRoom::MASTER_LEFT_EVENT) {
    Zindle::UIStateManager::Send("ClosePopup");
  } else if (msg.Msg == FriendRoom::REFRESH_EVENT) {
    if (UIMatchFriendGuestPopupView* view = View.get()) view->OnRefresh();
  }
}
