/*
 * Ties a unit to its own course copy and moves that copy forward as the unit reaches targets. A
 * static initializer registers two UnitHooks callbacks, through which unit code gets a section and
 * the current course root. Create spawns the copy, OnStartReady sets it to the model's segment,
 * and OnTargetArrival then steps segment and round and either finishes the race for the unit or
 * sends it back to its entry state.
 */
#include "racers/course/UnitCourse.h"

#include "framework/states/UIStateManager.h"
#include "framework/utilities/Util.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/room/RoomProperty.h"
#include "platform/room/RoomClient.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/UnitManager.h"

namespace {

// The first finisher starts the shared end count-down. The write expects the
// key absent, so a second finisher (even one that has not yet heard of the
// first) never moves it.
void UnitCourseStartEndCountDown() {
  platform::room::Room* room = platform::room::RoomClient::Current().CurrentRoom();
  if (room == nullptr || room->CustomProperties().count(RoomProperty::Room::GameEndCountDown) > 0) return;
  const double now = platform::room::RoomClient::Current().Time();
  room->SetCustomProperties({{RoomProperty::Room::GameEndCountDown, platform::room::Value(now)}},
                            {{RoomProperty::Room::GameEndCountDown, platform::room::Value()}});
}

// The constant exists only so that the lambda runs during static initialization and fills both
// hooks.
[[maybe_unused]] const bool unit_course_hooks_installed = [] {
  UnitHooks::Section() = [](GameUnitModel& model) { return UnitCourse::Create(model); };
  UnitHooks::Course() = []() -> IDungeonCourse* { return BaseSection::Current(); };
  return true;
}();

}  // namespace

std::unique_ptr<IUnitSection> UnitCourse::Create(GameUnitModel& model) {
  Zindle::Pool* pool = PoolManager::SectionPool();
  if (pool == nullptr) return nullptr;
  auto* copy = pool->Spawn<DungeonSectionObject>(model.SectionName());
  if (copy == nullptr) return nullptr;
  if (BaseSection* root = BaseSection::Current()) {
    Zindle::Util::TransformIdentityLocal(root->transform(), copy->transform());
    if (root->SectionObject.get() == nullptr) root->SectionObject = copy;
  }
  return std::make_unique<UnitCourse>(copy);
}

void UnitCourse::OnStartReady(GameUnitModel& model) {
  if (DungeonSectionObject* copy = Copy()) copy->SetSection(model.SectionIndex());
}

void UnitCourse::OnTargetArrival(GameUnit& unit) {
  GameUnitModel* model = unit.UnitModel();
  DungeonSectionObject* copy = Copy();
  if (model == nullptr || copy == nullptr) return;
  // With 4 segments, arriving on segment 1 leads to 2, while arriving on segment 3 gives 4, which
  // is out of range, so the unit goes to segment 0 and its round rises by one.
  int index = model->SectionIndex() + 1;
  if (index < 0 || index >= copy->GetSectionCount()) {
    index = 0;
    model->SetRound(model->Round() + 1);
  }
  // Model and copy must hold the same index: the end wall test and the start position are read
  // from the copy, not from the model.
  model->SetSectionIndex(index);
  copy->SetSection(index);

  // A finished unit leaves here, so it sends neither R9 nor R4 and does not enter the entry state
  // again.
  if (model->IsGoalOrWin()) {
    UnitCourseStartEndCountDown();
    unit.Send("OnUnitDestination");
    return;
  }
  const std::string key =
      UnitManager::GetRandomUnitKey(model->unitData ? model->unitData->key : std::string(), model->rank);
  unit.SendRPC("R9", static_cast<int32_t>(model->Round()), static_cast<int32_t>(index));
  unit.SendRPC("R4", key);
  if (model->IsMine) Zindle::UIStateManager::Send("OnTargetArrival", model->Round());
  unit.SetStateImmediately<GameUnitStateEntry>();
}

bool UnitCourse::IsCurrentEndWall(const platform::GameObject* object) const {
  DungeonSectionObject* copy = Copy();
  const auto* section = copy ? dynamic_cast<const Section*>(copy->CurrentSection()) : nullptr;
  // The null test on the object keeps a section without an end wall from matching a null argument.
  return object != nullptr && section != nullptr && section->goEndWall.get() == object;
}

platform::Vector3 UnitCourse::StartPosition() const {
  DungeonSectionObject* copy = Copy();
  return copy ? copy->GetStartPosition() : platform::Vector3::zero();
}
