#include "tables/authoring/DefineSymbolHelper.h"

#include <algorithm>
#include <vector>

#include "platform/core/World.h"

namespace Zindle {

namespace {

struct BuildSymbols {
  std::string list;
};

std::vector<std::string_view> Split(std::string_view list) {
  std::vector<std::string_view> symbols;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(';', start);
    if (end == std::string_view::npos) end = list.size();
    if (end > start) symbols.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return symbols;
}

std::string Join(const std::vector<std::string_view>& symbols) {
  std::string out;
  for (std::string_view s : symbols) {
    if (!out.empty()) out += ';';
    out += s;
  }
  return out;
}

}  // namespace

std::string DefineSymbolHelper::AddSymbolName(std::string_view list, std::string_view symbol) {
  std::vector<std::string_view> symbols = Split(list);
  if (!symbol.empty() && std::find(symbols.begin(), symbols.end(), symbol) == symbols.end()) {
    symbols.push_back(symbol);
  }
  return Join(symbols);
}

std::string DefineSymbolHelper::RemoveSymbolName(std::string_view list, std::string_view symbol) {
  std::vector<std::string_view> symbols = Split(list);
  symbols.erase(std::remove(symbols.begin(), symbols.end(), symbol), symbols.end());
  return Join(symbols);
}

void DefineSymbolHelper::ApplySymbol(std::string_view list) {
  platform::World::Current().Slot<BuildSymbols>().list = Join(Split(list));
}

std::string DefineSymbolHelper::GetSymbolNames() { return platform::World::Current().Slot<BuildSymbols>().list; }

bool DefineSymbolHelper::IsSymbolName(std::string_view name) {
  const std::string list = GetSymbolNames();  // the views below point into it
  const std::vector<std::string_view> symbols = Split(list);
  return !name.empty() && std::find(symbols.begin(), symbols.end(), name) != symbols.end();
}

}  // namespace Zindle
