#pragma once
// GamePvPCountDownState: a count-down shared by every client of a room with
// no owner. The room keeps the start time (network time, seconds) under the
// form's time key; each client counts from it, announces every new whole
// count through the event state manager, and at zero adds the form's done key
// and sends the out event. Without a room the count runs locally from the
// client's own network time. The forms are the lobby's match count-down and
// the race's start and end count-downs.
#include <string>

#include "framework/states/BaseGameSubState.h"

class GamePvPCountDownState : public Zindle::BaseGameSubState<> {
 public:
  double startTime = 0;  // network time the count started at; 0: not yet known
  int prevCount = 0;     // the last count announced; kept when the instance is re-used

  virtual int Count() const = 0;
  virtual std::string RoomTimeKey() const = 0;
  virtual std::string RoomCountDownCompleteKey() const = 0;
  virtual std::string EventNameCount() const = 0;
  virtual std::string EventNameCountOut() const = 0;

  void SetParams(Zindle::EventParamPtr stateParams) override;
  void OnEnter() override;
  void OnUpdate() override;

  // Reads the start time from the room, writing this client's network time
  // there first when the key is absent or negative.
  virtual void OnStartTime();
  bool IsSetStartTime() const;
  void SetStartTime();
  // t = the current network time, or the room's start time (true).
  bool TryGetStartTime(double& t) const;
  int GetCurrentCount() const;
  // Inside a room, while the done key is not true.
  bool IsCallTimerEnd() const;
  void OnTimerEnds();
  // Whether this run sent its out event.
  bool IsOutSent() const { return outSent_; }

 protected:
  // The race forms send their out event once in every run, also when this
  // client's count never showed 0 (a long frame, a late entry, a re-used
  // instance) and whoever wrote the done key; the match form sends it below
  // zero only while the done key is unset.
  virtual bool IsOutOncePerRun() const { return true; }

 private:
  bool outSent_ = false;
};
