#pragma once
// EventMessageManager: the current world's pool of event messages (a plain
// singleton made on first use). CreateMessage never fails: the pool grows by
// one message when it has none idle. Deliver runs one delivery and returns the
// message to the pool whatever the receivers did.
#include <string>
#include <string_view>
#include <utility>

#include "framework/events/EventMessage.h"
#include "framework/pools/ObjectPool.h"
#include "framework/singletons/Singleton.h"
#include "platform/core/Result.h"

namespace Zindle {

class EventMessageManager : public Singleton<EventMessageManager> {
 public:
  // A pooled message named `msg` with parameters `ps`; never null.
  static EventMessage* CreateMessage(std::string_view msg, EventParamPtr ps = nullptr) {
    return Instance()->MakeMessage(msg, std::move(ps));
  }
  EventMessage* MakeMessage(std::string_view msg, EventParamPtr ps);
  // Back to the pool; null and a message already idle are ignored.
  void Remove(EventMessage* msg) { pool.Return(msg); }

  // One delivery: a pooled message named `msg` with `ps` is handed to
  // `deliver(EventMessage&)` and removed afterwards. A null-reference or
  // invalid-cast error (a failed Cast) or any other error a receiver raises
  // ends the delivery there; it is logged like an engine hook error and
  // answered as an error value, and the message still goes back to the pool.
  template <class F>
  static platform::Result<void> Deliver(std::string_view msg, EventParamPtr ps, F&& deliver) {
    return Deliver(CreateMessage(msg, std::move(ps)), true, std::forward<F>(deliver));
  }
  // The same with a message the caller made; removed only when autoRemove.
  template <class F>
  static platform::Result<void> Deliver(EventMessage* message, bool autoRemove, F&& deliver) {
    platform::Result<void> result;
    try {
      deliver(*message);
    } catch (const platform::NullReferenceError& e) {
      result = Failed("NullReferenceException", *message, e.what());
    } catch (const platform::InvalidCastError& e) {
      result = Failed("InvalidCastException", *message, e.what());
    } catch (const std::exception& e) {
      result = Failed("Exception", *message, e.what());
    } catch (...) {
      result = Failed("Exception", *message, "unknown error");
    }
    if (autoRemove) message->Remove();
    return result;
  }

  ObjectPool<EventMessage> pool;

 private:
  // Logs the error of a delivery and makes its error value.
  static platform::Error Failed(const char* kind, const EventMessage& message, const char* what);
};

}  // namespace Zindle
