/*
 * Routes each message through the current World's log state: to the active capture, then stderr,
 * then the registered handlers. With no current World it goes to stderr alone. LogCapture swaps
 * itself into that state and puts the previous settings back when destroyed, so nested captures
 * must end in reverse order.
 */
#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/World.h"

namespace platform {

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

namespace {

void Echo(const char* world, LogType type, std::string_view message) {
  // The explicit length is needed because a string_view need not end in a null character.
  std::fprintf(stderr, "[%s] %s: %.*s\n", world, LogTypeName(type), static_cast<int>(message.size()), message.data());
}

}  // namespace

void Debug::Write(LogType type, std::string_view message) {
  World* w = World::CurrentOrNull();
  if (!w) {
    Echo("-", type, message);
    return;
  }
  LogState& s = w->log();
  if (s.capture) s.capture->push_back({type, std::string(message), {}});
  // Each flag covers its own types: silenced mutes errors, asserts and exceptions but leaves info
  // and warnings to their own flags.
  bool echo = type == LogType::Log ? s.echoInfo : type == LogType::Warning ? s.echoWarnings : !s.silenced;
  if (echo) Echo(w->name().c_str(), type, message);
  // A handler that logs must not re-enter the handlers.
  if (s.dispatching || s.handlers.empty()) return;
  s.dispatching = true;
  // Iterating a copy lets a handler add or remove handlers; such changes take effect from the next
  // message.
  auto handlers = s.handlers;
  std::string text(message);
  for (auto& h : handlers) {
    // An escaping exception would leave dispatching set and cut off the handlers for good. The
    // failure is echoed directly, even when silenced.
    try {
      h.handler(text, std::string(), type);
    } catch (...) {
      Echo(w->name().c_str(), LogType::Exception, "log handler failed");
    }
  }
  s.dispatching = false;
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogAssertion(std::string_view message) { Write(LogType::Assert, message); }
void Debug::LogException(std::string_view message) { Write(LogType::Exception, message); }

void Debug::Assert(bool condition, std::string_view message) {
  if (!condition) Write(LogType::Assert, message);
}

uint64_t Debug::AddLogHandler(LogHandler handler) {
  LogState& s = World::Current().log();
  s.handlers.push_back({++s.lastHandlerId, std::move(handler)});
  return s.lastHandlerId;
}

void Debug::RemoveLogHandler(uint64_t id) {
  std::erase_if(World::Current().log().handlers, [id](const LogState::Handler& h) { return h.id == id; });
}

LogCapture::LogCapture(bool silence) : silence_(silence) {
  LogState& s = World::Current().log();
  previous_ = s.capture;
  previousInfo_ = s.echoInfo;
  previousWarnings_ = s.echoWarnings;
  previousSilenced_ = s.silenced;
  s.capture = &entries_;
  if (silence) {
    s.echoInfo = false;
    s.echoWarnings = false;
    s.silenced = true;
  }
  // Remembered because another World may be current at destruction; this one must outlive the
  // capture.
  world_ = &World::Current();
}

LogCapture::~LogCapture() {
  LogState& s = world_->log();
  s.capture = previous_;
  s.echoInfo = previousInfo_;
  s.echoWarnings = previousWarnings_;
  s.silenced = previousSilenced_;
}

int LogCapture::Count(LogType type, std::string_view needle) const {
  int n = 0;
  // An empty needle matches every message, so it counts all entries of the type.
  for (auto& e : entries_)
    if (e.type == type && e.message.find(needle) != std::string::npos) ++n;
  return n;
}

bool LogCapture::Contains(std::string_view needle) const {
  for (auto& e : entries_)
    if (e.message.find(needle) != std::string::npos) return true;
  return false;
}

}  // namespace platform
