#pragma once
// EventStateManager: a named event to the game state manager and then to the
// UI state manager, each with a message of its own, each only when it exists.
// The three-value form reaches the UI side only; the global state manager is
// never reached from here.
#include <string_view>

#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"

namespace Zindle {

class EventStateManager {
 public:
  static void Send(std::string_view msg) {
    GameStateManager::Send(msg);
    UIStateManager::Send(msg);
  }
  template <class T1>
  static void Send(std::string_view msg, const T1& t1) {
    GameStateManager::Send<T1>(msg, t1);
    UIStateManager::Send<T1>(msg, t1);
  }
  template <class T1, class T2>
  static void Send(std::string_view msg, const T1& t1, const T2& t2) {
    GameStateManager::Send<T1, T2>(msg, t1, t2);
    UIStateManager::Send<T1, T2>(msg, t1, t2);
  }
  template <class T1, class T2, class T3>
  static void Send(std::string_view msg, const T1& t1, const T2& t2, const T3& t3) {
    UIStateManager::Send<T1, T2, T3>(msg, t1, t2, t3);
  }
};

}  // namespace Zindle
