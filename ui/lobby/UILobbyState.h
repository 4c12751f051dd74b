#pragma once
// The lobby's UI layer: the lobby UI root's view, entered with the screen,
// which adds the main screen at once and removes it on exit. The view's
// switches are for the scene's editor only.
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

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UILobbyView, Zindle::IUIBaseView<UILobbyModel>,
       FIELDS(canvas, lobbyMain, buttonField, buttonFielda, buttonFieldb, buttonFieldC, buttonFieldD, rand),
       METHODS(OnRand, OnRefresh, RefreshTab))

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
