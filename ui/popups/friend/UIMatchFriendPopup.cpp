/*
 * Sets up the friend popup's parameter, turns its two buttons into route messages for the host and
 * join popups, and switches the view's canvas as the state becomes active or inactive.
 */
#include "ui/popups/friend/UIMatchFriendPopup.h"

#include "framework/states/UIStateManager.h"
#include "gamedata/ui/UIManager.h"

// A reference without a canvas is skipped, so both state hooks may pass the view's field
// unchecked. Only the canvas is switched; the view's game object stays as it is.
void SetPopupCanvas(const platform::Ref<platform::Canvas>& canvas, bool on) {
  if (platform::Canvas* c = canvas.get()) c->SetEnabled(on);
}

void UIMatchFriendPopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UIMatchFriendPopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  Dispose(this);
}

void UIMatchFriendPopupView::OnCreateRoomClick() { Zindle::UIStateManager::Send("Popup.MatchFriendMaster"); }

void UIMatchFriendPopupView::OnAttendClick() { Zindle::UIStateManager::Send("Popup.MatchFriendAttend"); }

void UIMatchFriendPopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UIMatchFriendPopupParam>());
}

void UIMatchFriendPopupState::OnActive() {
  UIBasePopupState::OnActive();
  if (View) SetPopupCanvas(View->canvas, true);
}

void UIMatchFriendPopupState::OnInactive() {
  UIBasePopupState::OnInactive();
  if (View) SetPopupCanvas(View->canvas, false);
}
