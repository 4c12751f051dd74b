/*
 * Fills the pause popup's parameters and gives them up on exit, and turns a click on the lobby
 * button into a single event.
 */
#include "ui/popups/UIDungeonPausePopup.h"

#include "framework/events/EventName.h"
#include "framework/states/EventStateManager.h"
#include "gamedata/ui/UIManager.h"

void UIDungeonPausePopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  UIManager* ui = UIManager::Instance();
  popupRoot = ui ? ui->UICanvasRoot() : nullptr;
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UIDungeonPausePopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  // Dispose comes last, so the base exit still runs on a live param.
  Dispose(this);
}

void UIDungeonPausePopupView::OnLobbyClick() { Zindle::EventStateManager::Send(Zindle::EventName::OnDungeonLeave); }

void UIDungeonPausePopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UIDungeonPausePopupParam>());
}
