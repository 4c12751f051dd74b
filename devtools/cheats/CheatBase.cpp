/*
 * Registers console commands and cuts their argument text into words for the cheat components
 * built on it. Both AddCommand overloads hand the action on to the console by move.
 */
#include "devtools/cheats/CheatBase.h"

#include <utility>

#include "devtools/console/Console.h"

std::optional<std::vector<std::string>> CheatBase::GetParams(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::vector<std::string> words;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type space = text.find(' ', start);
    // For "a " the second pass starts at 2, the text's end, where substr still gives an empty
    // word.
    words.push_back(text.substr(start, space == std::string::npos ? std::string::npos : space - start));
    if (space == std::string::npos) break;
    start = space + 1;
  }
  return words;
}

void CheatBase::AddCommand(const std::string& name, Brakkel::Command::NoArgsAction action) {
  Brakkel::Console::AddCommand(name, std::move(action));
}

void CheatBase::AddCommand(const std::string& name, Brakkel::Command::OneStringArgAction action) {
  Brakkel::Console::AddCommand(name, std::move(action));
}
