// Notice marks and lock covers: an enabled mark registers under its type and
// shows its root for any mark, its dot only for Notice or New; the booster
// mark counts the running booster down on "BoosterRemain" and renews itself
// when it ends; a team-race cover is hidden below its level and shown at it.
#include <gtest/gtest.h>

#include <string>

#include "UIWorld.h"
#include "gamedata/Data.h"
#include "gamedata/lobby/LockContentsManager.h"
#include "gamedata/lobby/NoticeIconManager.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/resources/ResourceManager.h"
#include "gamedata/settings/UtilTime.h"
#include "gamedata/timers/TimerManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Image.h"
#include "tables/TableAccess.h"
#include "ui/widgets/UILockContents.h"
#include "ui/widgets/UINoticeIconBooster.h"

namespace {

using uitest::TextOf;

// Builds icons piece by piece on a UI world. The flag says whether that world gets its data; the
// fixture further down passes false to test an icon without it.
class NoticeTest : public ::testing::Test {
 protected:
  explicit NoticeTest(bool withData = true) : w(withData) {}

  template <class T>
  T* Icon(NoticeIconType type, bool withDot = true) {
    // The icon stays asleep until the test calls Wake, because enabling it registers it under its
    // type: the type and the objects it shows must be set first.
    T* icon = uitest::Dormant<T>("Icon");
    icon->iconType = type;
    icon->Offset = platform::GameObject::Create("Offset")->transform();
    if (withDot) icon->GoNotice = platform::GameObject::Create("Dot");
    return icon;
  }
  // A null object counts as not shown, so a missing part fails a check instead of crashing it.
  static bool Shown(const platform::Transform* t) { return t && t->gameObject()->activeSelf(); }
  static bool Shown(const platform::GameObject* o) { return o && o->activeSelf(); }

