// The unit's remote calls: sending by message name, and each call's receiver,
// with the sender checks; and the stream with the copies' follow step.
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/camera/CameraManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/room/RoomClient.h"
#include "racers/actor/RemoteSender.h"
#include "racers/hooks/UnitHooks.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitView.h"
#include "racers/unit/UnitManager.h"
#include "tables/TableAccess.h"

namespace {

// Keys arrive from other clients, so R4 and R11 check them against the unit table before any of
// the unit's state changes.
bool UnitRpcKnownKey(const std::string& key) { return Zindle::Table::TableAccess::GetTableUnitData(key) != nullptr; }

}  // namespace

bool GameUnit::FromController(const platform::room::NetworkMessageInfo& info, const char* call) const {
  // The sender is held against the controller of this unit's own view. R3 cannot use this check,
  // as it is sent by the attacker's side.
  if (racers::SentByController(networkView(), info)) return true;
  platform::Debug::LogWarning(std::string("GameUnit: \"") + call + "\" on view " + std::to_string(viewID()) + " from " +
                              racers::SenderText(info) + " refused: not the unit's controller");
  return false;
}

// --- sending ------------------------------------------------------------------------------------

bool GameUnit::OnRPC(Zindle::EventMessage& msg) {
  // The base gets the message first; what it has handled is not sent a second time.
  if (GameActor::OnRPC(msg)) return true;
  platform::room::NetworkView* view = networkView();
  if (!view) return false;
  const std::string& name = msg.Msg;
  const Zindle::EventParamPtr& p = msg.InParams;
  int32_t i1 = 0, i2 = 0;
  float f = 0;
  bool b = false;
  std::string s;
  // Both the name and the parameter types must match. A known name with other types falls through
  // to the final false and nothing is sent. "R3" and "R5" have no branch here, so they too end in
  // false unless the base took them.
  if (name == "R1" && Zindle::TryCast(p, i1)) return view->RPC(&GameUnit::R1, i1);
  if (name == "R2" && Zindle::TryCast(p, f)) return view->RPC(&GameUnit::R2, f);
  if (name == "R4" && Zindle::TryCast(p, s)) return view->RPC(&GameUnit::R4, s);
  if (name == "R6" && Zindle::TryCast(p, f)) return view->RPC(&GameUnit::R6, f);
  if (name == "R7" && Zindle::TryCast(p, s)) return view->RPC(&GameUnit::R7, s);
  if (name == "R8" && Zindle::TryCast(p, i1, b)) return view->RPC(&GameUnit::R8, i1, b);
  if (name == "R9" && Zindle::TryCast(p, i1, i2)) return view->RPC(&GameUnit::R9, i1, i2);
  if (name == "R11") {
    std::shared_ptr<UserData::UnitData> record;
    if (!Zindle::TryCast(p, record) || !record) return false;
    // The record travels as JSON text, which the receiver parses and checks again.
    return view->RPC(&GameUnit::R11, platform::ToJson(*record));
  }
  if (name == "R12" && Zindle::TryCast(p, b)) return view->RPC(&GameUnit::R12, b);
  if (name == "R14" && Zindle::TryCast(p, i1, f)) return view->RPC(&GameUnit::R14, i1, f);
  // This call has no arguments, so a message that carries parameters does not match.
  if (name == "R15" && p == nullptr) return view->RPC(&GameUnit::R15);
  if (name == "R16" && Zindle::TryCast(p, s)) return view->RPC(&GameUnit::R16, s);
  if (name == "R17" && Zindle::TryCast(p, f)) return view->RPC(&GameUnit::R17, f);
  return false;
}

// --- receivers -------------------------------------------------------------------------------------

void GameUnit::R1(int32_t layer, const platform::room::NetworkMessageInfo& info) {
  if (!FromController(info, "R1")) return;
  GameUnitModel* model = UnitModel();
  // A layer of 0 or less asks each receiver to work out its own: MyLayer depends on the local
  // player, so one message can give the ally layer on one client and the opponent layer on
  // another. Without a model the number is applied as it came.
  gameObject()->SetLayer(layer <= 0 && model ? model->MyLayer() : layer);
}

