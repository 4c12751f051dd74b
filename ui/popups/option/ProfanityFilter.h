#pragma once
// ProfanityFilter: the device's bad-word test for nicknames, on the word list
// the backend refuses (the text asset "ProfanityWords", one word a line).
// A word counts anywhere inside the text, ASCII case ignored, as the
// backend matches it. The list is read once per world.
#include <string>
#include <string_view>
#include <vector>

class ProfanityFilter {
 public:
  static constexpr const char* WORD_LIST = "ProfanityWords";

  // The words of the current world's list, lower case, blanks dropped.
  static const std::vector<std::string>& Words();
  static bool ContainsBadWord(std::string_view text);
  // The words of a list's text: one a line, trimmed, lower case, empty lines dropped.
  static std::vector<std::string> ParseWords(std::string_view text);
};
