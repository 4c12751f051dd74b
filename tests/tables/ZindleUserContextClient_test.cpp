// The game's user context: texts from the game's localisation table in Korean
// or English, one localiser kept, button sounds through the installed player.
#include <gtest/gtest.h>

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

TEST(ZindleUserContextClient, TextsComeFromTheGamesTableInKoreanOrEnglish) {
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
  const TableLocalizeData* row = TableAccess::GetTableLocalizeData("LOC_Common_1");
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->ko(), row->en());
  struct Case {
    platform::SystemLanguage language;
    const std::string& text;
  };
  for (const Case& c :
       {Case{platform::SystemLanguage::Korean, row->ko()}, Case{platform::SystemLanguage::English, row->en()},
        Case{platform::SystemLanguage::French, row->en()}, Case{platform::SystemLanguage::Japanese, row->en()}}) {
    ZindleContext::SetSystemLanguage(c.language);
    EXPECT_EQ(context->Localize(ZindleUser::User, "LOC_Common_1"), c.text) << platform::EnumName(c.language);
  }
  EXPECT_EQ(localize->Localize("LOC_Nothing"), "LOC_Nothing Not Find");
}

}  // namespace
}  // namespace Zindle::Table
