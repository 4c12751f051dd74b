#pragma once
// The global manager's main states: which part of the game the room traffic
// belongs to. Title (boot, title, tutorial), lobby (matchmaking rooms) and
// race. Each routes "Popup.NetworkConnect" to the one global popup; in the
// lobby and the race a lost connection opens it locked, its button leading
// back to the title. The lobby's exit drops the matchmaking callback states,
// the race's entry adds the race's own and its exit drops it.
#include "framework/states/BaseMainState.h"

class BaseGlobalState : public Zindle::BaseMainState {
 public:
  // After the base's popup handling: "Popup.NetworkConnect" opens the
  // network-lost popup as a single popup with the event's parameter.
  void OnEvent(Zindle::EventMessage& msg) override;

 protected:
  // "OnNetworkDisconnect" as a locked network-lost popup whose close sends
  // the game event "OnTitleScene".
  static void OpenNetworkLost();
};

class GlobalTitleState : public BaseGlobalState {};

class GlobalLobbyState : public BaseGlobalState {
 public:
  void OnExit() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};

class GlobalPvPState : public BaseGlobalState {
 public:
  void OnEnter() override;
  void OnExit() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};
