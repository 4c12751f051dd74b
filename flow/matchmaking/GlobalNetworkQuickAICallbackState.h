#pragma once
// The AI-filled match: a hidden room of one whose view fills the race record's
// match players with bots at random intervals (actor numbers from 101), runs
// the match count-down as a real room would, and starts the race 0.5 s after
// the match is full. Bots live only in this client's race record.
#include "flow/matchmaking/BaseRoomCallbacks.h"
#include "platform/tasks/Routine.h"

class GlobalNetworkQuickAICallbackView : public BaseRoomCallbacks {
 public:
  static constexpr int kFirstBotActor = 101;
  static constexpr float kStartDelay = 0.5f;

  void OnEnter() override;
  void OnExit() override;

  void OnCreatedRoom() override;
  void OnCreateRoomFailed(int32_t code, const std::string& message) override;
  void OnJoinRandomFailed(int32_t code, const std::string& message) override;
  void OnJoinRoomFailed(int32_t code, const std::string& message) override;
  void OnJoinedRoom() override;
  void OnLeftRoom() override;

  // Over the match players, "lv" parsed from its text (1 when absent or not a
  // number); 0 without players.
  static int GetPlayerAverageLevel();
  // A table nickname or a guest one, not yet taken by a match player.
  static std::string GetRandomNickName();
  void OnPlayerProcess() {}

 private:
  platform::Routine BotRoutine();
  void AddBot(int actorNumber);
  static void RemoveState();

  platform::TaskHandle botRoutine_;
};
ZCLASS(GlobalNetworkQuickAICallbackView, BaseRoomCallbacks)

class GlobalNetworkQuickAICallbackState : public RoomCallbackState {
 public:
  static constexpr const char* kViewName = "QuickAICallback";

 protected:
  const char* ViewName() const override { return kViewName; }
  BaseRoomCallbacks* AddView(platform::GameObject* object) override {
    return object->AddComponent<GlobalNetworkQuickAICallbackView>();
  }
};