void GameUnit::R2(float alpha, const platform::room::NetworkMessageInfo& info) {
  if (!FromController(info, "R2")) return;
  if (GameUnitView* view = UnitView()) view->SetAlpha(alpha);
}

void GameUnit::R3(const std::string& json, const platform::room::NetworkMessageInfo& info) {
  // Parsing has to come before the sender check, because the attacker's view id is inside the
  // message.
  auto read = sAffect::FromJson(json);
  if (!read) {
    platform::Debug::LogWarning("GameUnit: \"R3\" on view " + std::to_string(viewID()) + " dropped: " + read.message());
    return;
  }
  const sAffect& affect = *read;
  platform::World* w = world();
  platform::room::NetworkView* attacker = w ? platform::room::RoomClient::Of(*w).GetView(affect.vId) : nullptr;
  // A hit is reported by whoever controls the attacker, not the unit that is hit, so the sender is
  // compared with the attacker's view.
  if (!racers::SentByController(attacker, info)) {
    platform::Debug::LogWarning("GameUnit: \"R3\" on view " + std::to_string(viewID()) + " from " +
                                racers::SenderText(info) + " refused: not the controller of the attacker " +
                                std::to_string(affect.vId));
    return;
  }
  const Zindle::Table::TableActionData* row = affect.TableActionData();
  // Rows with another apply type end here, as does a unit that has no event state machine.
  if (!row || row->applyType() != Zindle::Table::ActionApplyType::Abnormal || !EventFSM) return;
  // When OnAbnormal answers false, the hit gives neither a shake nor an effect.
  if (!OnAbnormal(affect)) return;
  // The shake is felt by the hit racer's own player: never on the master for an AI racer.
  GameUnitModel* hitModel = UnitModel();
  if (row->isHitShake() && hitModel && hitModel->IsMine) {
    GameUnit* source = UnitManager::Instance()->GetUnit(affect.vId);
    // The shake needs an attacker that is still listed and is a player; a hit from another kind of
    // unit leaves the camera still.
    if (source && source->IsPlayer()) {
      if (CameraManager* camera = CameraManager::Instance()) camera->OnShake(0, 0, 0, 90, false, true);
    }
  }
  if (!row->hitEffectName().empty() && UnitHooks::Effect())
    UnitHooks::Effect()(*this, row->hitEffectName(), row->hitEffectPositionType());
}

void GameUnit::R4(const std::string& key, const platform::room::NetworkMessageInfo& info) {
  if (!FromController(info, "R4")) return;
  if (!UnitRpcKnownKey(key)) {
    platform::Debug::LogWarning("GameUnit: \"R4\" with the unknown unit \"" + key + "\" dropped");
    return;
  }
  OnChangeUnit(key);
}

void GameUnit::OnChangeUnit(const std::string& key) {
  // The status effects and indicators end while the old character's record and view are still in
  // place. ApplyUnit replaces both, so running it first would make those endings act on the new
  // character.
  OnExit_Abnormal();
  OnExit_Indicator();
  ClearEvent();
  ApplyUnit(key);
}

void GameUnit::ApplyUnit(const std::string& key) {
  // The model goes first: it re-initialises the record, and the prefab name for the view is read
  // from that record's table row. The animation receiver is set again after each SpawnView. Both
  // the first spawn and a later change of character come through here.
  if (GameUnitModel* model = UnitModel()) model->OnChangeUnit(key);
  if (GameUnitView* view = UnitView()) {
    view->SpawnView();
    view->SetAnimationReceiver(this);
  }
  RefreshPhysics();
}

void GameUnit::R5(const platform::Vector3& position, const platform::Quaternion& rotation,
                  const platform::room::NetworkMessageInfo& info) {
  if (!FromController(info, "R5")) return;
  if (GameUnitModel* model = UnitModel()) {
    // The pose is stored as well as passed to the base. Otherwise FixedUpdateSynchronize would
    // keep steering a copy towards the older stored pose.
    model->SetPosition(position);
    model->SetRotation(rotation);
  }
  hasSyncPose_ = true;
  GameActor::R5(position, rotation, info);
}

