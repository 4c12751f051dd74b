#pragma once
// Text helpers of the authoring tools: match highlighting for the importer's
// lists, first-letter capitals, a lenient contains, and resource paths from
// asset paths. Letter case is ASCII only.
#include <string>
#include <string_view>

namespace Zindle::Table {

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

struct StringExtensions {
  // Wraps the first match of `substring` (any case) in <color=...></color>;
  // a match never starts inside the label "Schema:". The text unchanged when
  // there is no match, the substring is empty or the engine version starts
  // with "3".
  static std::string HighlightSubstring(std::string_view text, std::string_view substring, std::string_view color);
  static std::string UppercaseFirst(std::string_view s);
  // True also when either text is empty.
  static bool Contains(std::string_view source, std::string_view substring, StringComparison comparison);
  // "Assets/Art/Resources/Sound/BGM/main.mp3" gives "Sound/BGM/main"; without a
  // "Resources" segment, the bare file name without its extension.
  static std::string StripAssetPath(std::string_view path);
};

}  // namespace Zindle::Table
