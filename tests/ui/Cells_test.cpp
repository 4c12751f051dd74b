// List cells and tabs: leaderboard rows show a medal for 1 to 3 and the number
// from 4; unit previews come from the actor-view pool, walking, kept until the
// exit; the small cells show their data; tabs raise and show the selected one
// and report clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIWorld.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/resources/ResourceManager.h"
#include "platform/assets/SceneManager.h"
#include "tables/TableAccess.h"
#include "ui/widgets/UIListElements.h"
#include "ui/widgets/UIMenuTab.h"
#include "ui/widgets/UIRankElement.h"
#include "ui/widgets/UIUnitElement.h"

namespace celltest {

// The UI events the screens hear, with a text or number parameter.
class CellJournal : public Zindle::BaseUISubState<> {
 public:
  // The list is a function-local static, so it outlives any single test and is shared by the whole
  // run. The CellsTest constructor has to clear it, or one test would see the clicks of another.
  static std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
  }
  // The base handler runs first, then the parameter is tried as text and after that as a number.
  // An event that carries neither leaves no entry, so the journal does not prove that such an
  // event was absent. A tab click with 2 is stored as "OnMenuTab 2".
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    std::string text;
    int number = 0;
    if (Zindle::TryCast(msg.InParams, text)) {
      Heard().push_back(msg.Msg + " " + text);
    } else if (Zindle::TryCast(msg.InParams, number)) {
      Heard().push_back(msg.Msg + " " + std::to_string(number));
    }
  }
};

}  // namespace celltest

namespace {

using uitest::TextOf;

class CellsTest : public ::testing::Test {
 protected:
  // The member w is built before this body runs, so the UI world already exists when the scene
  // loads and the managers initialise. The check is an EXPECT because the fatal ASSERT macros
  // return from the function, which a constructor does not allow.
  CellsTest() {
    EXPECT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
    ResourceManager::Instance()->Initialize();
    LocalizeManager::Instance()->Initialize();
    PoolManager::Instance()->Initialize();
    celltest::CellJournal::Heard().clear();
    Zindle::UIStateManager::Instance()->AddSubStateImmediately<celltest::CellJournal>();
  }
  // Each image gets a game object of its own. Shown reads the flag of that object, so hiding the
  // medal cannot also hide the flag or the background.
  static platform::Image* MakeImage(const std::string& name) {
    return platform::GameObject::Create(name)->AddComponent<platform::Image>();
  }
  // A null component counts as not shown. The object's own active flag is read and its parents are
  // ignored, so an active child under an inactive parent still counts as shown.
  static bool Shown(const platform::Component* c) { return c && c->gameObject()->activeSelf(); }