void GameUnit::R6(float mass, const platform::room::NetworkMessageInfo& info) {
  if (!FromController(info, "R6")) return;
  if (platform::Rigidbody* body = rigidbody.get()) body->SetMass(mass);
}

void GameUnit::R7(const std::string& animationName, const platform::room::NetworkMessageInfo& info) {
  if (!FromController(info, "R7")) return;
  // Stored before the view refreshes, so the refresh finds the new name. OnAnimation compares its
  // next name with this value, so a repeat of it is not sent unless forced.
  if (GameUnitModel* model = UnitModel()) model->SetAnimationName(animationName);
  if (GameUnitView* view = UnitView()) view->OnRefresh();
}

void GameUnit::R8(int32_t round, bool isWin, const platform::room::NetworkMessageInfo& /*info*/) {
  // Open to every member: each client sends it at the race end.
  GameUnitModel* model = UnitModel();
  if (!model) return;
  model->IsWin = isWin;
  model->SetRound(round);
  // The rank is not part of the message: each client takes it from its own UnitManager.
  if (UserData::StatusData* status = model->Status()) status->goalRank = UnitManager::Instance()->GetRank(viewID());
  // Entered last, so that the end state starts with the win flag, round and goal rank already in
  // place.
  SetStateImmediately<GameUnitStateEnd>();
}

void GameUnit::R9(int32_t round, int32_t targetIndex, const platform::room::NetworkMessageInfo& info) {
  if (!FromController(info, "R9")) return;
  if (GameUnitModel* model = UnitModel()) {
    // These two values are the progress part of RankValueOf, so this call can change the unit's
    // place in the ranking.
    model->SetRound(round);
    model->SetSectionIndex(targetIndex);
  }
}

void GameUnit::R11(const std::string& json, const platform::room::NetworkMessageInfo& info) {
  if (!FromController(info, "R11")) return;
  auto read = platform::FromJson<UserData::UnitData>(json);
  // The record must parse, carry a status and name a listed unit. Without a status the model's
  // setters would silently drop poses, rounds and animation names.
  if (!read || !read->status || !UnitRpcKnownKey(read->key)) {
    platform::Debug::LogWarning("GameUnit: \"R11\" on view " + std::to_string(viewID()) +
                                " dropped: not a record of a known unit");
    return;
  }
  // "R11" may arrive more than once for a unit; the flag keeps the unit from being added as a
  // callback target again.
  if (platform::room::NetworkView* view = networkView(); view && !registeredAsTarget_) {
    view->AddCallbackTarget(this);
    registeredAsTarget_ = true;
  }
  OnSpawnUnit(*read);
}

void GameUnit::OnSpawnUnit(const UserData::UnitData& received) {
  GameUnitModel* model = UnitModel();
  if (!model) return;
  platform::room::NetworkView* view = networkView();
  model->unitData->SetData(received);
  // A room view does not count as the player's own, even on the client that controls it. This must
  // be set before ApplyUnit, because OnChangeUnit reads it for the layer and for the list of used
  // keys.
  model->IsMine = view && view->IsMine() && !view->IsRoomView();
  model->isHUDRank = true;
  AddUnit();
  ApplyUnit(received.key);
  // This asks the view, not model->IsMine: a room view on its controlling client keeps its
  // constraints, while copies elsewhere get the copy constraints and follow the stored pose.
  if (view && !view->IsMine()) {
    if (platform::Rigidbody* body = rigidbody.get())
      body->SetConstraints(static_cast<platform::RigidbodyConstraints>(kCopyConstraints));
  }
}

void GameUnit::R12(bool isInvincible, const platform::room::NetworkMessageInfo& info) {
  if (!FromController(info, "R12")) return;
  if (GameUnitModel* model = UnitModel()) model->IsInvincible = isInvincible;
  if (GameUnitView* view = UnitView()) view->SetAlpha(isInvincible ? 0.5f : 1.0f);
}

