// The game's user context: texts from the game's localisation table in the
// context's language (English for one without a column), one localiser kept, button sounds through the installed
// player.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "framework/settings/ZindleContext.h"
#include "platform/assets/Resources.h"
#include "tables/TableAccess.h"
#include "tables/ZindleUserContextClient.h"

namespace Zindle::Table {
namespace {

TEST(ZindleUserContextClient, ButtonSoundsGoToThePlayerWithTheDefaultForAnEmptyKey) {
  test::TestWorld w;
  ZindleUserContextClient client;
  client.OnButtonSound("SND_SFX_UI_2");  // no player yet: nothing happens
  std::vector<std::string> played;
  ZindleUserContextClient::SetSoundPlayer([&played](const std::string& key) { played.push_back(key); });
  client.OnButtonSound("");
  client.OnButtonSound("SND_SFX_UI_2");
  EXPECT_EQ(played, (std::vector<std::string>{"SND_SFX_UI_1", "SND_SFX_UI_2"}));
  ZindleUserContextClient::SetSoundPlayer(nullptr);
}

TEST(ZindleUserContextClient, TextsComeFromTheGamesTableInTheContextsLanguage) {
  test::TestWorld w;
  auto* client = platform::Resources::Load<ZindleUserContextClient>("ZindleUserContextClient");
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->TableLocalize(), TableAccess::GetTableLocalize());
  ILocalize* localize = client->Localize();
  ASSERT_NE(localize, nullptr);
  EXPECT_EQ(client->Localize(), localize);  // made once, then kept

  ZindleContext* context = ZindleContext::Instance();
  ASSERT_NE(context, nullptr);
  context->SetUserContextClient(client);
  // A row whose eight texts all differ, so each language must read its own.
  const TableLocalizeData* row = TableAccess::GetTableLocalizeData("LOC_Setting_1");
  ASSERT_NE(row, nullptr);
  struct Case {
    platform::SystemLanguage language;
    const std::string& text;
  };
  using L = platform::SystemLanguage;
  const std::vector<Case> cases = {
      {L::Korean, row->ko()},     {L::English, row->en()}, {L::Japanese, row->jp()}, {L::ChineseTraditional, row->tw()},
      {L::Portuguese, row->pt()}, {L::French, row->fr()},  {L::Spanish, row->es()},  {L::German, row->de()},
      {L::Russian, row->en()}};
  std::set<std::string> texts;
  for (const Case& c : cases) texts.insert(c.text);
  ASSERT_EQ(texts.size(), 8u) << "the row must tell the eight columns apart";
  for (const Case& c : cases) {
    ZindleContext::SetSystemLanguage(c.language);
    EXPECT_EQ(context->Localize(ZindleUser::User, "LOC_Setting_1"), c.text) << platform::EnumName(c.language);
  }
  EXPECT_EQ(localize->Localize("LOC_Nothing"), "LOC_Nothing Not Find");
}

}  // namespace
}  // namespace Zindle::Table
