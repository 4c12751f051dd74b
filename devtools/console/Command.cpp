/*
 * Builds a command in one of six forms: an action with or without an argument, each with no help,
 * a help text or a help function. Each constructor stores one action and the delegate type that
 * matches it, leaving the other action empty, so a caller must pick the action by that type.
 */
#include "devtools/console/Command.h"

namespace Brakkel {

Command::Command(std::string name, NoArgsAction action)
    : commandName_(std::move(name)), delegateType_(DelegateTypes::NoArgs), noArgs_(std::move(action)) {}

// An empty help text still counts as present here; Console::ShowHelp treats it like a missing one.
Command::Command(std::string name, NoArgsAction action, std::string helpText)
    : commandName_(std::move(name)),
      delegateType_(DelegateTypes::NoArgs),
      helpText_(std::move(helpText)),
      noArgs_(std::move(action)) {}

Command::Command(std::string name, NoArgsAction action, HelpAction helpFunction)
    : commandName_(std::move(name)),
      delegateType_(DelegateTypes::NoArgs),
      noArgs_(std::move(action)),
      helpFunction_(std::move(helpFunction)) {}

Command::Command(std::string name, OneStringArgAction action)
    : commandName_(std::move(name)), delegateType_(DelegateTypes::OneStringArg), oneStringArg_(std::move(action)) {}

Command::Command(std::string name, OneStringArgAction action, std::string helpText)
    : commandName_(std::move(name)),
      delegateType_(DelegateTypes::OneStringArg),
      helpText_(std::move(helpText)),
      oneStringArg_(std::move(action)) {}

Command::Command(std::string name, OneStringArgAction action, HelpAction helpFunction)
    : commandName_(std::move(name)),
      delegateType_(DelegateTypes::OneStringArg),
      oneStringArg_(std::move(action)),
      helpFunction_(std::move(helpFunction)) {}

}  // namespace Brakkel
