#pragma once
// Helpers of the flow tests: a UI sub-state journalling what the screens hear
// (with an int parameter when there is one), and a world in an offline room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameHarness.h"
#include "TestWorld.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/room/RoomFilter.h"
#include "platform/room/RoomClient.h"

namespace flowtest {

// "OnStartCountDown 5", "OnStartCountDownOut", ... in the order heard, per world.
class Journal : public Zindle::BaseUISubState<> {
 public:
  std::vector<std::string> heard;
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    int n = 0;
    heard.push_back(Zindle::TryCast(msg.InParams, n) ? msg.Msg + " " + std::to_string(n) : msg.Msg);
  }
  // The entries starting with `prefix`.
  std::vector<std::string> Of(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& h : heard)
      if (h.rfind(prefix, 0) == 0) out.push_back(h);
    return out;
  }
  static Journal* Add() { return Zindle::UIStateManager::Instance()->AddSubStateImmediately<Journal>().get(); }
};

// One world in an offline room, a minute of network time gone (a start time
// is a positive network time).
class OfflineRoomWorld {
 public:
  explicit OfflineRoomWorld(bool inRoom = true) {
    platform::room::RoomClient& client = platform::room::RoomClient::Current();
    client.SetInstantiateFunction(harness::InstantiateFromResources);
    if (inRoom) {
      EXPECT_TRUE(client.SetOfflineMode(true));
      platform::room::RoomOptions options;
      options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(RoomFilter::C0Personal))}};
      EXPECT_TRUE(client.CreateRoom("FlowTest", options));
    }
    w->Step(60.0);
    w->Step(0.1);
    if (inRoom) {
      EXPECT_NE(client.CurrentRoom(), nullptr);
    }
  }
  platform::World& world() { return w.world(); }
  platform::World* operator->() { return &w.world(); }
  platform::room::Room* room() { return platform::room::RoomClient::Current().CurrentRoom(); }
  double Now() { return platform::room::RoomClient::Current().Time(); }
  // Steps `seconds` in frames of `frame`.
  void Run(double seconds, double frame = 0.1) {
    for (double t = 0; t < seconds - 1e-9; t += frame) w->Step(frame);
  }

 private:
  test::TestWorld w;
};

}  // namespace flowtest
