#pragma once
// BaseRoomCallbacks: the common side of the lobby's room-callback views (quick,
// AI-filled, friend): the match, stop and force conditions, the match check
// every member runs on each room event, the forced start, the scene choice and
// the room disconnect. RoomCallbackState owns one view on an object under the
// UI root manager's persistent object.
#include <cstdint>
#include <string>

#include "framework/states/BaseSubState.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/room/RoomCallbacks.h"
#include "platform/tasks/Timing.h"

namespace platform::room {
class Room;
class Player;
}  // namespace platform::room

class BaseRoomCallbacks : public platform::room::RoomCallbacksBehaviour {
 public:
  // Seconds after "rcd" past which a room under the match condition starts.
  static constexpr double kForceStartSeconds = 10.0;
  static constexpr float kTeamRetrySeconds = 0.5f;

  // Subscribes to the client's state; a drop to Disconnecting or Disconnected
  // reports "OnNetworkDisconnect" (and clears the popups, ClearsPopups()).
  virtual void OnEnter();
  virtual void OnExit();

  void OnCheckMatching();
  bool IsMatchCondition() const;
  bool IsStopCountDownCondition() const;
  bool IsPersonalMatchCondition() const;
  bool IsTeamMatchCondition() const;
  bool IsPersonalCountDownStopCondition() const;
  bool IsTeamCountDownStopCondition() const;
  // Closes and hides the room and sends "OnMatchToGameStart" with the scene
  // name (the given one, else "rsn", else "PvPScene_1") once per view.
  void OnForceMatching(const std::string& forceSceneName);
  void SetSceneName();
  // Team removed, the room left inactive, "OnPreOfflineMode" two frames later.
  void OnRoomDisconnected();
  bool IsStopCountDown() const;
  bool IsForced() const { return forced_; }

  // Team assignment of a joining player (quick and AI-filled rooms).
  void SetTeam(platform::room::Player* player);
  void SetTeam(platform::room::Player* player, int playerCount);

  static platform::room::Room* CurrentRoom();
  static bool IsTeamRoom();
  static bool IsMatchCountDownRunning();

 protected:
  virtual bool ClearsPopups() const { return true; }

 private:
  void ScheduleTimeUpCheck();

  uint64_t stateListener_ = 0;
  bool forced_ = false;
  platform::TaskHandle teamRetry_;
  platform::TaskHandle timeUpCheck_;
  double timeUpFor_ = 0;  // the "rcd" the pending check belongs to
};
ZCLASS(BaseRoomCallbacks, platform::Component)

// The life of a lobby callback state: entry makes the view object under the UI
// root manager's persistent object and runs the view's entry; exit runs its
// exit and destroys the object at once; "OnRoomDisconnected" disconnects the
// view and removes the state at once.
class RoomCallbackState : public Zindle::BaseSubState {
 public:
  platform::Ref<BaseRoomCallbacks> View;

  void OnEnter() override;
  void OnExit() override;
  void OnEvent(Zindle::EventMessage& msg) override;

 protected:
  virtual const char* ViewName() const = 0;
  virtual BaseRoomCallbacks* AddView(platform::GameObject* object) = 0;
  // The quick and AI-filled states also drop the match count-down.
  virtual bool RemovesMatchCountDown() const { return true; }
};
