/*
 * Tracks the current connection and spaces out queued requests. Initialize has to make Game before
 * ConnectGame can make it current. ReqEnqueue fills the queue, and CorReq runs one action, waits,
 * then starts its own successor.
 */
#include "gamedata/network/NetworkManager.h"

#include <utility>

#include "gamedata/network/PacketGameLogin.h"
#include "platform/core/World.h"
#include "platform/room/RoomClient.h"

BaseNetworkConnect* NetworkManager::Connect() { return Instance()->connect; }

void NetworkManager::SetConnect(BaseNetworkConnect* value) {
  NetworkManager* self = Instance();
  // The old connection is still the current one during OnDisconnect; the new one is already
  // current during its OnConnect.
  if (self->connect) self->connect->OnDisconnect();
  self->connect = value;
  if (value) value->OnConnect();
}

BaseNetworkProxy* NetworkManager::Proxy() {
  BaseNetworkConnect* current = Connect();
  return current ? current->BaseProxy() : nullptr;
}

BaseNetworkStub* NetworkManager::Stub() {
  BaseNetworkConnect* current = Connect();
  return current ? current->BaseStub() : nullptr;
}

NetworkProxyGame* NetworkManager::GameProxy() {
  NetworkManager* self = Instance();
  if (self->Game) return &self->Game->Proxy;
  // Made once and kept, so a pointer taken before Initialize goes on sending nothing afterwards;
  // ask again for the real proxy.
  if (!self->unconnected_) self->unconnected_ = std::make_unique<NetworkProxyGame>(nullptr);
  return self->unconnected_.get();
}

void NetworkManager::Initialize() {
  if (!Game) Game = std::make_unique<NetworkConnectGame>();
}

void NetworkManager::ConnectGame() {
  if (dynamic_cast<NetworkConnectGame*>(connect) != nullptr) return;
  SetConnect(Game.get());
  platform::room::RoomClient::Of(world() ? *world() : platform::World::Current()).ConnectUsingSettings();
}

void NetworkManager::Login() { GameProxy()->REQ_Login(PacketGame_Login::LoginSecret()); }

void NetworkManager::ReqEnqueue(std::function<void()> action) {
  // Queued before the check, so that a running routine finds it on its next turn.
  reqQueue.push_back(std::move(action));
  if (corRunning) return;
  platform::RoutineHandle started = platform::StartRoutine(this, CorReq(this));
  // An empty action ends the routine inside the start; storing its handle then would undo the
  // clearing of corRequest.
  if (corRunning) corRequest = started;
}

std::function<void()> NetworkManager::Dequeue() {
  // Needs a non-empty queue, which CorReq checks first.
  std::function<void()> action = std::move(reqQueue.front());
  reqQueue.pop_front();
  return action;
}

void NetworkManager::OnEvent(Zindle::EventMessage* message) {
  if (connect) connect->OnEvent(message);
}

platform::Routine NetworkManager::CorReq(NetworkManager* self) {
  self->corRunning = true;
  // Reached only after the pause, so an action queued 0.5 seconds after a lone one runs at 2
  // seconds, not at once.
  if (self->reqQueue.empty()) {
    self->corRunning = false;
    self->corRequest = {};
    co_return;
  }
  std::function<void()> action = self->Dequeue();
  if (!action) {
    self->corRunning = false;
    self->corRequest = {};
    co_return;
  }
  action();
  co_await platform::WaitSeconds{kQueueSpacingSeconds};
  // The fresh routine's first step runs inside the start; it may end there.
  platform::RoutineHandle next = platform::StartRoutine(self, CorReq(self));
  if (self->corRunning) self->corRequest = next;
}
