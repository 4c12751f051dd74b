#pragma once
// CheatBase: what a scene component of cheat commands shares: registering its
// actions in the developer console, and splitting a command's argument into
// words. Every name is given explicitly, since the actions are lambdas.
#include <optional>
#include <string>
#include <vector>

#include "devtools/console/Command.h"
#include "framework/singletons/ZindleBehaviour.h"
#include "platform/core/Class.h"

class CheatBase : public Zindle::ZindleBehaviour {
 public:
  // The text split at single spaces (two spaces make an empty word); none for empty text.
  static std::optional<std::vector<std::string>> GetParams(const std::string& text);

 protected:
  // The console refuses a name that is taken; without a console nothing is registered.
  static void AddCommand(const std::string& name, Brakkel::Command::NoArgsAction action);
  static void AddCommand(const std::string& name, Brakkel::Command::OneStringArgAction action);
};
ZCLASS(CheatBase, Zindle::ZindleBehaviour)
