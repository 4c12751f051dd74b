/*
 * Drives a LocalizedTextLabel through a world and reads the text it shows. The label looks up its
 * key once it is enabled, and again at a NotifyChanged while it stays enabled, and writes the
 * answer to its Text. A User label asks the function given to LocalizeHook::Set, a Core label the
 * rows given to ZindleLocalizationSource::Set.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TestWorld.h"
#include "framework/localisation/LocalizeHook.h"
#include "framework/localisation/LocalizedTextLabel.h"
#include "framework/localisation/ZindleLocalizationSource.h"
#include "framework/settings/ZindleContext.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace {

using namespace platform;
using Zindle::LocalizedTextLabel;
using Zindle::LocalizeHook;

// A label set up while its object is inactive, then enabled.
LocalizedTextLabel* MakeLabel(const std::string& key, bool withText = true,
                              Zindle::ZindleUser user = Zindle::ZindleUser::User) {
  GameObject* go = GameObject::Create("Label");
  go->SetActive(false);
  auto* label = go->AddComponent<LocalizedTextLabel>();
  // The Text is attached while the object is inactive, so it is in place before the label is first
  // enabled.
  if (withText) label->text = go->AddComponent<Text>();
  label->localizeKey = key;
  label->userType = user;
  go->SetActive(true);
  return label;
}

TEST(LocalizedTextLabel, FollowsLanguageChangesWhileEnabled) {
  test::TestWorld w;
  // Enabled before the game's localisation exists.
  LocalizedTextLabel* label = MakeLabel("Title");
  w->Step();
  EXPECT_EQ(label->text->text(), "Title");  // a key reads as itself until then

  std::string language = "fr";
  // The lambda holds `language` by reference, so assigning the variable switches the language; the
  // label shows it after the next notice.
  LocalizeHook::Set([&language](std::string_view key) { return language + ":" + std::string(key); });
  LocalizeHook::NotifyChanged();
  EXPECT_EQ(label->text->text(), "fr:Title");

  label->SetEnabled(false);
  language = "de";
  LocalizeHook::NotifyChanged();
  EXPECT_EQ(label->text->text(), "fr:Title");
  label->SetEnabled(true);
  LocalizeHook::NotifyChanged();
  EXPECT_EQ(label->text->text(), "de:Title");

  Destroy(label->gameObject());
  w->Step();
  LocalizeHook::NotifyChanged();  // the gone label is not called
}

TEST(LocalizedTextLabel, CoreKeysUseTheFrameworkTexts) {
  test::TestWorld w;
  Zindle::ZindleLocalizationSource::Set({
      [] { return nullptr; },
      [](std::string_view key) -> std::optional<Zindle::ZindleLocalizationRow> {
        if (key != "Ok") return std::nullopt;
        return Zindle::ZindleLocalizationRow{"ko", "jp", "tw", "de", "fr", "pt", "es", "ru", "OK"};
      },
  });
  // Answers any key, so a Core label that asked the game's function would read "game text".
  LocalizeHook::Set([](std::string_view) { return std::string("game text"); });
  LocalizedTextLabel* label = MakeLabel("Ok", true, Zindle::ZindleUser::Core);
  w->Step();
  EXPECT_EQ(label->text->text(), "OK");
  // Moves the lookup from the row's last field, "OK", to its fourth, "de".
  Zindle::ZindleContext::SetSystemLanguage(SystemLanguage::German);
  LocalizeHook::NotifyChanged();
  EXPECT_EQ(label->text->text(), "de");
}

TEST(LocalizedTextLabel, WithoutTextDoesNothing) {
  test::TestWorld w;
  LocalizedTextLabel* label = MakeLabel("Title", false);
  w->Step();
  LocalizeHook::NotifyChanged();
  EXPECT_EQ(label->text.get(), nullptr);
}

}  // namespace
