/*
 * Carries one use of an action from its attacker to the targets, and turns it into a record that
 * can be sent as JSON. The action key is looked up in the table on each query, so rules such as
 * overlap, apply limit and root type come from the row. While the attacker lives its view id is
 * read from it; afterwards the stored one stands in. sAffect copies the values out, so a receiver
 * needs no attacker object to read them.
 */
#include "racers/actor/AffectData.h"

#include <algorithm>

#include "platform/core/Guid.h"
#include "platform/core/Json.h"
#include "platform/core/SystemRandom.h"
#include "platform/core/Transform.h"
#include "racers/actor/GameActor.h"
#include "tables/TableAccess.h"

namespace {

// The static generator is shared by all calls, so successive ids come from one random sequence.
std::string AffectNewGuid() {
  static platform::SystemRandom random;
  return platform::Guid::NewGuid(random).ToString();
}

}  // namespace

// MasterPositionOr reads master, so master must stay declared before _position in the class:
// members are initialised in declaration order. A null master gives a zero origin and view id 0.
AffectData::AffectData(GameActor* master_, std::string actionKey_, std::shared_ptr<const UserData::UnitData> record_,
                       int layer)
    : guid(AffectNewGuid()),
      master(master_),
      record(std::move(record_)),
      actionKey(std::move(actionKey_)),
      myLayer(layer),
      _position(MasterPositionOr(platform::Vector3::zero())),
      masterViewId_(master_ ? master_->viewID() : 0) {}

AffectData::AffectData(GameActor* master_, std::string actionKey_, std::shared_ptr<const AbilityData> stats_, int layer)
    : guid(AffectNewGuid()),
      master(master_),
      stats(std::move(stats_)),
      actionKey(std::move(actionKey_)),
      myLayer(layer),
      _position(MasterPositionOr(platform::Vector3::zero())),
      masterViewId_(master_ ? master_->viewID() : 0) {}

// applyCount and damagableIdList are left out on purpose of a fresh start: they begin at 0 and
// empty. The origin is the attacker's position now, or the other's stored one if the attacker is
// gone.
AffectData::AffectData(const AffectData& other)
    : guid(AffectNewGuid()),
      master(other.master),
      record(other.record),
      stats(other.stats),
      actionKey(other.actionKey),
      myLayer(other.myLayer),
      _position(other.MasterPositionOr(other._position)),
      masterViewId_(other.MasterViewID()) {}

const AbilityData* AffectData::ability() const {
  if (record) return &record->Ability();
  return stats.get();
}

int AffectData::MasterViewID() const {
  GameActor* m = master.get();
  return m ? m->viewID() : masterViewId_;
}

platform::Vector3 AffectData::MasterPositionOr(const platform::Vector3& fallback) const {
  GameActor* m = master.get();
  return m ? m->transform()->position() : fallback;
}

const Zindle::Table::TableActionData* AffectData::TableActionData() const {
  return Zindle::Table::TableAccess::GetTableActionData(actionKey);
}

// Not const, because a parent-rooted action overwrites the stored origin. Once the attacker is
// gone, the last position stored is returned.
platform::Vector3 AffectData::position() {
  const Zindle::Table::TableActionData* row = TableActionData();
  if (row && (row->durationRootType() == Zindle::Table::RootType::Parent ||
              row->effectRootType() == Zindle::Table::RootType::Parent)) {
    _position = MasterPositionOr(_position);
  }
  return _position;
}

int AffectData::targetMask() const {
  const Zindle::Table::TableActionData* row = TableActionData();
  return row ? row->GetTargetMask(myLayer) : 0;
}

// A row count of 0 means no limit. With a count of 3 this is false at two applications and true
// from the third on.
bool AffectData::IsApplyLimited() const {
  const Zindle::Table::TableActionData* row = TableActionData();
  return row && row->applyCount() > 0 && applyCount >= row->applyCount();
}

float AffectData::GetStat(Zindle::Table::StatType stat) const {
  const AbilityData* a = ability();
  return a ? a->GetStat(stat) : 0;
}

// Overlapping actions may hit a target again, so their targets are not recorded, and
// ContainDamagable answers false for them.
void AffectData::AddDamagable(int viewId) {
  const Zindle::Table::TableActionData* row = TableActionData();
  if (row && row->isOverlap()) return;
  damagableIdList.push_back(viewId);
}

bool AffectData::ContainDamagable(int viewId) const {
  const Zindle::Table::TableActionData* row = TableActionData();
  if ((row && row->isOverlap()) || damagableIdList.empty()) return false;
  return std::find(damagableIdList.begin(), damagableIdList.end(), viewId) != damagableIdList.end();
}

// Reading position() may also refresh the origin stored in data. Without stats, an empty stat set
// is sent.
sAffect::sAffect(AffectData& data)
    : vId(data.MasterViewID()),
      abil(data.ability() ? data.ability()->ToStream() : sAbilityData()),
      acKey(data.actionKey),
      pos(data.position()) {}

const Zindle::Table::TableActionData* sAffect::TableActionData() const {
  return Zindle::Table::TableAccess::GetTableActionData(acKey);
}

std::string sAffect::ToJson() const { return platform::ToJson(*this); }

platform::Result<sAffect> sAffect::FromJson(const std::string& json) {
  auto read = platform::FromJson<sAffect>(json);
  if (!read) return platform::Error{"not a hit record: " + read.message()};
  // Types and values are parallel arrays, paired by index, so a difference in length would leave
  // entries without a partner.
  if (read->abil.type.size() != read->abil.vals.size())
    return platform::Error{"a hit record whose stat types and values differ in length"};
  return std::move(read).value();
}
