#pragma once
// EventMessage: one named event in flight: its name, the sender's parameters
// and a receiver's reply. Messages come from the pool of EventMessageManager;
// the deliverer owns one from CreateMessage until Remove(), receivers only
// borrow it for the delivery call. Parameter tuples are shared, never owned.
#include <string>
#include <string_view>

#include "framework/events/IEventParam.h"

namespace Zindle {

class EventMessageManager;

class EventMessage {
 public:
  EventMessage() = default;
  virtual ~EventMessage() = default;
  EventMessage(const EventMessage&) = delete;
  EventMessage& operator=(const EventMessage&) = delete;

  std::string Msg;          // the event name, compared by ordinal equality
  EventParamPtr InParams;   // the sender's parameters; may be null
  EventParamPtr OutParams;  // a receiver's reply; may be null

  // Sets the name and parameters; the reply stays as it is.
  void SetMessage(std::string_view msg, EventParamPtr ps);
  // Attaches a reply for a sender that keeps the message.
  void Response(EventParamPtr data) { OutParams = std::move(data); }
  bool IsInParam(int idx) const { return InParams && idx < InParams->Length(); }
  bool IsOutParam(int idx) const { return OutParams && idx < OutParams->Length(); }

  // Clears the message (name "", no parameters) and gives it back to the
  // pool it came from (a message made elsewhere goes to the current world's).
  // Called once per CreateMessage.
  virtual void Remove();

 private:
  friend class EventMessageManager;
  EventMessageManager* manager_ = nullptr;  // whose pool owns this message
};

}  // namespace Zindle
