/*
 * Keeps an enum's member names and values in two parallel vectors, where one index means one
 * member. Lookups in either direction scan from the front, so when two members share a value the
 * first declared one gives the name. Inserting or reordering entries must therefore touch both
 * vectors alike.
 */
#include "platform/core/Enum.h"

#include <algorithm>

namespace platform {
namespace {

bool IsIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Takes the first run of identifier characters: "Attack = 5" gives "Attack", and text without such
// a run gives an empty string.
std::string LeadingIdentifier(std::string_view entry) {
  std::size_t start = 0;
  while (start < entry.size() && !IsIdentifierChar(entry[start])) ++start;
  std::size_t end = start;
  while (end < entry.size() && IsIdentifierChar(entry[end])) ++end;
  return std::string(entry.substr(start, end - start));
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string_view TrimSpaces(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

EnumInfo::EnumInfo(std::string name, std::initializer_list<const char*> entries,
                   std::initializer_list<std::int64_t> values)
    : name_(std::move(name)), values_(values) {
  names_.reserve(entries.size());
  for (const char* entry : entries) names_.push_back(LeadingIdentifier(entry));
}

EnumInfo::EnumInfo(std::string name, std::vector<std::string> names, std::vector<std::int64_t> values)
    : name_(std::move(name)), names_(std::move(names)), values_(std::move(values)) {
  // The name count wins: missing values become 0 and surplus ones are dropped, so an index found
  // in one vector is valid in the other.
  values_.resize(names_.size());
}

const std::string* EnumInfo::NameOf(std::int64_t value) const {
  auto it = std::find(values_.begin(), values_.end(), value);
  return it == values_.end() ? nullptr : &names_[static_cast<std::size_t>(it - values_.begin())];
}

std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view text, bool ignoreCase) const {
  text = TrimSpaces(text);
  // The exact pass covers the whole list before case is ignored. With members Foo and foo, the
  // text "foo" gives the second one even when ignoreCase is set.
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == text) return values_[i];
  }
  if (ignoreCase) {
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (EqualsIgnoreCase(names_[i], text)) return values_[i];
    }
  }
  return std::nullopt;
}

bool EnumInfo::IsDefined(std::int64_t value) const { return NameOf(value) != nullptr; }

std::int64_t EnumInfo::FallbackValue() const {
  if (IsDefined(0) || values_.empty()) return 0;
  return values_.front();
}

}  // namespace platform
