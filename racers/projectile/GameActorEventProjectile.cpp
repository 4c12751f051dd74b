/*
 * Turns a projectile key into one thrown projectile during the state's entry. The key leads to a
 * table row, the row to an action built on the shooter's record and to a template, and
 * Projectile::Shot joins the two. A missing piece on the way ends the throw quietly with null, and
 * the state removes itself either way.
 */
#include "racers/projectile/GameActorEventProjectile.h"

#include <memory>

#include "framework/events/IEventParamExtensions.h"
#include "framework/utilities/Util.h"
#include "gamedata/sound/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/room/RoomClient.h"
#include "racers/actor/GameActor.h"
#include "racers/hooks/UnitHooks.h"
#include "racers/projectile/Projectile.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "tables/TableAccess.h"
#include "tables/TableProjectile.h"

ZUNIT_EVENT(GameUnitEventProjectile);

namespace {

// The shooter's action for `actionKey`, on its record's live stats; only
// racers carry a record, so other actors throw nothing.
std::shared_ptr<AffectData> ProjectileShotAffect(GameActor& shooter, const std::string& actionKey) {
  auto* unit = dynamic_cast<GameUnit*>(&shooter);
  GameUnitModel* model = unit ? unit->UnitModel() : nullptr;
  if (!model || !model->unitData) return nullptr;
  return std::make_shared<AffectData>(&shooter, actionKey, model->unitData, model->MyLayer());
}

}  // namespace

void GameActorEventProjectile::SetParams(Zindle::EventParamPtr stateParams) {
  GameActorEventState::SetParams(std::move(stateParams));
  // Cleared first, so parameters that hold no string leave an empty key and not the one of an
  // earlier use.
  projectileKey.clear();
  std::string key;
  if (Zindle::TryCast(StateParams, key)) projectileKey = std::move(key);
}

void GameActorEventProjectile::OnEnter() {
  GameActorEventState::OnEnter();
  OnShotProjectile();
  RemoveStateImmediately();
}

Projectile* GameActorEventProjectile::OnShotProjectile() {
  GameActor* shooter = Owner;
  const Zindle::Table::TableProjectileData* row = Zindle::Table::TableAccess::GetTableProjectileData(projectileKey);
  if (!shooter || !row || row->projectileName().empty()) return nullptr;
  // Built before the object is made, so a shooter without a record leaves no idle projectile
  // behind.
  std::shared_ptr<AffectData> affect = ProjectileShotAffect(*shooter, row->actionKey());
  if (!affect) return nullptr;
  platform::Transform* at = shooter->transform();
  const std::string path = std::string(kFolder) + row->projectileName();
  platform::GameObject* object = nullptr;
  // The shooter's view id must stay the first instantiation value:
  // Projectile::OnNetworkInstantiate reads it from the front to choose layer and transparency.
  if (row->isNetworkSpawn()) {
    object = platform::room::RoomClient::Current().Instantiate(
        path, at->position(), platform::Quaternion::identity(), 0,
        {platform::room::Value(static_cast<int32_t>(shooter->viewID()))});
  } else if ((object = Zindle::Util::LoadInstantiate(path))) {
    object->transform()->SetPosition(at->position());
  }
  Projectile* projectile = object ? object->GetComponent<Projectile>() : nullptr;
  if (!projectile) return nullptr;
  projectile->transform()->SetParent(at->parent(), true);
  projectile->transform()->SetPosition(at->position());
  // Placed and parented before this call, because Shot takes the current position as the start of
  // the flight. A ProjectileNone completes inside Shot, so the pointer returned below may belong
  // to a projectile that has already ended.
  projectile->Shot(affect, affect->position(), nullptr);
  if (shooter->IsPlayer() && !row->soundKey().empty()) SoundManager::Instance()->OnPlay(row->soundKey());
  return projectile;
}
