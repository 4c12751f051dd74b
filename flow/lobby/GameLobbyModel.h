#pragma once
// GameLobbyModel: the lobby game sub-state's model; it holds nothing.
#include "framework/states/IModel.h"

class GameLobbyModel : public Zindle::GameModel {};
