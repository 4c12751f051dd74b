#pragma once
// GamePvPView: the race scene's view. At entry it makes the local player's
// racer and, on the master client, one room-owned racer per AI match player,
// each at a random place of the track, started owner-side and announced to
// the room with "R11". At exit "lps" leaves the local player's cache, unsent.
#include <memory>

#include "flow/pvp/GamePvPModel.h"
#include "framework/states/IMonoView.h"
#include "platform/core/Class.h"

class GamePvPView : public Zindle::IMonoView<GamePvPModel> {
 public:
  std::shared_ptr<GamePvPModel> Model;

  void OnEnter(const std::shared_ptr<GamePvPModel>& model) override;
  void OnExit() override;

  // The local racer; a failed instantiation is logged and the client leaves
  // the race as on "OnDungeonLeave". False when no racer was made.
  bool CreateUnit();
  // The bots' racers, master client only; the first failure is logged and
  // ends the creation. The number made.
  int CreateAIUnit();
};
ZCLASS(GamePvPView, platform::Component)
