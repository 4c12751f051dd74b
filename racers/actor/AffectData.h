#pragma once
// AffectData: one application of a table action by an attacker (its stats by
// reference, its layer, the origin and the targets already hit), and sAffect,
// its wire form in "R3": the attacker's view id, its base stats, the action
// key and the origin. The attacker is held weakly: once it is gone the record
// keeps its stored origin and the view id it was made with. Its stats are
// read live from the attacker's record (a change of character gives the record
// a new stat set, which the hit then reads), or from a stat set of its own.
#include <memory>
#include <string>
#include <vector>

#include "framework/serialisation/SerializeVector3.h"
#include "gamedata/game/UnitData.h"
#include "gamedata/stats/AbilityData.h"
#include "gamedata/stats/sAbilityData.h"
#include "platform/core/Class.h"
#include "platform/core/Object.h"
#include "platform/core/Result.h"
#include "platform/core/Vector3.h"
#include "tables/TableAction.h"

class GameActor;

class AffectData {
 public:
  // The attacker's current position is the origin.
  AffectData(GameActor* master, std::string actionKey, std::shared_ptr<const UserData::UnitData> record, int layer);
  AffectData(GameActor* master, std::string actionKey, std::shared_ptr<const AbilityData> stats, int layer);
  // A copy with a new guid, no targets hit and no applications yet.
  AffectData(const AffectData& other);
  AffectData& operator=(const AffectData&) = delete;
  std::shared_ptr<AffectData> Clone() const { return std::make_shared<AffectData>(*this); }

  std::string guid;
  platform::Ref<GameActor> master;
  std::shared_ptr<const UserData::UnitData> record;  // the attacker's record, shared
  std::shared_ptr<const AbilityData> stats;          // used without a record
  std::string actionKey;
  int myLayer = 0;
  int applyCount = 0;
  std::vector<int> damagableIdList;

  // The attacker's view id when the record was made (or its current one).
  int MasterViewID() const;
  // The attacker's current stats; null without either source.
  const AbilityData* ability() const;
  const Zindle::Table::TableActionData* TableActionData() const;
  // Rooted at the parent: the attacker's current position (stored as the
  // origin while it lives); otherwise the stored origin.
  platform::Vector3 position();
  void SetPosition(const platform::Vector3& p) { _position = p; }
  int targetMask() const;
  bool IsValid() const { return !actionKey.empty(); }
  bool IsApplyLimited() const;
  float GetStat(Zindle::Table::StatType stat) const;
  void AddDamagable(int viewId);
  bool ContainDamagable(int viewId) const;

 private:
  platform::Vector3 MasterPositionOr(const platform::Vector3& fallback) const;

  platform::Vector3 _position;
  int masterViewId_ = 0;
};

// The wire form of a hit.
struct sAffect {
  int32_t vId = 0;
  sAbilityData abil;
  std::string acKey;
  Zindle::SerializeVector3 pos;

  sAffect() = default;
  explicit sAffect(AffectData& data);

  float GetStat(Zindle::Table::StatType stat) const { return abil.GetStat(stat); }
  const Zindle::Table::TableActionData* TableActionData() const;

  std::string ToJson() const;
  // Refuses a text that is not an sAffect, or whose stat arrays differ in length.
  static platform::Result<sAffect> FromJson(const std::string& json);
};
ZCLASS(sAffect, FIELDS(vId, abil, acKey, pos))
