// The rules of the main record and the daily reset: currencies and their
// latest gains, experience over several levels, what an import keeps, the day
// count on the game clock shifted by the stored local offset (an offset west
// of UTC included, across a restart), one reset step however many days
// passed, the midnight timer, and the guest nicknames.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "GameDataWorld.h"
#include "TempDir.h"
#include "framework/events/EventMessage.h"
#include "framework/states/BaseUIState.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/timers/TimerManager.h"
#include "platform/core/World.h"

namespace dailytest {

// The count lives in a slot of the current world and not in the screen. The tests never hold the
// screen, which is named only by type, and each world starts again from 0.
struct NewDays {
  int count = 0;
};

// A screen that counts the "OnNewDay" it hears.
class NewDayScreen : public Zindle::BaseUIState {
 public:
  void OnEvent(Zindle::EventMessage& msg) override {
    if (msg.Msg == "OnNewDay") ++platform::World::Current().Slot<NewDays>().count;
    // Passing the message on keeps the base screen's own handling in place, since the override
    // only adds the count.
    BaseUIState::OnEvent(msg);
  }
};

}  // namespace dailytest

namespace {

using gamedatatest::DeviceWorld;
using UserData::UserMain;

class DailyRulesTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  DeviceWorld w{dir.path()};
  void SetUp() override { Data::Instance()->Initialize(); }
  static UserMain& Main() { return *Data::User::Main(); }
};

TEST_F(DailyRulesTest, CurrenciesKeepTheirLatestGainAndNeverGoBelowZero) {
  struct Case {
    const char* what;
    int gold;
    const char* code;
    int count;
    int goldAfter;
    int accuGoldAfter;
  };
  // SetCurrency takes the new balance and not a change. The log keeps the gain, 500 - 300 = 200.
  // The -1 put there before each case shows that a loss or another code leaves it alone.
  for (const Case& c : {Case{"a gain", 300, "GO", 500, 500, 200}, Case{"a loss", 700, "GO", 500, 500, -1},
                        Case{"trophies", 700, "TP", 40, 700, -1}, Case{"an unknown code", 700, "XX", 5, 700, -1}}) {
    SCOPED_TRACE(c.what);
    Main().gold = c.gold;
    Data::User::Log()->accuGold = -1;
    Main().SetCurrency(c.code, c.count);
    EXPECT_EQ(Main().gold, c.goldAfter);
    EXPECT_EQ(Data::User::Log()->accuGold, c.accuGoldAfter);
  }
  Main().trophy = 10;
  Main().SetCurrency("TP", 25);
  // The trophy gain is logged in the same way: 25 - 10 = 15.
  EXPECT_EQ(Data::User::Log()->accuTrophy, 15);

  Main().gold = 40;
  // Taking 100 from 40 stops at 0 and does not leave -60.
  Main().SubGold(100);
  EXPECT_EQ(Main().gold, 0);
  Main().trophy = 3;
  Main().SubTrophy(4);
  EXPECT_EQ(Main().trophy, 0);
  // Gold starts at 0 here, and the fraction is cut and not rounded: 30.7 gives 30.
  Main().AddReward({RewardData(Zindle::Table::RewardType::Gold, 30.7f), RewardData(Zindle::Table::RewardType::Exp, 9)});
  EXPECT_EQ(Main().gold, 30);
  EXPECT_EQ(Data::User::Log()->accuGold, 30);
}

TEST_F(DailyRulesTest, ExperienceLevelsUpOverSeveralLevelsAndStopsAtOneHundred) {
  // "DV_NEED_EXP" 100, "DV_NEED_EXP_INCREACE" 50: level 1 needs 100, level 2 150, level 3 200.
  EXPECT_FLOAT_EQ(UserMain::GetLevelUserExp(1), 100);
  // 100 for level 1 and 50 more for each level after it: 100 + 2 * 50 = 200.
  EXPECT_FLOAT_EQ(UserMain::GetLevelUserExp(3), 200);
  Main().level = 1;
  Main().exp = 20;
  Main().AddExp(450);  // 470: -100 (2), -150 (3), -200 (4), 20 left
  EXPECT_EQ(Main().level, 4);
  EXPECT_EQ(Main().exp, 20);
  Main().level = 99;
  Main().exp = 0;
  // Level 99 needs 100 + 98 * 50 = 5000. Levelling then stops at 100, and the other 95000 stay as
  // experience instead of being spent or discarded.
  Main().AddExp(100000);
  EXPECT_EQ(Main().level, UserMain::MaxLevel);
  EXPECT_EQ(Main().exp, 100000 - static_cast<int>(UserMain::GetLevelUserExp(99)));
  EXPECT_TRUE(Main().IsMaxLevel());
}

