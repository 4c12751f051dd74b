#pragma once
// Edits a build's list of conditional-compilation symbols, a text of symbols separated by ";". Symbols
// compare whole and exactly: "A" is not in "AB;C", and removing "A" from "AB;A" leaves "AB". Empty
// pieces (";;") are dropped. The list the authoring session builds with is the current world's.
#include <string>
#include <string_view>

namespace Zindle {

struct DefineSymbolHelper {
  // The list, with the symbol added at its end unless it is there already.
  static std::string AddSymbolName(std::string_view list, std::string_view symbol);
  // The list without any occurrence of the symbol.
  static std::string RemoveSymbolName(std::string_view list, std::string_view symbol);

  // The current world's build symbols: replaced, read, and tested for one symbol.
  static void ApplySymbol(std::string_view list);
  static std::string GetSymbolNames();
  static bool IsSymbolName(std::string_view name);
};

}  // namespace Zindle
