/*
 * Tracks which characters a font holds, comparing code points decoded from UTF-8. The authored
 * text is decoded afresh on each lookup, while added_ holds the run-time additions as a set.
 * Clearing removes only those additions.
 */
#include "platform/render/FontAsset.h"

#include <vector>

namespace platform {

namespace {

// Code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Counts continuation bytes from the lead byte's high bits; -1 marks a byte that cannot start
    // a character.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Keeps the lead's payload bits: E2 82 AC starts with 2 and ends as 0x20AC.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skips only the lead, so C3 41 reads as U+FFFD followed by 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

bool Contains(std::string_view text, char32_t character) {
  for (char32_t c : Decode(text))
    if (c == character) return true;
  return false;
}

}  // namespace

bool FontAsset::HasCharacter(char32_t character) const {
  return added_.contains(character) || Contains(characters_, character);
}

int FontAsset::characterCount() const {
  // A set counts repeated characters once, even if both authored and added.
  std::unordered_set<char32_t> all(added_);
  for (char32_t c : Decode(characters_)) all.insert(c);
  return static_cast<int>(all.size());
}

bool FontAsset::TryAddCharacters(std::string_view text) {
  bool all = true;
  for (char32_t c : Decode(text)) {
    if (HasCharacter(c)) continue;
    if (mode_ != AtlasPopulationMode::Dynamic) {
      all = false;
      continue;
    }
    added_.insert(c);
    atlasEmptied_ = false;
  }
  return all;
}

void FontAsset::ClearFontAssetData(bool setAtlasSizeToZero) {
  added_.clear();
  // Passing false leaves an atlas that was already emptied at size zero.
  if (setAtlasSizeToZero) atlasEmptied_ = true;
  ++clearCount_;
}

}  // namespace platform
