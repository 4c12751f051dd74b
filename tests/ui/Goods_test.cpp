// Counters: a rise counts up over half a second on one kept tween, a fall
// shows at once, a second refresh re-targets the same tween from the shown
// value; the level widget starts a new level's experience from 0 and shows
// "MAX" at the top level.
#include <gtest/gtest.h>

#include <string>

#include "UIWorld.h"
#include "gamedata/Data.h"
#include "platform/ui/Slider.h"
#include "ui/widgets/UIGoodsLevel.h"
#include "ui/widgets/UIGoodsText.h"

namespace {

using uitest::TextOf;

// `main` holds the player's real amounts and `cach` the amounts last shown. A test sets the two
// apart, refreshes a widget and watches the shown amount catch up.
class GoodsTest : public ::testing::Test {
 protected:
  // Declared first, because the two references below are taken from this world's data while the
  // fixture is being built.
  uitest::UIWorld w;
  UserData::UserMain& main = *Data::User::Main();
  UserData::GameCach& cach = *Data::Game::Cach();

  // The text is attached between Dormant and Wake, so the widget already has it when it wakes.
  template <class T>
  T* Counter() {
    T* counter = uitest::Dormant<T>("Counter");
    counter->textGoods = uitest::MakeText("Text");
    uitest::Wake(counter);
    return counter;
  }
  UIGoodsLevel* Level() {
    UIGoodsLevel* level = uitest::Dormant<UIGoodsLevel>("Level");
    level->textLevel = uitest::MakeText("Level");
    level->textExp = uitest::MakeText("Exp");
    level->slider = platform::GameObject::Create("Slider")->AddComponent<platform::Slider>();
    uitest::Wake(level);
    return level;
  }
};

TEST_F(GoodsTest, AGoldRiseCountsUpInHalfASecondAndAFallShowsAtOnce) {
  UIGoodsTextGold* gold = Counter<UIGoodsTextGold>();
  cach.gold = 100;
  main.gold = 150;
  gold->RefreshEffect();
  // Half of the half second. Only the bounds are checked, so the test does not depend on the
  // easing curve.
  w.Seconds(0.25);
  const int midway = cach.gold;
  EXPECT_GT(midway, 100);
  EXPECT_LT(midway, 150);
  EXPECT_EQ(TextOf(gold->textGoods.get()), std::to_string(midway)) << "each step is shown and cached";
  // 0.25 + 0.3 = 0.55 seconds, just past the end of the count.
  w.Seconds(0.3);
  EXPECT_EQ(TextOf(gold->textGoods.get()), "150");
  EXPECT_EQ(cach.gold, 150);
  EXPECT_TRUE(gold->tweener().IsActive()) << "kept after it completed";

  main.gold = 80;
  gold->Refresh();
  EXPECT_EQ(TextOf(gold->textGoods.get()), "80") << "a fall is not animated";
  EXPECT_EQ(cach.gold, 80);
  // Longer than a whole count, so a tween still running would have overwritten the 80 by now.
  w.Seconds(0.6);
  EXPECT_EQ(TextOf(gold->textGoods.get()), "80");
}

TEST_F(GoodsTest, ASecondRefreshRetargetsTheSameTweenFromTheShownValue) {
  UIGoodsTextTrophy* trophy = Counter<UIGoodsTextTrophy>();
  cach.trophy = 100;
  main.trophy = 150;
  trophy->Refresh();
  w.Seconds(0.2);
  // Keeps the handle, so that the comparison after the second refresh can tell a re-aimed tween
  // from a new one.
  const platform::Tweener<int> first = trophy->tweener();
  const int shown = cach.trophy;
  ASSERT_GT(shown, 100);

  main.trophy = 300;
  trophy->Refresh();
  EXPECT_TRUE(trophy->tweener() == first) << "no second tween";
  EXPECT_EQ(trophy->tweener().startValue(), shown);
  EXPECT_EQ(trophy->tweener().endValue(), 300);
  EXPECT_TRUE(trophy->tweener().IsPlaying());
  w.Seconds(0.25);
  EXPECT_LT(cach.trophy, 300) << "a full half second again";
  // 0.25 + 0.3 seconds since the second refresh completes its own half second.
  w.Seconds(0.3);
  EXPECT_EQ(TextOf(trophy->textGoods.get()), "300");

  // A fall during a count stops it where the new value is.
  main.trophy = 400;
  // Starts a rise from 300 to 400 and interrupts it after 0.1 seconds, so the fall to 50 meets a
  // tween in motion.
  trophy->Refresh();
  w.Seconds(0.1);
  main.trophy = 50;
  trophy->Refresh();
  w.Seconds(0.6);
  EXPECT_EQ(TextOf(trophy->textGoods.get()), "50");
  EXPECT_EQ(cach.trophy, 50);
}

TEST_F(GoodsTest, ForceJumpsAndPrevForceShowsTheCacheWithoutACount) {
  UIGoodsTextGold* gold = Counter<UIGoodsTextGold>();
  cach.gold = 10;
  main.gold = 500;
  // Shows the old amount of 10 although 500 is already saved, and starts no tween.
  gold->RefreshPrevForce();
  EXPECT_EQ(TextOf(gold->textGoods.get()), "10");
  EXPECT_FALSE(gold->tweener().IsActive());
  // The cache jumps to 500 at once, while the text follows through a tween with equal ends, hence
  // the short wait.
  gold->RefreshForce();
  EXPECT_EQ(cach.gold, 500);
  w.Seconds(0.05);
  EXPECT_EQ(TextOf(gold->textGoods.get()), "500") << "counted from 500 to 500";

  UIGoodsTextNum* num = Counter<UIGoodsTextNum>();
  num->OnEnter(3, 7);
  w.Seconds(0.6);
  EXPECT_EQ(TextOf(num->textGoods.get()), "7");
  EXPECT_EQ(num->_prevValue, 7);
}

// Experience counts within a level, so the cached 50 of level 2 says nothing about level 3 and the
// count must run from 0 to 30.
TEST_F(GoodsTest, TheLevelWidgetStartsANewLevelsExperienceFromZero) {
  UIGoodsLevel* level = Level();
  cach.level = 2;
  cach.exp = 50;
  main.level = 3;
  main.exp = 30;
  level->RefreshEffect();
  EXPECT_EQ(cach.level, 3);
  EXPECT_EQ(TextOf(level->textLevel.get()), "3");
  EXPECT_EQ(level->tweener().startValue(), 0) << "the cache's exp of the old level is dropped";
  EXPECT_EQ(level->tweener().endValue(), 30);
  w.Seconds(0.6);
  const float need = UserData::UserMain::GetLevelUserExp(3);
  // Ensures that the bar is only partly filled, so the ratio below is not mistaken for a full bar.
  ASSERT_GT(need, 30);
  EXPECT_EQ(TextOf(level->textExp.get()), "30/" + platform::ToString(need));
  EXPECT_FLOAT_EQ(level->slider->value(), 30 / need);
  EXPECT_EQ(cach.exp, 30);

  // The same level counts on from the cached experience.
  main.exp = 40;
  // The cache now holds level 3 as well, so its 30 is a valid start for the count to 40.
  level->Refresh();
  EXPECT_EQ(level->tweener().startValue(), 30);
}

TEST_F(GoodsTest, TheTopLevelShowsMaxAndAFullBarAndPrevForceShowsTheCache) {
  UIGoodsLevel* level = Level();
  main.level = UserData::UserMain::MaxLevel;
  main.exp = 12;
  level->RefreshForce();
  w.Seconds(0.1);
  EXPECT_EQ(TextOf(level->textExp.get()), "12/MAX");
  EXPECT_FLOAT_EQ(level->slider->value(), 1);

  // The saved level is still the top one, so showing 4 and 7 proves that this refresh reads the
  // cache alone.
  cach.level = 4;
  cach.exp = 7;
  level->RefreshPrevForce();
  const float need = UserData::UserMain::GetLevelUserExp(4);
  EXPECT_EQ(TextOf(level->textLevel.get()), "4");
  EXPECT_EQ(TextOf(level->textExp.get()), "7/" + platform::ToString(need));
  EXPECT_FLOAT_EQ(level->slider->value(), 7 / need);
}

}  // namespace