  uitest::UIWorld w;
};

TEST_F(CellsTest, ALeaderboardRowShowsAMedalForTheFirstThreeAndTheNumberAfter) {
  // The cell's fields are filled between Dormant and Wake, so that they are in place when the cell
  // wakes. The other cells in these tests are built in the same order; a field set after Wake
  // would come too late for anything the cell does while waking.
  auto* row = uitest::Dormant<UIRankPlayerElement>("Row");
  row->imageBG = MakeImage("BG");
  row->imageRank = MakeImage("Medal");
  row->textRank = uitest::MakeText("Rank");
  row->imageCountry = MakeImage("Flag");
  row->textName = uitest::MakeText("Name");
  row->textLevel = uitest::MakeText("Level");
  row->textScore = uitest::MakeText("Score");
  uitest::Wake(row);

  struct Case {
    int rank;
    const char* medal;  // null: the number
  };
  // Ranks 3 and 4 sit on either side of the change from medal to number. One row takes the cases
  // in turn, so entering 4 after 3 also checks that the medal left by the previous entry is hidden
  // and the number comes back.
  for (const Case& c : {Case{1, "Icon_ImageIcon_Medal_Gold"}, Case{2, "Icon_ImageIcon_Medal_Silver"},
                        Case{3, "Icon_ImageIcon_Medal_Bronze"}, Case{4, nullptr}, Case{27, nullptr}}) {
    SCOPED_TRACE(c.rank);
    PlayerCellData data;
    data.rank = c.rank;
    data.countryCode = platform::CountryCode::KR;
    data.name = "Mina";
    data.score = 1234;
    data.level = 7;
    row->OnEnter(data);
    EXPECT_EQ(Shown(row->imageRank.get()), c.medal != nullptr);
    EXPECT_EQ(Shown(row->textRank.get()), c.medal == nullptr);
    if (c.medal) {
      // Without this check a missing medal sprite would make both sides of the next comparison
      // null, and the comparison would pass.
      ASSERT_NE(ResourceManager::GetSprite(c.medal), nullptr);
      EXPECT_EQ(row->imageRank->sprite(), ResourceManager::GetSprite(c.medal));
    } else {
      EXPECT_EQ(TextOf(row->textRank.get()), std::to_string(c.rank));
    }
    EXPECT_EQ(row->imageCountry->sprite(), ResourceManager::GetSpriteContry("KR"));
    EXPECT_EQ(TextOf(row->textName.get()), "Mina");
    EXPECT_EQ(TextOf(row->textScore.get()), "1234");
    EXPECT_EQ(TextOf(row->textLevel.get()), "7");
  }
  // The highlight is set apart from OnEnter, and both values are tried because the background has
  // to change back as well. The last check rules out a match of null with null for the ordinary
  // frame.
  row->SetMine(true);
  EXPECT_EQ(row->imageBG->sprite(), ResourceManager::GetSprite("Frame_ListFrame06_00_s"));
  row->SetMine(false);
  EXPECT_EQ(row->imageBG->sprite(), ResourceManager::GetSprite("Frame_ListFrame06_00_n"));
  EXPECT_NE(row->imageBG->sprite(), nullptr);
}

TEST_F(CellsTest, AUnitPreviewComesFromTheActorPoolWalkingAndIsKeptUntilItsExit) {
  const auto* rows = Zindle::Table::TableAccess::GetTableUnitDictionary();
  // Two rows are needed because the second key is read by dereferencing the iterator after begin,
  // which would be past the end of a table with one row.
  ASSERT_TRUE(rows && rows->size() >= 2);
  const std::string first = rows->begin()->first;
  const std::string second = std::next(rows->begin())->first;

  auto* cell = uitest::Dormant<UIUnitCollectionElement>("Cell");
  cell->offsetSkin = platform::GameObject::Create("Offset")->transform();
  cell->textLevel = uitest::MakeText("Level");
  cell->textNick = uitest::MakeText("Nick");
  uitest::Wake(cell);
  cell->OnEnter(first);
  GameUnitSkin* skin = cell->skin.get();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->transform()->parent(), cell->offsetSkin.get());
  EXPECT_EQ(skin->gameObject()->name(), rows->begin()->second.viewPrefabName());
  w->Step();  // the animator takes the state at its next evaluation
  EXPECT_TRUE(skin->animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
  EXPECT_EQ(skin->Alpha(), 1);
  EXPECT_EQ(TextOf(cell->textLevel.get()), "LV 1");
  EXPECT_EQ(TextOf(cell->textNick.get()), LocalizeManager::Localize(rows->begin()->second.nameKey()));
  EXPECT_FALSE(TextOf(cell->textNick.get()).empty());

  // The cell is entered again with no OnExit between. The key follows the new data while the
  // preview object stays the one made for the first key, so key and skin may belong to different
  // units until the cell exits.
  cell->OnEnter(second);
  EXPECT_EQ(cell->skin.get(), skin) << "entered twice: the first preview stays";
  EXPECT_EQ(cell->key, second);
  cell->SetAnimation("Jump");
  w->Step();
  EXPECT_TRUE(skin->animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
  cell->OnElemClick();
  // The click reports the current key and not the unit in the preview: the skin is still the first
  // unit's, yet the text must hold the second key. Comparing the whole list also shows that no
  // other event with a text or number was heard before it.
  EXPECT_EQ(celltest::CellJournal::Heard(), std::vector<std::string>{"OnCharacterCollectionClick " + second});

  cell->OnExit();
  EXPECT_EQ(cell->skin.get(), nullptr);
  // The raw skin pointer taken earlier is still read after the exit. That works because the exit
  // deactivates the object and hands it back to the pool instead of destroying it.
  EXPECT_FALSE(skin->gameObject()->activeSelf()) << "back in the pool";
  cell->OnEnter(second);
  ASSERT_NE(cell->skin.get(), nullptr);
  // After a real exit the next entry takes a preview for its own key, so the prefab name is now
  // the second row's. This is the counterpart of the double entry above.
  EXPECT_EQ(cell->skin->gameObject()->name(), std::next(rows->begin())->second.viewPrefabName());
}

TEST_F(CellsTest, ARaceResultSpotColoursThePlayersOwnNameAndMarksOnlyTheWinner) {
  auto* spot = uitest::Dormant<UIUnitSpotElement>("Spot");
  spot->offsetSkin = platform::GameObject::Create("Offset")->transform();
  spot->textNick = uitest::MakeText("Nick");
  spot->goMVP = platform::GameObject::Create("MVP");
  uitest::Wake(spot);
  UserData::ResultUnitData unit;
  unit.unitKey = Zindle::Table::TableAccess::GetTableUnitDictionary()->begin()->first;
  unit.nickName = "Me";
  unit.isMine = true;
  spot->OnEnter(unit);
  EXPECT_NE(spot->skin.get(), nullptr);
  EXPECT_EQ(TextOf(spot->textNick.get()), "Me");
  EXPECT_EQ(spot->textNick->color(), platform::ToColor(platform::Color32{0, 255, 25, 255}));
  EXPECT_FALSE(spot->goMVP->activeSelf());
  // The argument is a placing: 1 turns the mark on and 2 turns it off again. OnEnter leaves the
  // mark off, so a winner has to be marked after the spot is entered.
  spot->SetMVP(1);
  EXPECT_TRUE(spot->goMVP->activeSelf());
  spot->SetMVP(2);
  EXPECT_FALSE(spot->goMVP->activeSelf());
  // Only isMine changes before the second entry, so the new colour must come from that flag. It
  // also shows that OnEnter sets the colour in both cases and does not rely on the label's initial
  // one.
  unit.isMine = false;
  spot->OnEnter(unit);
  EXPECT_EQ(spot->textNick->color(), platform::ToColor(platform::Color32{90, 177, 255, 255}));
}

TEST_F(CellsTest, TheSmallCellsShowTheirData) {
  auto* card = uitest::Dormant<UIRewardCardSmall>("Card");
  card->imageIcon = MakeImage("Icon");
  card->textAmount = uitest::MakeText("Amount");
  uitest::Wake(card);
  RewardData reward;
  reward.type = Zindle::Table::RewardType::Gold;
  reward.amount = 150;
  card->OnEnter(reward);
  EXPECT_EQ(TextOf(card->textAmount.get()), "150");
  EXPECT_EQ(card->imageIcon->sprite(), ResourceManager::GetSprite(reward));

  auto* member = uitest::Dormant<UIRoomFriendElement>("Member");
  member->textNick = uitest::MakeText("Nick");
  member->imageBG = MakeImage("BG");
  uitest::Wake(member);
  member->OnEnter("Host");
  member->SetMaster(true);
  EXPECT_EQ(TextOf(member->textNick.get()), "Host");
  EXPECT_EQ(member->imageBG->color(), platform::ToColor(platform::Color32{233, 50, 50, 255}));
  member->SetMaster(false);
  // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
  // commas inside Color{1, 1, 1, 1} would otherwise split the macro's arguments.
  EXPECT_EQ(member->imageBG->color(), (platform::Color{1, 1, 1, 1}));

  auto* slot = uitest::Dormant<UIMatchPlayerElement>("Slot");
  slot->goConnect = platform::GameObject::Create("On");
  slot->goDisconnect = platform::GameObject::Create("Off");
  slot->textNick = uitest::MakeText("Nick");
  slot->textLevel = uitest::MakeText("Level");
  slot->imageCountry = MakeImage("Flag");
  uitest::Wake(slot);
  // Both directions are tried, so each of the two objects is seen on and off. A single call could
  // pass by luck if the objects already started in the expected state.
  slot->SetConnect(false);
  EXPECT_FALSE(slot->goConnect->activeSelf());
  EXPECT_TRUE(slot->goDisconnect->activeSelf());
  slot->SetConnect(true);
  EXPECT_TRUE(slot->goConnect->activeSelf());
  EXPECT_FALSE(slot->goDisconnect->activeSelf());
  slot->SetNickName("Rival");
  slot->SetLevel(12);
  slot->SetContry("JP");
  EXPECT_EQ(TextOf(slot->textNick.get()), "Rival");
  EXPECT_EQ(TextOf(slot->textLevel.get()), "12");
  EXPECT_NE(slot->imageCountry->sprite(), nullptr);
  EXPECT_EQ(slot->imageCountry->sprite(), ResourceManager::GetSpriteContry("JP"));
}

TEST_F(CellsTest, AMenuTabRaisesAndShowsItsLabelWhenSelectedAndReportsItsClick) {
  auto* tab = uitest::Dormant<UIMenuTab>("Tab");
  platform::GameObject* icon = platform::GameObject::Create("Icon");
  tab->rectIcon = icon->AddComponent<platform::RectTransform>();
  tab->textName = uitest::MakeText("Label");
  uitest::Wake(tab);
  ASSERT_NE(tab->rectIcon.get(), nullptr);

  // With false as the second argument the change is applied within the call, which is why the
  // height and the label scale are checked with no frame run between.
  tab->OnSelectChange(true, false);
  EXPECT_EQ(tab->rectIcon->localPosition().y, 20);
  EXPECT_EQ(tab->textName->transform()->localScale(), platform::Vector3::one());
  tab->OnSelectChange(false);  // animated
  // No frame has run since the animated change was asked for, so the icon is still at 20. After
  // 0.08 seconds it must still be above 0, and after 0.18 seconds in total it must rest at exactly
  // 0 with the label scaled to nothing.
  EXPECT_EQ(tab->rectIcon->localPosition().y, 20);
  w.Seconds(0.08);
  EXPECT_GT(tab->rectIcon->localPosition().y, 0);
  w.Seconds(0.1);
  EXPECT_EQ(tab->rectIcon->localPosition().y, 0);
  EXPECT_EQ(tab->textName->transform()->localScale(), platform::Vector3::zero());

  tab->OnClick(2);
  EXPECT_EQ(celltest::CellJournal::Heard(), std::vector<std::string>{"OnMenuTab 2"});

  auto* select = uitest::Dormant<UISelectTab>("Select");
  select->goActive = platform::GameObject::Create("Active");
  select->goInActive = platform::GameObject::Create("Inactive");
  uitest::Wake(select);
  select->OnSelectChange(true);
  EXPECT_TRUE(select->goActive->activeSelf());
  EXPECT_FALSE(select->goInActive->activeSelf());
  select->OnSelectChange(false);
  EXPECT_FALSE(select->goActive->activeSelf());
  EXPECT_TRUE(select->goInActive->activeSelf());
}

}  // namespace
