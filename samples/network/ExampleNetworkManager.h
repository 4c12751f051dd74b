#pragma once
// The example network manager of the current world: an entry and a game
// connection and the one that is current. Setting the current connection
// disconnects the old one and connects the new one (the same one again too).
// A dormant template: nothing in the sample creates or uses it.
#include <memory>
#include <string>

#include "framework/singletons/Singleton.h"
#include "samples/network/ExampleNetworkConnect.h"

namespace Zindle::Demo {

class ExampleNetworkManager : public Singleton<ExampleNetworkManager> {
 public:
  std::unique_ptr<ExampleNetworkConnectEntry> Entry;
  std::unique_ptr<ExampleNetworkConnectGame> Game;
  std::string accountId;

  void Initialize();
  ExampleBaseNetworkConnect* Current() const { return current_; }
  void SetCurrent(ExampleBaseNetworkConnect* connect);
  void ConnectEntry();
  void ConnectGame();
  ExampleNetworkProxyEntry* EntryProxy() const { return Entry ? Entry->Proxy.get() : nullptr; }
  ExampleNetworkProxyGame* GameProxy() const { return Game ? Game->Proxy.get() : nullptr; }
  void Login() {}
  void OnEvent(EventMessage& message);

 private:
  ExampleBaseNetworkConnect* current_ = nullptr;
};

}  // namespace Zindle::Demo
