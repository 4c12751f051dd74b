// Content locks and notice marks: the team race's lock element hides below
// "DV_TEAMMATCH_LOCK_LEVEL" and is shown and forgotten at it; nothing is
// locked with the flag off; an element assigned before the data root is
// ignored; a fresh start marks attendance and booster; a destroyed mark is
// passed over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameDataWorld.h"
#include "TempDir.h"
#include "gamedata/Data.h"
#include "gamedata/lobby/LockContentsManager.h"
#include "gamedata/lobby/NoticeIconManager.h"
#include "gamedata/settings/GlobalData.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "tables/TableAccess.h"

namespace lobbytest {

// A lobby element that writes what it was told.
class LockElement : public platform::Component, public ILockContent {
 public:
  // Holds the calls in the order they came. Comparing the whole list therefore also catches a
  // repeated call or an unexpected OnInactive().
  std::vector<std::string> told;
  void SetLock() override { told.push_back("lock"); }
  void SetUnlock() override { told.push_back("unlock"); }
  void OnInactive() override { told.push_back("inactive"); }
};

class MarkIcon : public platform::Component, public INoticeIcon {
 public:
  // Stays None until the test sets it, which it does before handing the icon to AddIcon().
  NoticeIconType type = NoticeIconType::None;
  std::vector<NoticeMarkType> marks;
  NoticeIconType IconType() const override { return type; }
  void OnRenewal(NoticeMarkType mark) override { marks.push_back(mark); }
};

}  // namespace lobbytest

namespace {

using gamedatatest::DeviceWorld;
using lobbytest::LockElement;
using lobbytest::MarkIcon;
using Told = std::vector<std::string>;

class LobbyMarksTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  // The order of these members matters. They are built from top to bottom, so w can use the path
  // of dir, and the managers are asked for while w's world is current. Destruction runs the other
  // way, so the world closes before its directory is removed.
  DeviceWorld w{dir.path()};
  LockContentsManager& locks = *LockContentsManager::Instance();
  NoticeIconManager& notices = *NoticeIconManager::Instance();

  template <class T>
  static T* Make(const char* name) {
    return platform::GameObject::Create(name)->AddComponent<T>();
  }
};

TEST_F(LobbyMarksTest, TheTeamRaceHidesBelowItsLevelAndIsShownAndForgottenAtIt) {
  LockElement* early = Make<LockElement>("Early");
  locks.AssignLockContents(LockContentsType::TeamMatch, early);
  EXPECT_TRUE(early->told.empty()) << "no data root yet";
  EXPECT_FALSE(locks.contentsDictionary.contains(LockContentsType::TeamMatch));

  Data::Instance()->Initialize();
  // The levels 2 and 3 used below lie on either side of this table value. If the design changes
  // it, the test stops here instead of failing in a confusing way further down.
  ASSERT_EQ(Zindle::Table::TableAccess::GetDefineValue("DV_TEAMMATCH_LOCK_LEVEL"), 3);
  UserData::GameLockContents& rules = *Data::Game::LockContents();
  Data::User::Main()->level = 2;
  LockElement* first = Make<LockElement>("First");
  LockElement* second = Make<LockElement>("Second");
  // Assigning tells the element its state at once, without waiting for a refresh.
  locks.AssignLockContents(LockContentsType::TeamMatch, first);
  locks.AssignLockContents(LockContentsType::TeamMatch, second);
  EXPECT_EQ(first->told, Told{"lock"});
  EXPECT_EQ(second->told, Told{"lock"});
  locks.OnRefreshLockContentsAll();
  EXPECT_EQ(first->told, Told{"lock"}) << "replaced by the second";
  EXPECT_EQ(second->told, (Told{"lock", "lock"}));
  EXPECT_FALSE(rules.IsNewLockContents(2));

  Data::User::Main()->level = 3;
  // The same question gave false for level 2. Level 3, the one that opens the team race, gives
  // true.
  EXPECT_TRUE(rules.IsNewLockContents(3));
  EXPECT_EQ(rules.GetLockContentsLevel(LockContentsType::TeamMatch), 3);
  locks.OnRefreshLockContentsAll();
  EXPECT_EQ(second->told, (Told{"lock", "lock", "unlock"}));
  EXPECT_FALSE(locks.contentsDictionary.contains(LockContentsType::TeamMatch)) << "forgotten once unlocked";
  // Level 1 would lock the team race again, but the element was dropped when it was unlocked. Its
  // list therefore stays at lock, lock, unlock.
  Data::User::Main()->level = 1;
  locks.OnRefreshLockContentsAll();
  EXPECT_EQ(second->told.size(), 3u) << "nothing to tell until a new element comes";
}

