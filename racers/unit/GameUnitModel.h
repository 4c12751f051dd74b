#pragma once
// GameUnitModel: a unit's data side: its per-race record (UnitData), stats,
// side and layer, rank and the inputs of its rank value, and its course copy
// (the creating client only). Without a record or stats it answers neutral
// values (speed 0, mass and radius 1, an empty nickname).
#include <memory>
#include <string>

#include "gamedata/game/UnitData.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "racers/actor/GameActor.h"
#include "racers/hooks/UnitHooks.h"
#include "tables/TableUnit.h"

class GameUnit;

class GameUnitModel : public GameActorModel {
 public:
  std::shared_ptr<UserData::UnitData> unitData = std::make_shared<UserData::UnitData>();
  float speed = 0;
  bool IsMine = false;
  bool isHUDRank = true;
  bool IsInvincible = false;
  bool IsPlayer = false;
  bool IsWin = false;
  int rank = 0;
  std::string debugState;
  std::string debugAnimation;
  std::unique_ptr<IUnitSection> Section;
  platform::Vector3 direction = platform::Vector3::zero();

  UserData::ActorData* ActorData() const override { return unitData.get(); }
  AbilityData* Ability() const override;
  UserData::StatusData* Status() const override;
  int MyLayer() const override;
  // Keeps the record (when it is a UnitData), then makes the course copy.
  void OnEnter(std::shared_ptr<UserData::ActorData> data) override;

  virtual std::string SectionName() const;
  virtual const Zindle::Table::TableUnitData* TableUnitData() const;
  virtual float Speed();
  // On the local player's side: the room property "C0" decides.
  virtual bool IsTeam() const;
  // Single precision, widened: progress first, then nearness to the segment's end.
  virtual double RankValue() const;
  // The rank value of a status record at p (also for a unit that is gone).
  static double RankValueOf(const UserData::StatusData* status, const platform::Vector3& p);
  virtual void CreateSection();
  virtual void OnTargetArrival();
  // Another character: the record re-initialised, the layer, the race's used keys.
  virtual void OnChangeUnit(const std::string& key);
  void OnStartReady();

  std::string ViewPrefabName() const;
  float Mass() const;
  float Radius() const;
  std::string NickName() const;
  std::string Team() const;
  int Round() const;
  void SetRound(int round);
  int SectionIndex() const;
  void SetSectionIndex(int index);
  int GoalRank() const;
  std::string AnimationName() const;
  void SetAnimationName(const std::string& name);
  platform::Vector3 Position() const;
  void SetPosition(const platform::Vector3& p);
  platform::Quaternion Rotation() const;
  void SetRotation(const platform::Quaternion& q);
  platform::Vector3 Scale() const;
  void SetScale(const platform::Vector3& s);
  int MaxRound() const;
  bool IsGoal() const { return Round() >= MaxRound() + 1; }
  bool IsGoalOrWin() const { return IsGoal() || IsWin; }
  bool IsAlive() const { return false; }

  GameUnit* Unit() const;
};
ZCLASS(GameUnitModel, GameActorModel)
