#pragma once
// The quick match's room callbacks: the teams and the match players kept in
// step with the room, the match check on every room change, "Room.OnRefreshRoom"
// for the match-loading popup, and the developer start "rms" (test-mode builds
// only).
#include "flow/matchmaking/BaseRoomCallbacks.h"

class GlobalNetworkQuickCallbackView : public BaseRoomCallbacks {
 public:
  void OnEnter() override;

  void OnCreatedRoom() override;
  void OnCreateRoomFailed(int32_t code, const std::string& message) override;
  void OnJoinRandomFailed(int32_t code, const std::string& message) override;
  void OnJoinRoomFailed(int32_t code, const std::string& message) override;
  void OnJoinedRoom() override;
  void OnLeftRoom() override;
  void OnPlayerEnteredRoom(const platform::room::PlayerPtr& player) override;
  void OnPlayerLeftRoom(const platform::room::PlayerPtr& player) override;
  void OnPlayerPropertiesUpdate(const platform::room::PlayerPtr& target,
                                const platform::room::PropertyTable& changed) override;
  void OnRoomPropertiesUpdate(const platform::room::PropertyTable& changed) override;

 private:
  void OnRoomChanged();
  static void Synchronize();
  static void RemoveState();
};
ZCLASS(GlobalNetworkQuickCallbackView, BaseRoomCallbacks)

class GlobalNetworkQuickCallbackState : public RoomCallbackState {
 public:
  static constexpr const char* kViewName = "QuickCallback";

 protected:
  const char* ViewName() const override { return kViewName; }
  BaseRoomCallbacks* AddView(platform::GameObject* object) override {
    return object->AddComponent<GlobalNetworkQuickCallbackView>();
  }
};