void GameUnit::R14(int32_t layer, float alpha, const platform::room::NetworkMessageInfo& info) {
  if (!FromController(info, "R14")) return;
  // Unlike R1, the layer is applied as sent, with no fallback to MyLayer for 0 or less.
  gameObject()->SetLayer(layer);
  if (GameUnitView* view = UnitView()) view->SetAlpha(alpha);
}

void GameUnit::R15(const platform::room::NetworkMessageInfo& info) {
  // Only for a unit whose owner is no longer in the room.
  platform::room::NetworkView* view = networkView();
  // The usual controller check is replaced by this one, since the owner has left and someone else
  // has to send the call. Room views are refused, as is a view that still has an owner.
  if (!view || view->IsRoomView() || view->owner()) {
    platform::Debug::LogWarning("GameUnit: \"R15\" on view " + std::to_string(viewID()) + " from " +
                                racers::SenderText(info) + " refused: its owner is still in the room");
    return;
  }
  gameObject()->SetActive(false);
  if (GameUnitModel* model = UnitModel()) {
    // With section and round at 0 the rank value shrinks to 100 / distance, plus the goal term if
    // the unit had finished.
    model->SetSectionIndex(0);
    model->SetRound(0);
    model->isHUDRank = false;
  }
}

void GameUnit::R16(const std::string& emojiKey, const platform::room::NetworkMessageInfo& info) {
  if (!FromController(info, "R16")) return;
  Zindle::UIStateManager::Send("ShowEmoji", viewID(), emojiKey);
}

void GameUnit::R17(float phase, const platform::room::NetworkMessageInfo& info) {
  if (!FromController(info, "R17")) return;
  if (GameUnitView* view = UnitView()) view->SetHitEffect(phase);
}

// --- stream ------------------------------------------------------------------------------------------

void GameUnit::OnSerializeView(platform::room::NetworkStream& stream, const platform::room::NetworkMessageInfo& info) {
  platform::Transform* t = transform();
  if (stream.IsWriting()) {
    // The order and the spaces must match the reading side: world position, then local rotation,
    // then local scale. FixedUpdateSynchronize applies them in the same spaces.
    stream.SendNext(t->position());
    stream.SendNext(t->localRotation());
    stream.SendNext(t->localScale());
    return;
  }
  if (!racers::SentByController(networkView(), info)) return;
  auto position = stream.ReceiveNextAs<platform::Vector3>();
  auto rotation = stream.ReceiveNextAs<platform::Quaternion>();
  auto scale = stream.ReceiveNextAs<platform::Vector3>();
  GameUnitModel* model = UnitModel();
  // The pose is taken whole or not at all; one value of the wrong type leaves the previous pose as
  // the target.
  if (!position || !rotation || !scale || !model) return;
  model->SetPosition(*position);
  model->SetRotation(*rotation);
  model->SetScale(*scale);
  hasSyncPose_ = true;
}

void GameUnit::FixedUpdateSynchronize() {
  platform::room::NetworkView* view = networkView();
  GameUnitModel* model = UnitModel();
  // Until the first streamed pose the stored one is empty: nothing to follow.
  if (!view || view->IsMine() || !model || !hasSyncPose_) return;
  platform::Transform* t = transform();
  // The share of the remaining gap closed in each step. With a fixed step of 0.02 s, k is 0.2, so
  // a gap of 1 becomes 0.8, then 0.64.
  const float k = 10.0f * platform::Time::fixedDeltaTime();
  const platform::Vector3 target = model->Position();
  // Both sides are squared, which saves a square root. At or beyond the limit the copy is placed
  // on the target at once instead of sliding across the course.
  if ((t->position() - target).sqrMagnitude() >= kJumpDistanceSquared) {
    t->SetPosition(target);
  } else {
    // The clamp matters for fixed steps above 0.1 s, where k passes 1 and would carry the copy
    // beyond its target.
    t->SetPosition(platform::Vector3::Lerp(t->position(), target, platform::Mathf::Clamp01(k)));
  }
  t->SetLocalRotation(platform::Quaternion::Slerp(t->localRotation(), model->Rotation(), k));
  t->SetLocalScale(platform::Vector3::Lerp(t->localScale(), model->Scale(), platform::Mathf::Clamp01(k)));
}
