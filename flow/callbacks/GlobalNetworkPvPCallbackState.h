#pragma once
// The race's room callbacks. The global sub-state owns a view object
// ("PvPCallback", under the UI root manager when there is one) whose
// component hears the room service: a departing player's racer is switched
// off with "R15" until the first finisher, the race is won by leave ("rla")
// when every opponent has gone, the first "rgecd" adds the end count-down on
// every client, the end and the leave are passed to the local racer, and
// after the application resumes missed room changes are replayed.
#include <cstdint>

#include "framework/states/BaseSubState.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/room/RoomCallbacks.h"
#include "platform/tasks/Timing.h"

class GlobalNetworkPvPCallbackView : public platform::room::RoomCallbacksBehaviour {
 public:
  static constexpr float kResumeDelay = 0.1f;

  void OnEnter();
  void OnExit();

  void OnLeftRoom() override;
  void OnPlayerLeftRoom(const platform::room::PlayerPtr& player) override;
  void OnRoomPropertiesUpdate(const platform::room::PropertyTable& changed) override;
  void OnApplicationPause(bool paused) override;

  // The end count-down when it is not current yet.
  static void AddEndCountDown();

 private:
  void OnResume();

  uint64_t stateListener_ = 0;
  platform::TaskHandle resume_;
};
ZCLASS(GlobalNetworkPvPCallbackView, platform::Component)

class GlobalNetworkPvPCallbackState : public Zindle::BaseSubState {
 public:
  static constexpr const char* kViewName = "PvPCallback";

  platform::Ref<GlobalNetworkPvPCallbackView> View;

  void OnEnter() override;
  void OnExit() override;
};
