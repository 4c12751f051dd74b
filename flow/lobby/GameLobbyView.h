#pragma once
// GameLobbyView: the lobby scene's game view; it keeps the model it is
// entered with. ChangeTown does nothing: the lobby has no town to enter.
#include <memory>

#include "flow/lobby/GameLobbyModel.h"
#include "framework/states/IMonoView.h"
#include "platform/core/Class.h"

class GameLobbyView : public Zindle::IMonoView<GameLobbyModel> {
 public:
  std::shared_ptr<GameLobbyModel> Model;

  void OnEnter(const std::shared_ptr<GameLobbyModel>& model) override { Model = model; }
  void OnExit() override { Model = nullptr; }
  void ChangeTown() {}
};
ZCLASS(GameLobbyView, platform::Component)
