#pragma once
// The backend's server-side functions by name: a handler gets the call's context
// and JSON parameter (null when none) and returns a JSON result, no result, or a
// BackendError. One registry per backend; the live revision runs unless pinned.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/backend/BackendError.h"
#include "platform/core/JsonTraits.h"

namespace platform {

class FunctionContext;

class FunctionOutcome {
 public:
  static FunctionOutcome Return(JsonValue result);
  static FunctionOutcome NoResult();
  static FunctionOutcome Fail(BackendError error);

  bool failed() const { return error_.has_value(); }
  const std::optional<JsonValue>& result() const { return result_; }
  const std::optional<BackendError>& error() const { return error_; }

 private:
  std::optional<JsonValue> result_;
  std::optional<BackendError> error_;
};

using FunctionHandler = std::function<FunctionOutcome(FunctionContext& context, const JsonValue& parameter)>;

class FunctionRegistry {
 public:
  // Replaces a handler of the same name.
  void Register(const std::string& name, FunctionHandler handler);
  bool Contains(const std::string& name) const { return handlers_.contains(name); }
  const FunctionHandler* Find(const std::string& name) const;

  int32_t liveRevision() const { return liveRevision_; }
  // Publishing a new set of handlers moves the live revision on.
  void SetLiveRevision(int32_t revision) { liveRevision_ = revision; }

 private:
  std::map<std::string, FunctionHandler> handlers_;
  int32_t liveRevision_ = 1;
};

}  // namespace platform
