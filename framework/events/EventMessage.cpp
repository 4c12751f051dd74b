#include "framework/events/EventMessage.h"

#include "framework/events/EventMessageManager.h"

namespace Zindle {

void EventMessage::SetMessage(std::string_view msg, EventParamPtr ps) {
  Msg.assign(msg);  // keeps the pooled buffer
  InParams = std::move(ps);
}

void EventMessage::Remove() {
  Msg.clear();
  InParams.reset();
  OutParams.reset();
  // The owning pool, without a look-up of the world's singleton per event.
  (manager_ ? manager_ : EventMessageManager::Instance())->Remove(this);
}

}  // namespace Zindle
