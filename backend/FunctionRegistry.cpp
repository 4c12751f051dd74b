/*
 * Builds the three kinds of function outcome and keeps the handlers by name. An outcome holds a
 * result, an error or neither, never both.
 */
#include "backend/FunctionRegistry.h"

namespace platform {

FunctionOutcome FunctionOutcome::Return(JsonValue result) {
  FunctionOutcome outcome;
  outcome.result_ = std::move(result);
  return outcome;
}

FunctionOutcome FunctionOutcome::NoResult() { return FunctionOutcome(); }

FunctionOutcome FunctionOutcome::Fail(BackendError error) {
  FunctionOutcome outcome;
  outcome.error_ = std::move(error);
  return outcome;
}

void FunctionRegistry::Register(const std::string& name, FunctionHandler handler) {
  handlers_[name] = std::move(handler);
}

const FunctionHandler* FunctionRegistry::Find(const std::string& name) const {
  auto it = handlers_.find(name);
  // The pointer leads into the map, so registering the name again changes the handler behind it.
  return it == handlers_.end() ? nullptr : &it->second;
}

}  // namespace platform
