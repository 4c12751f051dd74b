#include "platform/core/CompositeFormat.h"

namespace platform::detail {
namespace {

constexpr int kMaxIndex = 1'000'000;  // limits of the C# parser
constexpr int kMaxWidth = 1'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters as the reader sees them: UTF-8 continuation bytes do not count.
size_t TextLength(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

Error Bad(std::string_view pattern, size_t at, const char* what) {
  return Error{"format error at " + std::to_string(at) + " in \"" + std::string(pattern) + "\": " + what};
}

}  // namespace

Result<std::string> FormatComposite(std::string_view pattern, const ArgRef* args, size_t count) {
  std::string out;
  size_t i = 0;
  const size_t n = pattern.size();
  while (i < n) {
    char ch = pattern[i];
    if (ch == '}') {
      if (i + 1 < n && pattern[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      return Bad(pattern, i, "unmatched '}'");
    }
    if (ch != '{') {
      out += ch;
      ++i;
      continue;
    }
    if (i + 1 < n && pattern[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    size_t start = i++;
    // Index.
    if (i >= n || !IsDigit(pattern[i])) return Bad(pattern, start, "expected an argument index");
    int index = 0;
    while (i < n && IsDigit(pattern[i])) {
      index = index * 10 + (pattern[i++] - '0');
      if (index >= kMaxIndex) return Bad(pattern, start, "argument index too large");
    }
    while (i < n && pattern[i] == ' ') ++i;
    // Alignment.
    int width = 0;
    bool left = false;
    if (i < n && pattern[i] == ',') {
      ++i;
      while (i < n && pattern[i] == ' ') ++i;
      if (i < n && pattern[i] == '-') {
        left = true;
        ++i;
      }
      if (i >= n || !IsDigit(pattern[i])) return Bad(pattern, start, "expected an alignment");
      while (i < n && IsDigit(pattern[i])) {
        width = width * 10 + (pattern[i++] - '0');
        if (width >= kMaxWidth) return Bad(pattern, start, "alignment too large");
      }
      while (i < n && pattern[i] == ' ') ++i;
    }
    // Item format, up to the closing brace; "}}" and "{{" inside are literal.
    std::string itemFormat;
    if (i < n && pattern[i] == ':') {
      ++i;
      for (;;) {
        if (i >= n) return Bad(pattern, start, "unclosed '{'");
        char c = pattern[i];
        if (c == '}' && !(i + 1 < n && pattern[i + 1] == '}')) break;
        if (c == '{' || c == '}') {
          if (!(i + 1 < n && pattern[i + 1] == c)) return Bad(pattern, i, "stray brace in item format");
          ++i;
        }
        itemFormat += c;
        ++i;
      }
    }
    if (i >= n) return Bad(pattern, start, "unclosed '{'");
    if (pattern[i] != '}') return Bad(pattern, i, "unexpected character in format item");
    ++i;
    if (static_cast<size_t>(index) >= count) return Bad(pattern, start, "argument index out of range");
    Result<std::string> text = args[index].format(args[index].value, itemFormat);
    if (!text) return Bad(pattern, start, text.message().c_str());
    size_t length = TextLength(*text);
    size_t pad = static_cast<size_t>(width) > length ? width - length : 0;
    if (!left) out.append(pad, ' ');
    out += *text;
    if (left) out.append(pad, ' ');
  }
  return out;
}

}  // namespace platform::detail
