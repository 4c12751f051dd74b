/*
 * Turns keys, languages and match types into text through the framework context, and connects that
 * context to the game's tables at start. Each Localize overload ends in the one that takes a
 * string key, which the framework's hook also calls, so game and framework texts share one lookup.
 * The tip list belongs to the current world, while the change listeners belong to the manager
 * object. A random tip comes back empty until InitializeTip has filled the list for that world.
 */
#include "gamedata/localisation/LocalizeManager.h"

#include "framework/localisation/LocalizeHook.h"
#include "framework/localisation/ZindleLocalizationSource.h"
#include "framework/settings/ZindleContext.h"
#include "framework/settings/ZindleUserContext.h"
#include "framework/singletons/AssetSingleton.h"
#include "framework/utilities/ListExtensions.h"
#include "gamedata/Data.h"
#include "platform/core/World.h"
#include "tables/TableAccess.h"
#include "tables/ZindleTableAccess.h"

namespace {

struct LocalizeTipSlot {
  std::vector<std::string> keys;
};

Zindle::ZindleLocalizationSource::Source FrameworkLocalizationSource() {
  using Zindle::Table::ZindleTableAccess;
  Zindle::ZindleLocalizationSource::Source source;
  // Both members are functions that ask ZindleTableAccess when called, so building the source
  // reads no table yet.
  source.table = []() -> platform::Object* {
    // Handed out as an engine object; every holder only reads it.
    return const_cast<Zindle::Table::TableZindleLocalization*>(ZindleTableAccess::GetTableZindleLocalization());
  };
  source.row = [](std::string_view key) -> std::optional<Zindle::ZindleLocalizationRow> {
    const auto* row = ZindleTableAccess::GetTableZindleLocalizationData(std::string(key));
    // A missing key gives nullopt, which a caller can tell from a row whose texts are empty.
    if (row == nullptr) return std::nullopt;
    return Zindle::ZindleLocalizationRow{row->ko(), row->jp(), row->tw(), row->de(), row->fr(),
                                         row->pt(), row->es(), row->ru(), row->en()};
  };
  return source;
}

}  // namespace

std::vector<std::string>& LocalizeManager::localize_MatchLoadTipKeyList() {
  return platform::World::Current().Slot<LocalizeTipSlot>().keys;
}

void LocalizeManager::Initialize() {
  InitializeTip();
  if (const UserOption* option = Data::User::Option()) Zindle::ZindleContext::SetSystemLanguage(option->systemLanguage);
  Zindle::ZindleLocalizationSource::Set(FrameworkLocalizationSource());
  if (Zindle::ZindleContext* context = Zindle::ZindleContext::Instance()) {
    // The cast gives null when the asset is absent or of another type, and the context then keeps
    // the client it has.
    auto* client = dynamic_cast<Zindle::ZindleUserContext*>(Zindle::LoadSettingsAsset("ZindleUserContextClient"));
    if (client != nullptr) context->SetUserContextClient(client);
  }
  // The lambda captures nothing and calls the static Localize, so the hook does not depend on this
  // manager staying alive.
  Zindle::LocalizeHook::Set([](std::string_view key) { return Localize(std::string(key)); });
}

void LocalizeManager::InitializeTip() {
  const auto* rows = Zindle::Table::TableAccess::GetTableLocalizeDictionary();
  if (rows == nullptr) return;
  std::vector<std::string>& tips = localize_MatchLoadTipKeyList();
  for (const auto& [key, row] : *rows)
    if (key.find(_localizeMatchLoadTipt) != std::string::npos) tips.push_back(key);
}

std::string LocalizeManager::Localize(const std::string& key) {
  // Without a context the result is an empty string, not the key.
  const Zindle::ZindleContext* context = Zindle::ZindleContext::Instance();
  return context ? context->Localize(Zindle::ZindleUser::User, key) : std::string();
}

const char* LocalizeManager::LanguageKey(platform::SystemLanguage language) {
  using platform::SystemLanguage;
  switch (language) {
    case SystemLanguage::Korean: return "LOC_Language_1_2";
    case SystemLanguage::Japanese: return "LOC_Language_1_4";
    case SystemLanguage::ChineseTraditional: return "LOC_Language_1_5";
    case SystemLanguage::Portuguese: return "LOC_Language_1_6";
    case SystemLanguage::French: return "LOC_Language_1_7";
    case SystemLanguage::Spanish: return "LOC_Language_1_8";
    case SystemLanguage::German: return "LOC_Language_1_9";
    // A language without a case of its own lands here, so supporting another one takes a new case
    // above.
    default: return "LOC_Language_1_3";
  }
}

std::string LocalizeManager::Localize(platform::SystemLanguage language) { return Localize(LanguageKey(language)); }

std::string LocalizeManager::Localize(Zindle::Table::MatchType matchType) {
  return Localize(matchType == Zindle::Table::MatchType::Team ? "LOC_Common_5" : "LOC_Common_4");
}

std::string LocalizeManager::LocalizeRandomMatchLoadTip() { return LocalizeRandom(localize_MatchLoadTipKeyList()); }

std::string LocalizeManager::LocalizeRandom(const std::vector<std::string>& keys) {
  // Checked first so that Random is never asked to pick from an empty list.
  if (keys.empty()) return {};
  return Localize(Zindle::ListExtensions::Random(keys));
}

void LocalizeManager::ChangeLanguage(platform::SystemLanguage language) {
  // The record and the framework language change before anyone is told, so a listener that calls
  // Localize does so with the new language set. Without an option record only the framework
  // language changes.
  if (UserOption* option = Data::User::Option()) option->systemLanguage = language;
  Zindle::ZindleContext::SetSystemLanguage(language);
  OnChangeLocalize();
  // The framework's localised labels listen there.
  Zindle::LocalizeHook::NotifyChanged();
}

void LocalizeManager::OnChangeLocalize() {
  // A snapshot: a listener may add or remove listeners.
  auto listeners = onChangeLocalize;
  // A listener removed by an earlier one is still called in this round, and one added during the
  // round first hears the next change.
  for (auto& [id, listener] : listeners) listener();
}

LocalizeManager::ListenerId LocalizeManager::AddOnChangeLocalize(Listener listener) {
  // The counter is raised before use, so the first listener gets 1 and the second 2. Removal does
  // not lower it, so an old id does not come to mean a newer listener.
  onChangeLocalize.emplace_back(++lastListenerId_, std::move(listener));
  return lastListenerId_;
}

void LocalizeManager::RemoveOnChangeLocalize(ListenerId id) {
  std::erase_if(onChangeLocalize, [id](const auto& entry) { return entry.first == id; });
}
