/*
 * Sets up the game connection's stub, then registers its handler commands there.
 */
#include "gamedata/network/NetworkConnectGame.h"

NetworkConnectGame::NetworkConnectGame() {
  InitStub();
  RegisterCommand(PacCommands, Stub);
}
