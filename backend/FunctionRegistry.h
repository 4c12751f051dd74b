#pragma once
// The backend's server-side functions by name: a handler gets the call's context
// and JSON parameter (null when none) and returns a JSON result, no result, or a
// BackendError. Typed functions take and give records instead: a parameter that
// does not read as the request is refused (InvalidParams) before the handler
// runs. One registry per backend; the live revision runs unless pinned.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/backend/BackendError.h"
#include "platform/core/Json.h"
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

// What a typed function returns: its reply record, or any outcome (a refusal,
// no result). A handler that returns both kinds says so: -> FunctionReply<R>.
template <class Reply>
class FunctionReply {
 public:
  FunctionReply(const Reply& reply) : outcome_(FunctionOutcome::Return(ToJsonValue(reply))) {}
  FunctionReply(FunctionOutcome outcome) : outcome_(std::move(outcome)) {}
  FunctionReply(BackendError error) : outcome_(FunctionOutcome::Fail(std::move(error))) {}

  FunctionOutcome Take() && { return std::move(outcome_); }

 private:
  FunctionOutcome outcome_;
};

template <class Request, class Reply>
using TypedFunctionHandler = std::function<FunctionReply<Reply>(FunctionContext& context, const Request& request)>;

class FunctionRegistry {
 public:
  // Replaces a handler of the same name.
  void Register(const std::string& name, FunctionHandler handler);
  // A typed function. A missing parameter reads as an empty object, so the
  // request's defaults apply; one that does not read is refused unchanged.
  template <class Request, class Reply>
  void Register(const std::string& name, TypedFunctionHandler<Request, Reply> handler) {
    Register(name, [name, handler = std::move(handler)](FunctionContext& context, const JsonValue& parameter) {
      Request request{};
      if (Result<void> read = FromJsonValue(parameter.is_null() ? JsonValue::object() : parameter, request); !read) {
        return FunctionOutcome::Fail(BackendError::Of(
            BackendErrorCode::InvalidParams, "the parameter of \"" + name + "\" is not a request: " + read.message()));
      }
      return handler(context, request).Take();
    });
  }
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
