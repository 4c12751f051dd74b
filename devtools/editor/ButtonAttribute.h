#pragma once
// ButtonAttribute: an inspector marker that shows the named method as a
// button in the editor. The running game never reads it.
#include <string>
#include <utility>

class ButtonAttribute {
 public:
  explicit ButtonAttribute(std::string methodName) : methodName_(std::move(methodName)) {}
  const std::string& MethodName() const { return methodName_; }

 private:
  std::string methodName_;
};
