#pragma once
// Brakkel::Command: one console command, a name and the action it runs
// (without an argument, or with the text after the name), with an optional
// help text or a help function that prints a help of its own.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Enum.h"

namespace Brakkel {

ZENUM(DelegateTypes, int32_t, NoArgs = 0, OneStringArg = 1)

class Command {
 public:
  using NoArgsAction = std::function<void()>;
  using OneStringArgAction = std::function<void(const std::string&)>;
  using HelpAction = std::function<void()>;

  Command(std::string name, NoArgsAction action);
  Command(std::string name, NoArgsAction action, std::string helpText);
  Command(std::string name, NoArgsAction action, HelpAction helpFunction);
  Command(std::string name, OneStringArgAction action);
  Command(std::string name, OneStringArgAction action, std::string helpText);
  Command(std::string name, OneStringArgAction action, HelpAction helpFunction);

  const std::string& CommandName() const { return commandName_; }
  DelegateTypes DelegateType() const { return delegateType_; }
  // Null when the command has none.
  const std::optional<std::string>& HelpText() const { return helpText_; }
  const NoArgsAction& NoArgsDelegate() const { return noArgs_; }
  const OneStringArgAction& OneStringArgDelegate() const { return oneStringArg_; }
  const HelpAction& HelpFunction() const { return helpFunction_; }

 private:
  std::string commandName_;
  DelegateTypes delegateType_ = DelegateTypes::NoArgs;
  std::optional<std::string> helpText_;
  NoArgsAction noArgs_;
  OneStringArgAction oneStringArg_;
  HelpAction helpFunction_;
};

}  // namespace Brakkel
