#pragma once
// LocalizeManager: the game's door to localised text. Keys go to the framework
// context's game (User) context; Initialize sets the framework language from
// the option record and installs what the framework's texts wait for: the
// framework localisation table (from ZindleTableAccess), the game's user
// context ("ZindleUserContextClient") and this manager as the localisation
// hook. A language change updates the option record and the framework
// language, then tells this manager's listeners and the framework's localised
// labels. The loading-tip list is per world and only ever grows.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/singletons/Singleton.h"
#include "platform/core/OwnerBound.h"
#include "platform/core/SystemLanguage.h"
#include "tables/TableEnums.h"

class LocalizeManager : public Zindle::Singleton<LocalizeManager> {
 public:
  using Listener = platform::OwnerBound<void()>;
  using ListenerId = std::uint64_t;

  static constexpr const char* _localizeMatchLoadTipt = "LOC_MatchLoad_Tip_Script_";

  // The current world's tip keys, in localisation-table order.
  static std::vector<std::string>& localize_MatchLoadTipKeyList();

  void Initialize();
  // Appends every localisation key holding "LOC_MatchLoad_Tip_Script_".
  void InitializeTip();

  static std::string Localize(const std::string& key);
  // The language's own name ("LOC_Language_1_*"); English for the rest.
  static std::string Localize(platform::SystemLanguage language);
  // "LOC_Common_5" for Team, "LOC_Common_4" for any other.
  static std::string Localize(Zindle::Table::MatchType matchType);
  // Empty while there are no tips.
  static std::string LocalizeRandomMatchLoadTip();
  // Empty for no keys.
  static std::string LocalizeRandom(const std::vector<std::string>& keys);
  // The language key of Localize(language).
  static const char* LanguageKey(platform::SystemLanguage language);

  void ChangeLanguage(platform::SystemLanguage language);
  void OnChangeLocalize();

  // Listeners hear every change, in the order added; an unknown id removes nothing.
  ListenerId AddOnChangeLocalize(Listener listener);
  void RemoveOnChangeLocalize(ListenerId id);

 private:
  std::vector<std::pair<ListenerId, Listener>> onChangeLocalize;
  ListenerId lastListenerId_ = 0;
};
