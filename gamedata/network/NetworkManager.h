#pragma once
// NetworkManager: the world's backend connection, made once by Initialize,
// the notion of a current connection, the game request proxy, and a queue
// that sends requests one at a time, 2 seconds of scaled time apart: an
// action enqueued while the queue is idle runs at once, each later one 2
// seconds after the one before, and the routine ends 2 seconds after the
// last. ConnectGame makes the game connection current and connects the
// world's room client, the one the game's matchmaking uses afterwards.
// Before Initialize, GameProxy answers a proxy that sends nothing and says
// so in an error.
#include <deque>
#include <functional>
#include <memory>

#include "framework/singletons/MonoSingletonWithCreateDontDestory.h"
#include "gamedata/network/NetworkConnectGame.h"
#include "platform/core/Class.h"
#include "platform/tasks/EngineRoutines.h"
#include "platform/tasks/Routine.h"

namespace Zindle {
class EventMessage;
}

class NetworkManager : public Zindle::MonoSingletonWithCreateDontDestory<NetworkManager> {
 public:
  static constexpr float kQueueSpacingSeconds = 2;

  // --- the current world's manager --------------------------------------------
  // The current connection, or null.
  static BaseNetworkConnect* Connect();
  // The current one's OnDisconnect, the new one stored, its OnConnect (also
  // when it is the same connection).
  static void SetConnect(BaseNetworkConnect* connect);
  static BaseNetworkProxy* Proxy();
  static BaseNetworkStub* Stub();
  // Never null.
  static NetworkProxyGame* GameProxy();

  void Initialize();
  void ConnectGame();
  void ReqEnqueue(std::function<void()> action);
  std::function<void()> Dequeue();
  // Logs in with the device's login secret.
  void Login();
  void OnEvent(Zindle::EventMessage* message);

  // The queue routine is running (also during the wait after an action).
  bool IsRequesting() const { return corRunning; }

  std::deque<std::function<void()>> reqQueue;
  std::unique_ptr<NetworkConnectGame> Game;
  platform::RoutineHandle corRequest;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  static platform::Routine CorReq(NetworkManager* self);

  BaseNetworkConnect* connect = nullptr;
  std::unique_ptr<NetworkProxyGame> unconnected_;
  bool corRunning = false;
};
ZCLASS(NetworkManager, Zindle::ZindleBehaviour)
