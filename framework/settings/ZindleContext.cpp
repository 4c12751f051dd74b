/*
 * Keeps the current language and routes localisation to the chosen user context, with each step
 * guarded against a missing asset, context or localiser.
 */
#include "framework/settings/ZindleContext.h"

namespace Zindle {

void ZindleContext::OnCreated() {
  // A Core set in the asset is kept. If the loaded asset is missing or of another type, the cast
  // gives null and Core stays unset.
  if (!Core) Core = dynamic_cast<ZindleUserContext*>(LoadSettingsAsset("ZindleUserContextAdmin"));
}

platform::SystemLanguage ZindleContext::SystemLanguage() {
  const ZindleContext* context = Instance();
  return context ? context->systemLanguage : platform::SystemLanguage::English;
}

void ZindleContext::SetSystemLanguage(platform::SystemLanguage language) {
  if (ZindleContext* context = Instance()) context->systemLanguage = language;
}

ZindleUserContext* ZindleContext::GetUserContext(ZindleUser type) const {
  return type == ZindleUser::User ? Client.get() : Core.get();
}

void ZindleContext::SetUserContextClient(ZindleUserContext* userContext) { Client = userContext; }

std::string ZindleContext::Localize(ZindleUser type, std::string_view key) const {
  ZindleUserContext* context = GetUserContext(type);
  if (context == nullptr) return {};
  ILocalize* localize = context->Localize();
  return localize ? localize->Localize(key) : std::string();
}

// Only Client is asked; Core never gets button sounds.
void ZindleContext::OnButtonSound(const std::string& soundKey) const {
  if (ZindleUserContext* client = Client.get()) client->OnButtonSound(soundKey);
}

}  // namespace Zindle
