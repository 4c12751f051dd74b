#pragma once
// Sheet text that becomes generated source: CheckIdentifier refuses what is not a plain C++ name
// ([A-Za-z_][A-Za-z0-9_]*, no keyword), saying what it was meant to name; StringLiteral quotes any
// text as a C++ string literal with every character that could end or bend it escaped.
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace Zindle {

struct CodeGenNames {
  static bool IsIdentifier(std::string_view text);
  // The keywords and alternative operator tokens of C++20.
  static bool IsKeyword(std::string_view text);
  // `what` names the use in the error ("the column 3 of sheet \"Unit\"").
  static platform::Result<void> CheckIdentifier(std::string_view text, std::string_view what);
  // "a\"b" for a"b; control and non-ASCII bytes as octal escapes.
  static std::string StringLiteral(std::string_view text);
};

}  // namespace Zindle
