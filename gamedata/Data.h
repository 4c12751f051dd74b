#pragma once
// Data: the in-memory root of the running game, with three sides reached
// through static accessors: the player's saved records (Data::User), the
// transient game state (Data::Game) and the login state (Data::Network). The
// sides live in a slot of the current world, so every client world has its
// own; before Initialize (or in a world without it) every accessor gives null.
// Initialize builds the sides, opens the save and installs what lower layers
// read from here: the main record's local time offset for the game clock
// (UtilTime) and the current race's play and match type for the action target
// masks. The root also runs the daily reset: after each local midnight every
// record with a daily rule advances once and the screens hear "OnNewDay".
#include <memory>

#include "framework/singletons/Singleton.h"
#include "gamedata/game/GameDatas.h"
#include "gamedata/game/NetworkDatas.h"
#include "gamedata/records/UserDatas.h"
#include "platform/core/OwnerBound.h"

class Data : public Zindle::Singleton<Data> {
 public:
  static constexpr const char* RemainDayTimerKey = "RemainDay";

  class User {
   public:
    static UserData::UserDatas* Datas();
    static UserData::UserNetwork* Network();
    static UserData::UserMain* Main();
    static UserData::UserUnit* Unit();
    static UserData::UserAttendance* Attendance();
    static UserData::UserBooster* Booster();
    static UserData::UserShop* Shop();
    static UserTutorial* Tutorial();
    static UserOption* Option();
    static UserData::UserLog* Log();
  };

  class Game {
   public:
    static UserData::GameDatas* Datas();
    static UserData::GameActor* Actor();
    static UserData::GameDungeon* Dungeon();
    static UserData::GameCach* Cach();
    static UserData::GameNoticeIcon* NoticeIcon();
    static UserData::GameLockContents* LockContents();
  };

  class Network {
   public:
    static UserData::NetworkDatas* Datas();
    static UserData::NetworkMain* Main();
    static UserData::NetworkCach* Cach();
  };

  // Network side, game side (with its rules), user side; the save deleted when
  // the build flag IsDestroyData says so; the save opened, every record
  // completed from the tables, and the whole container saved at once. A second
  // call replaces every side.
  void Initialize();
  // After a local midnight since the last counted one: one daily step of the
  // records, the new day count, "OnNewDay" to the screens (not saved). Then
  // the midnight timer is armed.
  void CheckNewDay();
  // Arms the game-clock timer "RemainDay" (replacing an earlier one), which
  // runs CheckNewDay half a second after the next local midnight.
  void StartRemainDay();

 private:
  // What the callbacks handed out by the root belong to.
  platform::Lifetime lifetime_;
};
