// The emoji layer and the race popups: the bubble dims while cooling down and
// opens the picker when ready; a pick goes out as "R16" and every client shows
// the emoji over the sender's racer until the racer is gone or its time is up;
// a key without an emoji row shows nothing. The picker lists the table's rows
// in order, closes once however many touches begin, and stays until its
// closing clip ends; the pause popup's lobby button sends "OnDungeonLeave".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HudWorld.h"
#include "framework/events/EventName.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/resources/ResourceManager.h"
#include "platform/input/Input.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"
#include "ui/popups/UIDungeonEmojiCollentionPopup.h"
#include "ui/popups/UIDungeonPausePopup.h"

namespace {

using hudtest::Shown;
using racertest::ScreenJournal;

// The race screen's popup routes, as the race run screen maps them.
class RaceScreen : public Zindle::BaseUIState {
 public:
  // The emoji request uses AddSinglePopup, so a repeated request keeps the one picker instead of
  // stacking a second; the pause request uses plain AddPopup. Other events go no further than the
  // base handler.
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUIState::OnEvent(msg);
    if (msg.Msg == Zindle::EventName::Popup::DungeonEmoji)
      AddSinglePopup<UIDungeonEmojiCollentionPopupState>(msg.InParams);
    if (msg.Msg == Zindle::EventName::Popup::DungeonPause) AddPopup<UIDungeonPausePopupState>(msg.InParams);
  }
};

// Entries are matched by their whole text and counted since the journal began, so a test that
// expects 1 twice is checking that nothing was added between.
int Heard(std::string_view name) {
  const auto& heard = ScreenJournal::Heard();
  return static_cast<int>(std::count(heard.begin(), heard.end(), std::string(name)));
}

class EmojiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The race screen goes in before the emoji layer because the popup requests are answered by
    // its OnEvent. Without it a click on the bubble would send its event and no picker would open.
    w.ui->SetNextStateImmediately<RaceScreen>();
    w.w.Journal();
    state = w.ui->AddSubStateImmediately<UIPvPEmojiCollectionState>();
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->View.get(), w.emoji);
    // The cool-down length comes from the table and must match what the model holds, since the
    // tests step the world by this value to reach the end of the cool-down.
    cool = Zindle::Table::TableAccess::GetDefineValue(Zindle::Table::TableItemKeys::DV_EMOJI_COOL_SECOND);
    ASSERT_GT(cool, 0);
    ASSERT_FLOAT_EQ(state->Model->emojiCoolSec, cool);
  }
  // Only active direct children are listed. An emoji that has been handed back but still hangs
  // under the layer is therefore not counted as shown.
  std::vector<UIEmoji*> Emojis() {
    std::vector<UIEmoji*> shown;
    for (platform::Transform* child : w.emoji->transform()->children())
      if (auto* e = child->gameObject()->GetComponent<UIEmoji>(); e && child->gameObject()->activeSelf())
        shown.push_back(e);
    return shown;
  }
  float Alpha() { return w.emoji->canvasGroupBubble->alpha(); }

  hudtest::HudWorld w;
  std::shared_ptr<UIPvPEmojiCollectionState> state;
  float cool = 0;
};

