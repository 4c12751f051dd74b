/*
 * Counts down from a start time that the room's clients share through a room property. Entry
 * clears the out flag and calls OnStartTime, which writes the time if none is stored and then
 * reads it into startTime. From then on OnUpdate derives the count from the network clock rather
 * than adding up frame times, so a slow frame skips numbers but causes no drift.
 */
#include "flow/countdown/GamePvPCountDownState.h"

#include <cmath>

#include "framework/states/EventStateManager.h"
#include "gamedata/room/RoomExtensions.h"
#include "platform/room/RoomClient.h"

namespace {

platform::room::Room* CountDownRoom() {
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  return client.InRoom() ? client.CurrentRoom() : nullptr;
}

// A cached time: written as a double, but any number reads.
bool CountDownNumber(const platform::room::Value& value, double& out) {
  if (const double* d = value.Get<double>()) return out = *d, true;
  if (const float* f = value.Get<float>()) return out = *f, true;
  if (const int64_t* l = value.Get<int64_t>()) return out = static_cast<double>(*l), true;
  if (const int32_t* i = value.Get<int32_t>()) return out = *i, true;
  return false;
}

}  // namespace

void GamePvPCountDownState::SetParams(Zindle::EventParamPtr stateParams) {
  BaseGameSubState<>::SetParams(std::move(stateParams));
  // Zero keeps OnUpdate idle until OnStartTime has filled in a time, so a re-used instance does
  // not count from its previous run.
  startTime = 0;
}

void GamePvPCountDownState::OnEnter() {
  BaseGameSubState<>::OnEnter();
  outSent_ = false;
  OnStartTime();
}

void GamePvPCountDownState::OnStartTime() {
  if (!IsSetStartTime()) SetStartTime();
  // The result can be ignored: on failure startTime still receives the current network time, which
  // is what lets the count run without a room.
  TryGetStartTime(startTime);
}

bool GamePvPCountDownState::IsSetStartTime() const {
  const platform::room::Room* room = CountDownRoom();
  if (!room) return false;
  platform::room::Value value;
  double t = 0;
  return RoomExtensions::TryGetCustomProperties(room, RoomTimeKey(), value) && CountDownNumber(value, t) && t >= 0;
}

void GamePvPCountDownState::SetStartTime() {
  double unused = 0;
  TryGetStartTime(unused);
  if (platform::room::Room* room = CountDownRoom())
    RoomExtensions::SetCustomProperties(room, RoomTimeKey(),
                                        platform::room::Value(platform::room::RoomClient::Current().Time()));
}

bool GamePvPCountDownState::TryGetStartTime(double& t) const {
  t = platform::room::RoomClient::Current().Time();
  const platform::room::Room* room = CountDownRoom();
  platform::room::Value value;
  double cached = 0;
  if (!room || !RoomExtensions::TryGetCustomProperties(room, RoomTimeKey(), value) || !CountDownNumber(value, cached) ||
      cached < 0)
    return false;
  t = cached;
  return true;
}

int GamePvPCountDownState::GetCurrentCount() const {
  const double elapsed = platform::room::RoomClient::Current().Time() - startTime;
  // Truncation holds each number for a full second: with Count() 10, an elapsed 0.4 gives 10, 3.7
  // gives 7 and 10.9 still gives 0; -1 comes at 11.0.
  return Count() - static_cast<int>(std::trunc(elapsed));
}

bool GamePvPCountDownState::IsCallTimerEnd() const {
  const platform::room::Room* room = CountDownRoom();
  return room &&
         !RoomExtensions::IsEqualsCustomProperties(room, RoomCountDownCompleteKey(), platform::room::Value(true));
}

void GamePvPCountDownState::OnTimerEnds() {
  outSent_ = true;
  if (platform::room::Room* room = CountDownRoom())
    RoomExtensions::AddCustomProperties(room, RoomCountDownCompleteKey(), platform::room::Value(true));
  Zindle::EventStateManager::Send(EventNameCountOut());
}

void GamePvPCountDownState::OnUpdate() {
  BaseGameSubState<>::OnUpdate();
  if (startTime <= 0) return;
  const int n = GetCurrentCount();
  if (IsOutOncePerRun()) {
    // Tested apart from the announcement below, so a frame that jumps from 1 to -2 still ends the
    // run although no 0 is announced. At exactly 0 the out event goes before the count event.
    if (n <= 0 && !outSent_) OnTimerEnds();
    if (n >= 0 && n != prevCount) {
      Zindle::EventStateManager::Send(EventNameCount(), n);
      prevCount = n;
    }
    return;
  }
  if (n >= 0) {
    if (n == prevCount) return;
    if (n <= 0) OnTimerEnds();
    Zindle::EventStateManager::Send(EventNameCount(), n);
    prevCount = n;
  } else if (IsCallTimerEnd()) {
    // Reached when the count passed zero without showing it here; OnTimerEnds sets the done key.
    OnTimerEnds();
  }
}
