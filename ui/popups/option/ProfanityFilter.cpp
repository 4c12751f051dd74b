/*
 * Tests text against a word list that is loaded on first use and kept in a slot of the current
 * world. Both the words and the tested text go through the same lowering, which is what makes the
 * plain substring search ignore ASCII case.
 */
#include "ui/popups/option/ProfanityFilter.h"

#include <algorithm>
#include <cctype>

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

struct ProfanityWordsSlot {
  // Set before the load, so a missing asset is logged once per world and then leaves the list
  // empty, with no retry.
  bool loaded = false;
  std::vector<std::string> words;
};

std::string ProfanityLower(std::string_view text) {
  std::string lower(text);
  // tolower is undefined for negative values, so bytes above 127 must pass through unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::vector<std::string> ProfanityFilter::ParseWords(std::string_view text) {
  std::vector<std::string> words;
  size_t start = 0;
  // Handles a last line without a newline: "ab\nc" yields "ab", then "c" with end 4, and start 5
  // ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
    // An empty word must not get in, because find would match it in every text.
    if (!line.empty()) words.push_back(ProfanityLower(line));
    start = end + 1;
  }
  return words;
}

const std::vector<std::string>& ProfanityFilter::Words() {
  ProfanityWordsSlot& slot = platform::World::Current().Slot<ProfanityWordsSlot>();
  if (!slot.loaded) {
    slot.loaded = true;
    if (auto* asset = platform::Resources::Load<platform::TextAsset>(WORD_LIST))
      slot.words = ParseWords(asset->text());
    else
      platform::Debug::LogError(std::string("ProfanityFilter : no word list \"") + WORD_LIST + "\"");
  }
  return slot.words;
}

bool ProfanityFilter::ContainsBadWord(std::string_view text) {
  const std::string lower = ProfanityLower(text);
  const auto& words = Words();
  // A listed "bad" also hits "Badger"; an empty list matches nothing.
  return std::any_of(words.begin(), words.end(),
                     [&](const std::string& word) { return lower.find(word) != std::string::npos; });
}