TEST_F(EmojiTest, APickGoesToEveryoneAndShowsOverTheSenderUntilItsTimeIsUp) {
  // The bubble's alpha is read after a frame has run, here and after the pick: 1 means ready and
  // 0.3 means cooling down.
  w->Step();
  EXPECT_FLOAT_EQ(Alpha(), 1);
  PlayerUnit* me = w.Racer("Me", 1);
  ASSERT_NE(me, nullptr);

  w.emoji->OnBubbleClick();
  EXPECT_EQ(Heard(Zindle::EventName::Popup::DungeonEmoji), 1);
  auto picker = w.ui->GetPopupState<UIDungeonEmojiCollentionPopupState>();
  ASSERT_NE(picker, nullptr);
  ASSERT_NE(picker->Model->Param(), nullptr);
  // The request carries the bubble's position, so the picker knows where it was opened from.
  EXPECT_EQ(picker->Model->Param()->position, w.emoji->rtBubble->position());

  // The pick is sent directly, as an element of the picker would send it. The emoji is not
  // expected within the call; the test gives it two frames to come back to the layer.
  Zindle::UIStateManager::Send(Zindle::EventName::OnEmojiClick, std::string("EMO_2"));
  w->Step();
  w->Step();
  EXPECT_FLOAT_EQ(Alpha(), 0.3f) << "cooling down";
  ASSERT_EQ(Emojis().size(), 1u);
  UIEmoji* shown = Emojis()[0];
  EXPECT_EQ(shown->viewID, me->viewID());
  ASSERT_NE(shown->imageEmoji->sprite(), nullptr);
  EXPECT_EQ(shown->imageEmoji->sprite(), ResourceManager::GetSprite("Emoji_Laugh"));
  // The expected spot is 1.4 to the right of and 0.5 above the racer's UI position, in viewport
  // units from 0 to 1. Those can be used directly as anchors, and with an anchored position of
  // zero the emoji sits exactly on that point.
  const platform::Vector3 p = w.camera->WorldToViewportPoint(me->UIPosition() + platform::Vector3::right() * 1.4f +
                                                             platform::Vector3::up() * 0.5f);
  for (int i = 0; i < 20; ++i) w->Step();
  EXPECT_NEAR(shown->rectTransform->anchorMin().x, p.x, 1e-3) << "it follows the racer";
  EXPECT_NEAR(shown->rectTransform->anchorMax().y, p.y, 1e-3);
  EXPECT_EQ(shown->rectTransform->anchoredPosition(), platform::Vector2::zero());

  // While cooling down the bubble opens nothing.
  w.emoji->OnBubbleClick();
  EXPECT_EQ(Heard(Zindle::EventName::Popup::DungeonEmoji), 1);

  // One wait covers both limits: the emoji's time on screen and the bubble's cool-down. The extra
  // 0.1 seconds puts the check clearly past the end.
  w->StepSeconds(cool + 0.1);
  EXPECT_TRUE(Emojis().empty()) << "back to the pool once its time is up";
  EXPECT_FALSE(shown->IsShown());
  EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(EmojiTest, AnEmojiLeavesWithItsRacerAndAnUnknownKeyShowsNothing) {
  PlayerUnit* me = w.Racer("Me", 1);
  // The show event is sent directly, without a pick, so the test can choose the racer and the key.
  // The pool is checked as well, because an emoji that was spawned and then hidden would also
  // leave the list empty.
  Zindle::UIStateManager::Send(Zindle::EventName::OnShowEmoji, me->viewID(), std::string("NOT_AN_EMOJI"));
  EXPECT_TRUE(Emojis().empty());
  EXPECT_FALSE(PoolManager::UIPool()->IsSpawned(std::string(UIPvPEmojiCollectionView::kEmojiTemplate)));
  Zindle::UIStateManager::Send(Zindle::EventName::OnShowEmoji, std::string("EMO_1"));  // wrong parameters
  EXPECT_TRUE(Emojis().empty());

  Zindle::UIStateManager::Send(Zindle::EventName::OnShowEmoji, me->viewID(), std::string("EMO_1"));
  ASSERT_EQ(Emojis().size(), 1u);
  UIEmoji* shown = Emojis()[0];
  // The emoji's time is not up yet, so it can only leave because its racer is gone. Two frames are
  // allowed for the racer to go and for the layer to notice.
  platform::Destroy(me->gameObject());
  w->Step();
  w->Step();
  EXPECT_TRUE(Emojis().empty());
  EXPECT_FALSE(shown->IsShown());
  shown->OnExit();  // a second exit gives nothing back twice
  EXPECT_FALSE(PoolManager::UIPool()->IsSpawned(shown));

  // Without a racer of our own a pick sends nothing and starts no cool-down.
  Zindle::UIStateManager::Send(Zindle::EventName::OnEmojiClick, std::string("EMO_1"));
  w->Step();
  // The bubble being ready shows that the cool-down starts with a pick that was really sent, not
  // with the event alone.
  EXPECT_TRUE(state->Model->IsEmojiBubble());
}

TEST_F(EmojiTest, ThePickerListsTheTableAndClosesOnceAfterItsClip) {
  w.emoji->OnBubbleClick();
  auto picker = w.ui->GetPopupState<UIDungeonEmojiCollentionPopupState>();
  ASSERT_NE(picker, nullptr);
  UIDungeonEmojiCollentionPopupView* view = picker->View.get();
  ASSERT_NE(view, nullptr);
  // The Ref reads as null once the view has been destroyed, which the raw pointer cannot tell. It
  // is checked while the clip plays and again after its end; the raw pointer must not be used
  // after that.
  const platform::Ref<UIDungeonEmojiCollentionPopupView> kept(view);
  const auto* rows = Zindle::Table::TableAccess::GetTableEmojiDictionary();
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(view->elements.size(), 6u);
  size_t i = 0;
  for (const auto& [key, row] : *rows) {
    // The picker has a fixed set of places, so a table with more rows than places is compared only
    // up to the last place.
    if (i >= view->elements.size()) break;
    EXPECT_EQ(view->elements[i]->key, key) << i;
    ASSERT_NE(view->elements[i]->imageEmoji->sprite(), nullptr) << key;
    EXPECT_EQ(view->elements[i]->imageEmoji->sprite(), ResourceManager::GetSprite(row.spriteName()));
    ++i;
  }

  // Picking sends the key; two touches beginning in one frame close it once.
  view->elements[2]->OnEmojiSelect();
  EXPECT_EQ(Heard(Zindle::EventName::OnEmojiClick), 1);
  platform::InputScript::BeginTouch(1, platform::Vector2(10, 10));
  platform::InputScript::BeginTouch(2, platform::Vector2(20, 20));
  // Both touches were queued before this single step, so they begin in the same frame. The state
  // leaves the popup list at once, while its view lives on with isClosing set until the clip ends.
  w->Step();
  EXPECT_EQ(Heard(Zindle::EventName::ClosePopup), 1);
  EXPECT_EQ(w.ui->GetPopupState<UIDungeonEmojiCollentionPopupState>(), nullptr);
  ASSERT_NE(kept.get(), nullptr) << "still closing";
  EXPECT_TRUE(view->isClosing);
  w->StepSeconds(0.5);
  EXPECT_EQ(kept.get(), nullptr) << "gone once the clip ended";
  // The end of the clip must not send a second close; that could close a popup opened in the
  // meantime.
  EXPECT_EQ(Heard(Zindle::EventName::ClosePopup), 1);
}

TEST_F(EmojiTest, ASecondRequestReopensTheSamePicker) {
  w.emoji->OnBubbleClick();
  auto first = w.ui->GetPopupState<UIDungeonEmojiCollentionPopupState>();
  Zindle::UIStateManager::Send(Zindle::EventName::Popup::DungeonEmoji,
                               UIDungeonEmojiCollentionPopupParam::Create(platform::Vector3(1, 2, 3)));
  // Equality alone would also hold if both were null. The count of one popup on the next line
  // rules that out, and shows that the second request added nothing.
  EXPECT_EQ(w.ui->GetPopupState<UIDungeonEmojiCollentionPopupState>(), first);
  EXPECT_EQ(w.ui->GetCurState()->PopupFSM->CurrentStates().size(), 1u);
}

TEST_F(EmojiTest, ThePausePopupsLobbyButtonLeavesTheRace) {
  Zindle::UIStateManager::Send(Zindle::EventName::Popup::DungeonPause, UIDungeonPausePopupParam::Create());
  auto pause = w.ui->GetPopupState<UIDungeonPausePopupState>();
  ASSERT_NE(pause, nullptr);
  ASSERT_NE(pause->View.get(), nullptr);
  EXPECT_EQ(pause->View->transform()->parent(), w.root->UICanvasRoot.get()) << "under the canvas root";
  pause->View->OnLobbyClick();
  EXPECT_EQ(Heard(Zindle::EventName::OnDungeonLeave), 1);
  // Leaving the race and closing the popup are separate steps: the lobby button sends its event,
  // and the popup is taken away by its own close button.
  pause->View->OnCloseClick();
  EXPECT_EQ(w.ui->GetPopupState<UIDungeonPausePopupState>(), nullptr);
}

// This test builds its own world without the emoji fixture, so a template that fails to load is
// reported here by its path instead of as a failed setup elsewhere. The sizes checked are the ones
// the other tests index into, such as faces 3 and 4 of the action button.
TEST(HudTemplates, EveryTemplateLoadsWithItsHandlers) {
  hudtest::HudWorld w;
  for (const char* path : {"Popup/UIDungeonEmojiCollentionPopup", "Popup/UIDungeonPausePopup", "Prefab/UI/UIEmoji"})
    EXPECT_NE(platform::Resources::Load<platform::GameObject>(path), nullptr) << path;
  EXPECT_TRUE(PoolManager::UIPool()->IsContains(UIPvPEmojiCollectionView::kEmojiTemplate));
  ASSERT_NE(w.controller, nullptr);
  ASSERT_NE(w.points, nullptr);
  ASSERT_NE(w.table, nullptr);
  ASSERT_NE(w.emoji, nullptr);
  ASSERT_NE(w.board, nullptr);
  EXPECT_EQ(w.controller->goSkillButtonTypes.size(), 5u);
  EXPECT_EQ(w.points->elements.size(), 8u);
  EXPECT_EQ(w.table->rankElement.size(), 8u);
  for (const auto& key : {"EMO_1", "EMO_6"}) {
    const auto* row = Zindle::Table::TableAccess::GetTableEmojiData(key);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(ResourceManager::GetSprite(row->spriteName()), nullptr) << key;
  }
}

}  // namespace
