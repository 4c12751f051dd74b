#pragma once
// The lobby's UI layer: the lobby UI root's view, entered with the screen,
// which adds the main screen at once and removes it on exit. The view's
// switches are for the scene's editor only; its developer test actions act
// only in a test build, with the values of LobbyTestSettings, and ignore the
// backend's answers (the platform login goes back to the lobby either way).
#include <memory>

#include "framework/states/BaseUISubState.h"
#include "framework/states/IModel.h"
#include "framework/states/IUIBaseView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Canvas.h"
#include "ui/lobby/UILobbyMainState.h"

class UILobbyModel : public Zindle::UIModel {};

class UILobbyView : public Zindle::IUIBaseView<UILobbyModel> {
 public:
  platform::Ref<platform::Canvas> canvas;
  platform::Ref<UILobbyMainView> lobbyMain;
  bool buttonField = false;
  bool buttonFielda = false;
  bool buttonFieldb = false;
  bool buttonFieldC = false;
  bool buttonFieldD = false;
  bool rand = false;

  void OnRand() {}
  void OnRefresh() {}
  void RefreshTab() {}

  // Developer test actions.
  void OnLinkApple();       // links the placeholder game-center id
  void OnGetApple();        // asks for the player id of that id
  void OnUpdateNickName();  // the backend's display name emptied
  void OnLogin();           // the Apple platform login with the placeholder token, then "OnLobbyScene"
  void OnLink();            // the Google link with the developer's server auth code, not forced

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UILobbyView, Zindle::IUIBaseView<UILobbyModel>,
       FIELDS(canvas, lobbyMain, buttonField, buttonFielda, buttonFieldb, buttonFieldC, buttonFieldD, rand),
       METHODS(OnRand, OnRefresh, RefreshTab, OnLinkApple, OnGetApple, OnUpdateNickName, OnLogin, OnLink))

class UILobbyState : public Zindle::BaseUISubState<UILobbyModel, UILobbyView> {
 public:
  // The lobby screen's sub-states, the tutorial overlay first, on this
  // world's screen registry.
  static void Register();

  // The model is never made: the view is entered without one.
  void OnEnterModel() override {}
  void OnEnter() override;
  void OnExit() override;
  UILobbyView* GetView() override;
};
