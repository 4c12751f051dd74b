/*
 * Fills pooled messages and turns a receiver's error into a log entry and an error value.
 */
#include "framework/events/EventMessageManager.h"

namespace Zindle {

EventMessage* EventMessageManager::MakeMessage(std::string_view msg, EventParamPtr ps) {
  EventMessage* message = pool.Get();
  message->manager_ = this;
  message->SetMessage(msg, std::move(ps));
  return message;
}

platform::Error EventMessageManager::Failed(const char* kind, const EventMessage& message, const char* what) {
  // Msg must still be set here, so this runs before Remove clears it.
  std::string hook = "OnEvent \"" + message.Msg + "\"";
  platform::World::Current().ReportHookError(kind, hook.c_str(), nullptr, what);
  return platform::Error{std::string(kind) + ": " + what + " (in " + hook + ")"};
}

}  // namespace Zindle
