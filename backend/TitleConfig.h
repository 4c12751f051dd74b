#pragma once
// The backend's title as authored under content/Backend/: Title.json (title
// id, virtual currencies with their starting balances, the display-name word
// list) and TitleData.json (the title data seeded into a new database: a key
// to a text, or to JSON that is stored as its compact text).
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Class.h"
#include "platform/core/Result.h"

namespace platform {

struct TitleConfig {
  std::string titleId;
  std::map<std::string, int32_t> currencies;  // code to starting balance
  std::vector<std::string> profanityWords;    // refused inside display names, any case
  std::map<std::string, std::string> titleData;

  static Result<TitleConfig> Load(const std::filesystem::path& contentDirectory);
};
ZCLASS(TitleConfig, FIELDS(titleId, currencies, profanityWords))

}  // namespace platform
