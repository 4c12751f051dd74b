#pragma once
// GameDatas: the transient game state on the data root's game side: the local
// player's actor record, the current race, the race-start snapshot, the notice
// rules and the content-lock rules. Rebuilt at every start, never saved.
#include "gamedata/game/GameActor.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/lobby/GameLockContents.h"
#include "gamedata/lobby/GameNoticeIcon.h"
#include "gamedata/records/GameCach.h"

namespace UserData {

class GameDatas {
 public:
  GameActor actor;
  GameDungeon dungeon;
  GameCach cach;
  GameNoticeIcon noticeIcon;
  GameLockContents lockContents;

  // Registers the notice rules, then the lock rules.
  void OnInitialize() {
    noticeIcon.OnInitialize();
    lockContents.OnInitialize();
  }
  // A race scene starts: no player unit yet, the race record reset.
  void OnStartDungeon() {
    actor.OnStart();
    dungeon.OnStart();
  }
  void OnEndDungeon() {}
};

}  // namespace UserData
