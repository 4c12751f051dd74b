/*
 * Decides whether text may stand as a name in generated C++, and quotes other text so that it can
 * stand inside a string literal. CheckIdentifier tests the shape first and the keyword table
 * second, and shows a misshapen name through StringLiteral so that odd bytes stay readable in the
 * error. The functions share only constant data, so they can be called in any order.
 */
#include "tables/codegen/CodeGenNames.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace Zindle {

namespace {

// Searched linearly, so order is free. The match is exact and case-sensitive: "class" is refused,
// "Class" passes.
constexpr std::string_view kKeywords[] = {
    "alignas",
    "alignof",
    "and",
    "and_eq",
    "asm",
    "auto",
    "bitand",
    "bitor",
    "bool",
    "break",
    "case",
    "catch",
    "char",
    "char8_t",
    "char16_t",
    "char32_t",
    "class",
    "compl",
    "concept",
    "const",
    "consteval",
    "constexpr",
    "constinit",
    "const_cast",
    "continue",
    "co_await",
    "co_return",
    "co_yield",
    "decltype",
    "default",
    "delete",
    "do",
    "double",
    "dynamic_cast",
    "else",
    "enum",
    "explicit",
    "export",
    "extern",
    "false",
    "float",
    "for",
    "friend",
    "goto",
    "if",
    "inline",
    "int",
    "long",
    "mutable",
    "namespace",
    "new",
    "noexcept",
    "not",
    "not_eq",
    "nullptr",
    "operator",
    "or",
    "or_eq",
    "private",
    "protected",
    "public",
    "register",
    "reinterpret_cast",
    "requires",
    "return",
    "short",
    "signed",
    "sizeof",
    "static",
    "static_assert",
    "static_cast",
    "struct",
    "switch",
    "template",
    "this",
    "thread_local",
    "throw",
    "true",
    "try",
    "typedef",
    "typeid",
    "typename",
    "union",
    "unsigned",
    "using",
    "virtual",
    "void",
    "volatile",
    "wchar_t",
    "while",
    "xor",
    "xor_eq",
    "atomic_cancel",
    "atomic_commit",
    "atomic_noexcept",
    "reflexpr",
    "synchronized",
};

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// The empty test must come first, since front() on an empty view is undefined. "Unit_2" passes,
// "2Unit" does not.
bool CodeGenNames::IsIdentifier(std::string_view text) {
  if (text.empty() || !IsLetter(text.front())) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return IsLetter(c) || IsDigit(c); });
}

bool CodeGenNames::IsKeyword(std::string_view text) {
  return std::find(std::begin(kKeywords), std::end(kKeywords), text) != std::end(kKeywords);
}

platform::Result<void> CodeGenNames::CheckIdentifier(std::string_view text, std::string_view what) {
  if (!IsIdentifier(text)) {
    return platform::Error{std::string(what) + " " + StringLiteral(text) +
                           " is not a name for generated code (letters, digits and _, not starting with a digit)"};
  }
  if (IsKeyword(text)) {
    return platform::Error{std::string(what) + " \"" + std::string(text) + "\" is a C++ keyword"};
  }
  return platform::Ok();
}

std::string CodeGenNames::StringLiteral(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    // Where char is signed, byte 0xE9 would be negative and %o would print its sign-extended
    // value; the cast keeps it at 351 octal.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c >= 0x7f) {
          // Holds a backslash, three digits and the terminating zero. An octal escape ends after
          // three digits, so byte 1 followed by '7' becomes \0017 and the 7 stays a separate
          // character.
          char octal[5];
          std::snprintf(octal, sizeof octal, "\\%03o", c);
          out += octal;
        } else {
          out += ch;
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace Zindle
