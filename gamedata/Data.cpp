/*
 * Holds the user, game and network sides in a slot of the current world and serves them through
 * static accessors that look the slot up on each call. Initialize fills the slot and installs the
 * sources for the clock and the action masks. The daily reset is a loop: CheckNewDay arms a timer
 * through StartRemainDay, and the timer's completion leads back to CheckNewDay.
 */
#include "gamedata/Data.h"

#include "framework/events/EventName.h"
#include "framework/states/UIStateManager.h"
#include "framework/utilities/Util.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/settings/UtilTime.h"
#include "gamedata/timers/TimerManager.h"
#include "platform/core/World.h"
#include "tables/ActionTargetHook.h"

namespace {

// The three sides of the current world.
struct DataSides {
  std::shared_ptr<UserData::UserDatas> userData;
  std::shared_ptr<UserData::GameDatas> gameData;
  std::shared_ptr<UserData::NetworkDatas> networkData;
};

// The lookup gives null where the world has no such slot, and the accessors pass that null on.
DataSides* DataSidesOfWorld() { return platform::World::Current().FindSlot<DataSides>(); }

// The member pointer picks the side at the call. Null covers both a world without the slot and a
// side not yet built.
template <class Side>
Side* DataSide(std::shared_ptr<Side> DataSides::*side) {
  DataSides* sides = DataSidesOfWorld();
  return sides ? (sides->*side).get() : nullptr;
}

// A record of the user side, by its field.
template <class Record>
Record* DataUserRecord(std::shared_ptr<Record> UserData::UserDatas::*field) {
  // User records sit behind their own shared pointers, so a record can be null even when the side
  // exists.
  UserData::UserDatas* datas = DataSide(&DataSides::userData);
  return datas ? (datas->*field).get() : nullptr;
}

template <class Part>
Part* DataGamePart(Part UserData::GameDatas::*field) {
  // Game parts are plain members of the side, so the returned address is good only as long as that
  // side lives; a second Initialize replaces it.
  UserData::GameDatas* datas = DataSide(&DataSides::gameData);
  return datas ? &(datas->*field) : nullptr;
}

template <class Part>
Part* DataNetworkPart(Part UserData::NetworkDatas::*field) {
  UserData::NetworkDatas* datas = DataSide(&DataSides::networkData);
  return datas ? &(datas->*field) : nullptr;
}

}  // namespace

UserData::UserDatas* Data::User::Datas() { return DataSide(&DataSides::userData); }
UserData::UserNetwork* Data::User::Network() { return DataUserRecord(&UserData::UserDatas::network); }
UserData::UserMain* Data::User::Main() { return DataUserRecord(&UserData::UserDatas::main); }
UserData::UserUnit* Data::User::Unit() { return DataUserRecord(&UserData::UserDatas::unit); }
UserData::UserAttendance* Data::User::Attendance() { return DataUserRecord(&UserData::UserDatas::attendance); }
UserData::UserBooster* Data::User::Booster() { return DataUserRecord(&UserData::UserDatas::booster); }
UserData::UserShop* Data::User::Shop() { return DataUserRecord(&UserData::UserDatas::shop); }
UserTutorial* Data::User::Tutorial() { return DataUserRecord(&UserData::UserDatas::tutorial); }
UserOption* Data::User::Option() { return DataUserRecord(&UserData::UserDatas::option); }
UserData::UserLog* Data::User::Log() { return DataUserRecord(&UserData::UserDatas::log); }

UserData::GameDatas* Data::Game::Datas() { return DataSide(&DataSides::gameData); }
UserData::GameActor* Data::Game::Actor() { return DataGamePart(&UserData::GameDatas::actor); }
UserData::GameDungeon* Data::Game::Dungeon() { return DataGamePart(&UserData::GameDatas::dungeon); }
UserData::GameCach* Data::Game::Cach() { return DataGamePart(&UserData::GameDatas::cach); }
UserData::GameNoticeIcon* Data::Game::NoticeIcon() { return DataGamePart(&UserData::GameDatas::noticeIcon); }
UserData::GameLockContents* Data::Game::LockContents() { return DataGamePart(&UserData::GameDatas::lockContents); }

UserData::NetworkDatas* Data::Network::Datas() { return DataSide(&DataSides::networkData); }
UserData::NetworkMain* Data::Network::Main() { return DataNetworkPart(&UserData::NetworkDatas::main); }
UserData::NetworkCach* Data::Network::Cach() { return DataNetworkPart(&UserData::NetworkDatas::cach); }

void Data::Initialize() {
  DataSides& sides = platform::World::Current().Slot<DataSides>();
  // What the clock and the action masks read; both look the record up on
  // every read, so a replaced side is seen at once.
  UtilTime::SetLocalTimeOffsetSource(lifetime_, [] {
    const UserData::UserMain* main = Data::User::Main();
    // Without a main record the clock gets a zero offset.
    return main ? main->LocalTimeOffset() : platform::TimeSpan::Zero();
  });
  Zindle::Table::ActionTargetHook::Set([] {
    const UserData::GameDungeon* dungeon = Data::Game::Dungeon();
    return dungeon ? Zindle::Table::ActionRace{dungeon->playType, dungeon->matchType} : Zindle::Table::ActionRace{};
  });

  // Each side enters the slot before its own set-up calls, so the static accessors already reach
  // it from inside them. The user side comes last and can find the other two.
  sides.networkData = std::make_shared<UserData::NetworkDatas>();
  sides.gameData = std::make_shared<UserData::GameDatas>();
  sides.gameData->OnInitialize();
  sides.userData = std::make_shared<UserData::UserDatas>();
  UserData::UserDatas& user = *sides.userData;
  // Has to run before Open, so that the old save is gone when the records are opened.
  if (GlobalData::IsDestroyData()) user.Delete();
  user.Open();
  user.OnStart();
  user.Save();
}

void Data::CheckNewDay() {
  UserData::UserDatas* user = User::Datas();
  UserData::UserMain* main = User::Main();
  if (!user || !main) return;
  const int32_t passDay = main->GetPassDay();
  // The step runs once however many days went by: with 3 stored and 5 now, OnNewDay is called one
  // time and 5 is stored. A count that is equal or lower changes nothing.
  if (main->passDay < passDay) {
    user->OnNewDay();
    main->passDay = passDay;
    // Sent after the records and the count are updated, so screens that read them see the new day.
    Zindle::UIStateManager::Send(Zindle::EventName::OnNewDay);
  }
  // Armed even when no new day was found, which keeps the loop going.
  StartRemainDay();
}

void Data::StartRemainDay() {
  const UserData::UserMain* main = User::Main();
  if (!main) return;
  // At 23:59:00 local time this is one minute, and the check follows at half a second past
  // midnight.
  const platform::TimeSpan remain = main->GetRemainDayTime();
  std::shared_ptr<TimerRealtime> timer =
      TimerManager::Instance()->SetTimerRealtime(RemainDayTimerKey, UtilTime::Now(), remain, 10);
  // The delayed call outlasts the timer's callback, so it carries its own tie to the root's
  // lifetime.
  platform::OwnerBound<void()> check(lifetime_, [this] { CheckNewDay(); });
  timer->AddComplete(Timer::Callback(
      lifetime_, this, [check] { Zindle::Util::WaitSecond([check] { check(); }, 0.5f, platform::Segment::Update); }));
  timer->OnBuild();
}
