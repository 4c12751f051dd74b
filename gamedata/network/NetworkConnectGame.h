#pragma once
// The game's backend connection: its proxy (the game requests) and stub (the
// game's slots), with the handler classes derived from PacketGame registered
// into the stub when it is built. Its hooks do nothing.
#include <memory>
#include <vector>

#include "gamedata/network/BaseNetworkConnect.h"
#include "gamedata/network/GameProxy.h"
#include "gamedata/network/GameStub.h"
#include "gamedata/network/PacketGame.h"

class NetworkProxyGame : public Game_C2S::Proxy {
 public:
  using Game_C2S::Proxy::Proxy;
};

class NetworkStubGame : public Game_S2C::Stub {};

class NetworkConnectGame : public BaseNetworkConnect {
 public:
  // On the current world's backend client.
  NetworkConnectGame();

  NetworkProxyGame Proxy{this};
  NetworkStubGame Stub;
  std::vector<std::unique_ptr<PacketGame>> PacCommands;

  BaseNetworkProxy* BaseProxy() override { return &Proxy; }
  BaseNetworkStub* BaseStub() override { return &Stub; }
  void OnConnect() override {}
  void OnDisconnect() override {}
  void OnEvent(Zindle::EventMessage*) override {}
};
