#pragma once
// GameAccessManager: the current scene's game root, kept across scene loads
// (one per world), and the section questions units, AI racers and the race
// ask. The root is a weak reference: once its scene is gone it reads as none,
// and the section questions answer null. While a manager lives in a world it
// is the racers' course root there; a world without one keeps the racers' own
// lookup of the live course root.
#include "flow/roots/GameBaseRoot.h"
#include "framework/singletons/MonoSingletonDontDestory.h"
#include "gamedata/ui/SceneType.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"

class GameAccessManager : public Zindle::MonoSingletonDontDestory<GameAccessManager> {
 public:
  platform::Ref<GameBaseRoot> gameRoot;

  // Tutorial, Lobby and PvP take the loaded scene's root of that kind (none
  // when the scene has none); Title and Arena keep the earlier reference.
  void OnChangeScene(SceneType sceneType);

  // gameRoot when it is live and of that kind, else null.
  GameRootTutorial* GetRootTutorial() const { return dynamic_cast<GameRootTutorial*>(gameRoot.get()); }
  GameRootLobby* GetRootLobby() const { return dynamic_cast<GameRootLobby*>(gameRoot.get()); }
  GameRootPvP* GetRootPvP() const { return dynamic_cast<GameRootPvP*>(gameRoot.get()); }

  // The current root's section; null without a manager or a live root.
  static BaseSection* Section();
  // Section when it is a race track, else null.
  static DungeonSection* GetDungeonSection();
  // Sets the live root's section; nothing without one.
  static void SetSection(BaseSection* section);

 protected:
  void OnCreate() override;
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(GameAccessManager, Zindle::ZindleBehaviour, FIELDS(gameRoot))