  uitest::UIWorld w;
};

TEST_F(NoticeTest, AnEnabledIconRegistersUnderItsTypeAndShowsItsMark) {
  UINoticeIcon* icon = Icon<UINoticeIcon>(NoticeIconType::Attendance);
  icon->markType = NoticeMarkType::New;
  uitest::Wake(icon);
  auto& icons = NoticeIconManager::Instance()->NoticeIconDict;
  ASSERT_TRUE(icons.contains(NoticeIconType::Attendance));
  EXPECT_EQ(icons.find(NoticeIconType::Attendance)->second.get(), icon);

  struct Case {
    NoticeMarkType mark;
    bool root;
    bool dot;
  };
  for (const Case& c : {Case{NoticeMarkType::Notice, true, true}, Case{NoticeMarkType::New, true, true},
                        Case{NoticeMarkType::Count, true, false}, Case{NoticeMarkType::None, false, false}}) {
    // The dot starts off, so a lit dot must come from OnRenewal. For None it starts on instead,
    // and the check after the loop sees that it was left alone; None therefore has to be the last
    // case.
    icon->GoNotice->SetActive(false);
    if (c.mark == NoticeMarkType::None) icon->GoNotice->SetActive(true);
    icon->OnRenewal(c.mark);
    EXPECT_EQ(Shown(icon->Offset.get()), c.root) << static_cast<int>(c.mark);
    if (c.mark != NoticeMarkType::None) {
      EXPECT_EQ(Shown(icon->GoNotice.get()), c.dot) << static_cast<int>(c.mark);
    }
  }
  EXPECT_TRUE(Shown(icon->GoNotice.get())) << "None leaves the dot as it was";

  // The bool form is a shorthand: true stands for Notice and false for None.
  icon->OnRenewal(true);
  EXPECT_EQ(icon->markType, NoticeMarkType::Notice);
  icon->OnRenewal(false);
  EXPECT_EQ(icon->markType, NoticeMarkType::None);

  // The manager renews it with the rule's mark: today's attendance is unclaimed.
  NoticeIconManager::Instance()->OnRefreshNotice(NoticeIconType::Attendance);
  // Compared with the rule's own answer, so the check holds for whatever mark the rule gives.
  EXPECT_EQ(icon->markType, Data::Game::NoticeIcon()->GetNoticeIconMark(NoticeIconType::Attendance));

  // A mark without a dot, and one of type None that registers nothing.
  UINoticeIcon* bare = Icon<UINoticeIcon>(NoticeIconType::Booster, false);
  uitest::Wake(bare);
  bare->OnRenewal(NoticeMarkType::Notice);
  EXPECT_TRUE(Shown(bare->Offset.get()));
  // Counted after the booster icon woke, since that one adds an entry of its own.
  const std::size_t count = icons.size();
  uitest::Wake(Icon<UINoticeIcon>(NoticeIconType::None));
  EXPECT_EQ(icons.size(), count);
}

// The order of setup matters: texts and sprites are loaded and the clock and the booster's end set
// before the icon wakes, because its first renewal already reads them.
TEST_F(NoticeTest, TheRunningBoosterCountsDownAndRenewsItsMarkAtTheEnd) {
  ASSERT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
  ResourceManager::Instance()->Initialize();
  LocalizeManager::Instance()->Initialize();
  ASSERT_EQ(LocalizeManager::Localize("LOC_Boost_5"), "BOOST");
  UtilTime::SetTime(platform::DateTime(2026, 3, 1, 10, 0, 0, 0, platform::DateTimeKind::Utc));
  // 65 seconds ahead of the clock set above, which is the "01:05" expected at the first tick.
  Data::User::Booster()->booster.endTime = UtilTime::Now() + platform::TimeSpan(0, 1, 5);

  UINoticeIconBooster* icon = Icon<UINoticeIconBooster>(NoticeIconType::Booster);
  icon->textBooster = uitest::MakeText("Remain");
  icon->imageBooster = platform::GameObject::Create("Image")->AddComponent<platform::Image>();
  uitest::Wake(icon);
  NoticeIconManager::Instance()->OnRefreshNotice(NoticeIconType::Booster);
  ASSERT_EQ(icon->markType, NoticeMarkType::None) << "a running booster asks for no mark";
  EXPECT_TRUE(TimerManager::Instance()->IsTimer("BoosterRemain"));
  EXPECT_EQ(TextOf(icon->textBooster.get()), "01:05") << "the first tick replaces the label at once";
  EXPECT_EQ(icon->textBooster->color(), (platform::Color{0, 1, 0, 1}));
  ASSERT_NE(ResourceManager::GetSprite("UI_BoostB"), nullptr);
  EXPECT_EQ(icon->imageBooster->sprite(), ResourceManager::GetSprite("UI_BoostB"));

  // 65 - 5.5 leaves 59.5 seconds, and the label drops the fraction: "00:59".
  w.Seconds(5.5);
  EXPECT_EQ(TextOf(icon->textBooster.get()), "00:59");
  // Now 65.5 seconds have passed, just beyond the end. The timer is gone, and label, colour and
  // sprite are back to their idle look.
  w.Seconds(60);
  EXPECT_EQ(icon->markType, NoticeMarkType::Notice) << "renewed by the manager at the end";
  EXPECT_FALSE(TimerManager::Instance()->IsTimer("BoosterRemain"));
  EXPECT_EQ(TextOf(icon->textBooster.get()), "BOOST");
  EXPECT_EQ(icon->textBooster->color(), (platform::Color{1, 1, 1, 1}));
  EXPECT_EQ(icon->imageBooster->sprite(), ResourceManager::GetSprite("UI_BoostA"));

  // A destroyed icon leaves its timer's ticks with nothing to write.
  Data::User::Booster()->booster.endTime = UtilTime::Now() + platform::TimeSpan(0, 0, 3);
  // This renewal starts a new three-second timer, and the icon is destroyed while it runs. Four
  // seconds later the timer must have ended by itself.
  icon->OnRenewal(NoticeMarkType::None);
  w->Destroy(icon->gameObject());
  w.Seconds(4);
  EXPECT_FALSE(TimerManager::Instance()->IsTimer("BoosterRemain"));
}

class NoRootNoticeTest : public NoticeTest {
 protected:
  // Asks for a world without data; the rest of the fixture stays the same.
  NoRootNoticeTest() : NoticeTest(false) {}
};

TEST_F(NoRootNoticeTest, TheBoosterMarkDoesNothingBeforeTheDataRoot) {
  UINoticeIconBooster* icon = Icon<UINoticeIconBooster>(NoticeIconType::Booster);
  icon->textBooster = uitest::MakeText("Remain");
  uitest::Wake(icon);
  // The renewal returns before it stores the mark or touches an object, so the mark stays None
  // although Notice was passed in.
  icon->OnRenewal(NoticeMarkType::Notice);
  EXPECT_EQ(icon->markType, NoticeMarkType::None);
  EXPECT_TRUE(Shown(icon->Offset.get())) << "not touched";
  EXPECT_EQ(TextOf(icon->textBooster.get()), "");
}

TEST_F(NoticeTest, ATeamRaceCoverIsHiddenBelowItsLevelAndShownAtIt) {
  const int lockLevel = static_cast<int>(Zindle::Table::TableAccess::GetDefineValue("DV_TEAMMATCH_LOCK_LEVEL"));
  // The level below the lock must still be at least 1, so the table's value has to be above 1.
  ASSERT_GT(lockLevel, 1);
  Data::User::Main()->level = lockLevel - 1;
  UILockContents* cover = uitest::Dormant<UILockContents>("Cover");
  cover->lockContentsType = LockContentsType::TeamMatch;
  uitest::Wake(cover);
  // Waking the cover applies the lock at once, without a call to the manager.
  EXPECT_FALSE(cover->gameObject()->activeSelf()) << "locked at its creation";

  Data::User::Main()->level = lockLevel;
  // The refresh reaches the cover although its object is inactive, so the manager must keep hold
  // of covers that are switched off.
  LockContentsManager::Instance()->OnRefreshLockContentsAll();
  EXPECT_TRUE(cover->gameObject()->activeSelf());

  // The two calls switch the object directly: the level stays at the unlocked value throughout,
  // and the cover still goes off and on.
  cover->OnInactive();
  EXPECT_FALSE(cover->gameObject()->activeSelf());
  cover->SetUnlock();
  EXPECT_TRUE(cover->gameObject()->activeSelf());
}

}  // namespace