TEST_F(DailyRulesTest, AnImportKeepsTheDayCountStartAndOffsetThatComeAsZero) {
  Main().passDay = 4;
  Main().startTime = 1000;
  UserMain other;
  other.level = 3;
  other.gold = 70;
  other.cNick = true;
  Main().Import(&other);
  EXPECT_EQ(Main().passDay, 4) << "an imported passDay of 0 is ignored";
  EXPECT_EQ(Main().startTime, 1000);
  // The offset of +9:00 comes from the test world's default. A zero offset in the import counts as
  // not given, so it stays.
  EXPECT_EQ(Main().LocalTimeOffset(), platform::TimeSpan(9, 0, 0));
  EXPECT_EQ(Main().level, 3);
  EXPECT_EQ(Main().gold, 70);
  EXPECT_TRUE(Main().cNick);
  // The import also raises the best level in the log record, which the source does not carry.
  EXPECT_EQ(Data::User::Log()->bestLevel, 3);
  // The offset is stored as serialised ticks. A negative one with a half hour checks both the sign
  // and the minutes.
  other.localTimeOffset = Zindle::SerializeDateTime(platform::TimeSpan(-3, -30, 0).Ticks());
  other.passDay = 6;
  Main().Import(&other);
  EXPECT_EQ(Main().LocalTimeOffset(), platform::TimeSpan(-3, -30, 0));
  EXPECT_EQ(Main().passDay, 6);
  UserData::UserNetwork notMain;
  // A record of another type is accepted as an argument but changes nothing.
  Main().Import(&notMain);
  EXPECT_EQ(Main().level, 3);
}

TEST_F(DailyRulesTest, TheDayCountIsLocalMidnightsPassed) {
  // A start at 23:59 local time (+9:00) is one day old at 00:00.
  Main().startTime = gamedatatest::UnixMs(2026, 3, 1, 14, 59);
  gamedatatest::SetClockUtc(2026, 3, 1, 14, 59, 30);
  EXPECT_EQ(Main().GetPassDay(), 0);
  // 15:00 UTC is 00:00 on 2 March local time. One minute after the start the count is already 1,
  // because it counts dates and not spans of 24 hours.
  gamedatatest::SetClockUtc(2026, 3, 1, 15, 0);
  EXPECT_EQ(Main().GetPassDay(), 1);
  // Exactly at midnight the whole new day remains, so the answer is 24 hours and not 0.
  EXPECT_EQ(Main().GetRemainDayTime(), platform::TimeSpan(24, 0, 0));
  // 23:00 local time on 3 March: two midnights have passed since the start, and one hour is left.
  gamedatatest::SetClockUtc(2026, 3, 3, 14, 0);
  EXPECT_EQ(Main().GetPassDay(), 2);
  EXPECT_EQ(Main().GetRemainDayTime(), platform::TimeSpan(1, 0, 0));
}

TEST_F(DailyRulesTest, DaysAwayGiveOneResetStepAndTheNewCount) {
  w->Step(0.02);
  Zindle::UIStateManager::Instance()->SetNextStateImmediately<dailytest::NewDayScreen>();
  UserData::UserAttendance& attendance = *Data::User::Attendance();
  attendance.datas.at(0).SetReward();
  Main().startTime = gamedatatest::UnixMs(2026, 3, 1, 3, 0);
  // Noon on 1 March to noon on 6 March, local time, crosses five midnights.
  gamedatatest::SetClockUtc(2026, 3, 6, 3, 0);
  Data::Instance()->CheckNewDay();
  EXPECT_EQ(attendance.curIndex, 1) << "one step for five days away";
  EXPECT_EQ(Main().passDay, 5);
  EXPECT_EQ(w->Slot<dailytest::NewDays>().count, 1);
  Data::Instance()->CheckNewDay();  // the same day again: only the timer is armed
  EXPECT_EQ(attendance.curIndex, 1);
  EXPECT_EQ(w->Slot<dailytest::NewDays>().count, 1);
  EXPECT_TRUE(TimerManager::Instance()->IsTimer(Data::RemainDayTimerKey));
}

