/*
 * Text helpers that keep no state of their own; HighlightSubstring alone also depends on the
 * current world, whose engine version can switch it off. Both case-blind searches go through
 * FindIgnoreCase, which yields a byte offset into the searched text or npos.
 */
#include "tables/StringExtensions.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/core/File.h"
#include "platform/core/World.h"

namespace Zindle::Table {
namespace {

// The cast matters because std::tolower is undefined for a negative char, which bytes above 127
// become where char is signed.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::size_t FindIgnoreCase(std::string_view text, std::string_view part) {
  auto it = std::search(text.begin(), text.end(), part.begin(), part.end(),
                        [](char a, char b) { return Lower(a) == Lower(b); });
  return it == text.end() ? std::string_view::npos : static_cast<std::size_t>(it - text.begin());
}

}  // namespace

std::string StringExtensions::HighlightSubstring(std::string_view text, std::string_view substring,
                                                 std::string_view color) {
  platform::World* world = platform::World::CurrentOrNull();
  // With no current world the version test is skipped and highlighting still works.
  if (substring.empty() || (world != nullptr && world->application().engineVersion.starts_with("3"))) {
    return std::string(text);
  }
  std::string searched(text);
  constexpr std::string_view label = "Schema:";
  // Each label is blanked with as many spaces, so an offset found in the copy is valid in the
  // original. "Schema: Schedule" searched for "sche" gives 8, not 0.
  for (std::size_t at = searched.find(label); at != std::string::npos; at = searched.find(label, at)) {
    searched.replace(at, label.size(), std::string(label.size(), ' '));
  }
  const std::size_t p = FindIgnoreCase(searched, substring);
  if (p == std::string_view::npos) return std::string(text);
  std::string out(text.substr(0, p));
  out += "<color=";
  out += color;
  out += ">";
  // Cut from the original text, so the match keeps its own letter case.
  out += text.substr(p, substring.size());
  out += "</color>";
  out += text.substr(p + substring.size());
  return out;
}

std::string StringExtensions::UppercaseFirst(std::string_view s) {
  std::string out(s);
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

bool StringExtensions::Contains(std::string_view source, std::string_view substring, StringComparison comparison) {
  if (substring.empty() || source.empty()) return true;
  if (comparison == StringComparison::OrdinalIgnoreCase) {
    return FindIgnoreCase(source, substring) != std::string_view::npos;
  }
  return source.find(substring) != std::string_view::npos;
}

std::string StringExtensions::StripAssetPath(std::string_view path) {
  std::vector<std::string_view> segments;
  for (std::size_t start = 0;;) {
    std::size_t slash = path.find('/', start);
    // The piece after the last slash is pushed before the loop ends, so segments has at least one
    // entry and back() is valid, even for an empty path.
    segments.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  std::string out;
  auto resources = std::find(segments.begin(), segments.end(), "Resources");
  if (resources != segments.end()) {
    // Stops short of the last segment, the file name, which is appended below without its
    // extension.
    for (auto it = resources + 1; it + 1 < segments.end(); ++it) {
      out += *it;
      out += '/';
    }
  }
  out += platform::Path::GetFileNameWithoutExtension(segments.back());
  return out;
}

}  // namespace Zindle::Table
