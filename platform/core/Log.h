#pragma once
// The engine log of the current world: levels, installable handlers that get
// (message, stack trace, type), and capture for tests. Lines are echoed to
// stderr from the world's echo level up ("[world] Warning: ...").
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CompositeFormat.h"

namespace platform {

class World;

// Numbered as the engine numbers them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

struct LogEntry {
  LogType type;
  std::string message;
  std::string stackTrace;
};

using LogHandler = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

struct LogState {
  struct Handler {
    uint64_t id;
    LogHandler handler;
  };
  std::vector<Handler> handlers;
  uint64_t lastHandlerId = 0;
  // Lines at or above this severity are echoed: Error/Exception/Assert always,
  // warnings when echoWarnings, info when echoInfo.
  bool echoInfo = false;
  bool echoWarnings = true;
  bool silenced = false;                     // errors too stay off stderr (a LogCapture asked for it)
  std::vector<LogEntry>* capture = nullptr;  // see LogCapture
  bool dispatching = false;
};

struct Debug {
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogAssertion(std::string_view message);
  static void LogException(std::string_view message);
  static void Write(LogType type, std::string_view message);
  static void Assert(bool condition, std::string_view message = "Assertion failed");

  // Composite-format forms ("{0} of {1:N0}"); a bad pattern logs the pattern
  // and the reason instead.
  template <class... Args>
  static void LogFormat(LogType type, std::string_view pattern, const Args&... args) {
    auto text = Format(pattern, args...);
    Write(type, text ? std::string_view(*text) : std::string(pattern) + " [format error: " + text.message() + "]");
  }
  template <class... Args>
  static void LogFormat(std::string_view pattern, const Args&... args) {
    LogFormat(LogType::Log, pattern, args...);
  }

  // Installs a handler on the current world's log; returns its id for removal.
  static uint64_t AddLogHandler(LogHandler handler);
  static void RemoveLogHandler(uint64_t id);
};

// Collects the current world's log lines while alive; optionally keeps them
// off stderr (for tests that provoke errors on purpose).
class LogCapture {
 public:
  explicit LogCapture(bool silence = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  // Lines of the given type whose message contains `needle`.
  int Count(LogType type, std::string_view needle = {}) const;
  bool Contains(std::string_view needle) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  World* world_;
  std::vector<LogEntry>* previous_;
  bool previousInfo_;
  bool previousWarnings_;
  bool previousSilenced_;
  bool silence_;
};

}  // namespace platform