TEST_F(LobbyMarksTest, WithTheFlagOffEveryElementIsUnlockedAndADestroyedOneIsPassedOver) {
  Data::Instance()->Initialize();
  Data::User::Main()->level = 1;
  LockElement* gone = Make<LockElement>("Gone");
  locks.AssignLockContents(LockContentsType::TeamMatch, gone);
  ASSERT_EQ(gone->told, Told{"lock"});
  platform::Destroy(gone->gameObject());
  // Destroy() takes effect at the end of the frame, so a step is needed before the element is
  // really gone.
  w->Step();
  locks.OnRefreshLockContentsAll();
  // The refresh passes over the destroyed element but leaves its entry in place. The next element
  // assigned to the same type then takes it over.
  EXPECT_TRUE(locks.contentsDictionary.contains(LockContentsType::TeamMatch));

  // The level is still 1, below the required 3, so only the flag can explain the unlock that
  // follows.
  GlobalData::Data()->IsContentLock = false;
  EXPECT_FALSE(Data::Game::LockContents()->IsLockContents(LockContentsType::TeamMatch));
  LockElement* open = Make<LockElement>("Open");
  locks.AssignLockContents(LockContentsType::TeamMatch, open);
  EXPECT_EQ(open->told, Told{"unlock"});
}

TEST_F(LobbyMarksTest, AFreshStartMarksAttendanceAndBoosterAndADestroyedMarkIsSkipped) {
  Data::Instance()->Initialize();
  // A fixed instant keeps the attendance day and the booster's time from depending on the day the
  // test is run.
  gamedatatest::SetClockUtc(2026, 3, 1, 12, 0);
  MarkIcon* attendance = Make<MarkIcon>("Attendance");
  attendance->type = NoticeIconType::Attendance;
  MarkIcon* booster = Make<MarkIcon>("Booster");
  booster->type = NoticeIconType::Booster;
  notices.AddIcon(attendance);
  notices.AddIcon(booster);
  notices.OnRefreshNoticeAll();
  EXPECT_EQ(attendance->marks, std::vector<NoticeMarkType>{NoticeMarkType::Notice});
  EXPECT_EQ(booster->marks, std::vector<NoticeMarkType>{NoticeMarkType::Notice});

  // Taking the current attendance reward and starting a booster remove the reason for each mark,
  // so the next refresh must report None to both icons.
  Data::User::Attendance()->CurrentAttendanceData()->SetReward();
  Data::User::Booster()->booster.AddBoosterDuration(30);
  notices.OnRefreshNoticeAll();
  EXPECT_EQ(attendance->marks.back(), NoticeMarkType::None);
  EXPECT_EQ(booster->marks.back(), NoticeMarkType::None);

  platform::Destroy(booster->gameObject());
  w->Step();
  // Both ways of reaching the booster's icon are tried after it has been destroyed. The mark set
  // on the attendance icon afterwards shows that the manager still works.
  notices.OnRefreshNotice(NoticeIconType::Booster);
  notices.SetNotice(NoticeIconType::Booster, NoticeMarkType::New);
  notices.SetNotice(NoticeIconType::Attendance, NoticeMarkType::New);
  EXPECT_EQ(attendance->marks.back(), NoticeMarkType::New);
  notices.ClearIcon();
  notices.OnRefreshNoticeAll();
  // The three marks are Notice, None and New. The refresh after ClearIcon() finds no icons and
  // must not add a fourth.
  EXPECT_EQ(attendance->marks.size(), 3u);
}

}  // namespace