TEST_F(DailyRulesTest, TheMidnightTimerRunsOneResetHalfASecondAfterMidnight) {
  w->Step(0.02);
  Zindle::UIStateManager::Instance()->SetNextStateImmediately<dailytest::NewDayScreen>();
  Main().startTime = gamedatatest::UnixMs(2026, 3, 1, 3, 0);
  gamedatatest::SetClockUtc(2026, 3, 1, 14, 59, 50);  // 23:59:50 local
  // Ten seconds before midnight this finds no new day and only arms the timer. The single event
  // counted below must therefore come from the timer.
  Data::Instance()->CheckNewDay();
  EXPECT_EQ(Main().passDay, 0);
  int newDays = 0;
  double midnightAt = -1, resetAt = -1;
  for (int frame = 0; frame < 1000; ++frame) {  // 20 s of 20 ms frames
    w->Step(0.02);
    // GetPassDay works the count out from the clock, while the passDay field changes only when a
    // reset runs. The gap between the two is the delay being measured.
    if (midnightAt < 0 && Main().GetPassDay() == 1) midnightAt = w->time().unscaledTime;
    if (resetAt < 0 && Main().passDay == 1) resetAt = w->time().unscaledTime;
    newDays = w->Slot<dailytest::NewDays>().count;
  }
  // Midnight comes after about 10 of the 20 seconds, which leaves time for a wrong second reset to
  // show.
  EXPECT_EQ(newDays, 1);
  ASSERT_GT(midnightAt, 0);
  ASSERT_GT(resetAt, 0);
  // Checked every 11 frames, then half a second.
  EXPECT_GE(resetAt - midnightAt, 0.5);
  // The upper bound is the half second, one full check interval of 11 * 0.02 = 0.22 s and 0.05 s
  // of slack, 0.77 s in all.
  EXPECT_LE(resetAt - midnightAt, 0.5 + 11 * 0.02 + 0.05);
  EXPECT_TRUE(TimerManager::Instance()->IsTimer(Data::RemainDayTimerKey)) << "armed again for the next midnight";
}

TEST(DailyOffsetTest, AnOffsetWestOfUtcSurvivesARestartAndKeepsTheDayAtLocalMidnight) {
  test::TempDir dir;
  {
    // The inner scope ends this world before the next one opens the same directory, which is what
    // makes it a restart.
    DeviceWorld w(dir.path(), platform::TimeSpan(-5, 0, 0));
    Data::Instance()->Initialize();
    Data::User::Main()->startTime = gamedatatest::UnixMs(2026, 3, 1, 12, 0);  // 07:00 local
    // The offset reaches the second world only through the saved record, so a failed save must end
    // the test here.
    ASSERT_TRUE(Data::User::Datas()->Save());
  }
  // The device has moved east since; the record keeps the offset it began with.
  DeviceWorld w(dir.path(), platform::TimeSpan(1, 0, 0));
  Data::Instance()->Initialize();
  EXPECT_EQ(Data::User::Main()->LocalTimeOffset(), platform::TimeSpan(-5, 0, 0));
  // With the device's present offset of +1:00 this would be 05:59 on 2 March and already day 1, so
  // a count of 0 proves that the stored offset is used.
  gamedatatest::SetClockUtc(2026, 3, 2, 4, 59);  // 23:59 local
  EXPECT_EQ(Data::User::Main()->GetPassDay(), 0);
  gamedatatest::SetClockUtc(2026, 3, 2, 5, 0);  // 00:00 local
  EXPECT_EQ(Data::User::Main()->GetPassDay(), 1);
}

TEST(GuestNickTest, AGuestNameIsGLettersAndFiveDigits) {
  test::TestWorld w;
  const std::regex form("^G[A-Z]{1,5}[0-9]{5}$");
  std::set<size_t> lengths;
  // Enough draws to meet every length. One to five letters between the G and the five digits give
  // 7 to 11 characters, and all five lengths must turn up.
  for (int i = 0; i < 300; ++i) {
    const std::string nick = UserData::NetworkMain::CreateGuestNick();
    EXPECT_TRUE(std::regex_match(nick, form)) << nick;
    // The pattern alone would accept five zeros, which a guest name never ends in.
    EXPECT_NE(nick.substr(nick.size() - 5), "00000") << nick;
    lengths.insert(nick.size());
  }
  EXPECT_EQ(lengths, (std::set<size_t>{7, 8, 9, 10, 11}));
}

TEST(DeviceIdTest, ADeviceWithoutAnIdGetsADifferentOneAtEachFirstStart) {
  test::TestWorld w;
  // The text "n/a" stands for a device without an id and must not be taken as one, or all such
  // devices would share it.
  EXPECT_EQ(w->application().deviceUniqueIdentifier, "n/a");
  UserData::UserNetwork first, second;
  first.Initialize();
  second.Initialize();
  // 36 characters is the length of a UUID written with its hyphens.
  EXPECT_EQ(first.deviceID.size(), 36u);
  EXPECT_NE(first.deviceID, second.deviceID);
  w->application().deviceUniqueIdentifier = "device-7";
  // Initialising again replaces the generated id with the device's own as soon as there is one.
  first.Initialize();
  EXPECT_EQ(first.deviceID, "device-7");
}

}  // namespace
