#pragma once
// The game root of a playable scene: the scene's course root (its section),
// set in the scene and replaceable at run time. The race, lobby and tutorial
// roots are its kinds; GameAccessManager finds the current one by kind.
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/nav/LocalNavMeshBuilder.h"
#include "racers/course/Section.h"

class GameBaseRoot : public platform::Component {
 public:
  platform::Ref<BaseSection> section;

  BaseSection* Section() const { return section.get(); }
  void SetSection(BaseSection* value) { section = value; }
};
ZCLASS(GameBaseRoot, platform::Component, FIELDS(section))

// A race scene's root: its section is the track.
class GameRootPvP : public GameBaseRoot {};
ZCLASS(GameRootPvP, GameBaseRoot)

// The lobby's root, with the navigation-mesh builder around the player's area.
class GameRootLobby : public GameBaseRoot {
 public:
  platform::Ref<platform::LocalNavMeshBuilder> NavMeshBuilder;
};
ZCLASS(GameRootLobby, GameBaseRoot, FIELDS(NavMeshBuilder))

// The tutorial field's root, with its navigation-mesh builder.
class GameRootTutorial : public GameBaseRoot {
 public:
  platform::Ref<platform::LocalNavMeshBuilder> NavMeshBuilder;
};
ZCLASS(GameRootTutorial, GameBaseRoot, FIELDS(NavMeshBuilder))
