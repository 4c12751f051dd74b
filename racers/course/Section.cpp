/*
 * Runs the course's segments and start area and keeps a registry of course roots by world. A
 * DungeonSectionObject moves from segment to segment, and each Section switches its walls on when
 * entered and off when left. BaseSection enters itself in the registry in Awake and leaves it in
 * OnDestroy, so Current finds a root only between the two. DungeonSection closes the start area in
 * Initialize and opens it in OnGameStart.
 */
#include "racers/course/Section.h"

#include <map>
#include <mutex>

#include "gamedata/Data.h"
#include "gamedata/game/GameDungeon.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/nav/NavMesh.h"
#include "platform/tasks/Timing.h"

namespace {

// Shared by all worlds in the process, so each access to the map must hold the lock.
struct SectionRoots {
  std::mutex lock;
  std::map<const platform::World*, platform::Ref<BaseSection>> byWorld;
};

SectionRoots& SectionRootsOfWorlds() {
  static SectionRoots roots;
  return roots;
}

// Lets callers pass references that are unset or whose object is gone; these are skipped.
void SectionSetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (platform::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

// A scale of (4, 1, 10) gives offsets of up to 2 on X and 5 on Z, with Y kept at the box's own
// height. The offset runs along the world axes, so the box's rotation plays no part.
platform::Vector3 SectionRandomPointIn(const platform::Transform* box) {
  if (box == nullptr) return platform::Vector3::zero();
  const platform::Vector3 scale = box->localScale();
  const float x = platform::Random::Range(-scale.x / 2, scale.x / 2);
  const float z = platform::Random::Range(-scale.z / 2, scale.z / 2);
  return box->position() + platform::Vector3(x, 0, z);
}

platform::Vector3 SectionRandomPointNear(const platform::Vector3& center, int tries, float min, float max) {
  for (int i = 0; i < tries; ++i) {
    const platform::Vector3 point = center + platform::Random::insideUnitSphere() * platform::Random::Range(min, max);
    platform::NavMeshHit hit;
    if (platform::NavMesh::SamplePosition(point, hit, max, platform::NavMesh::AllAreas)) return hit.position;
  }
  return platform::Vector3::zero();
}

// --- Section -----------------------------------------------------------------------------

void Section::SetWalls(bool active) {
  for (const auto& wall : goStartSideWalls) SectionSetActive(wall, active);
  SectionSetActive(goEndWall, active);
  SectionSetActive(goGoalCheckerPack, active);
}

// Draws a new point on each call, so two calls for the same segment usually differ.
platform::Vector3 Section::GetStartPosition() const {
  platform::GameObject* spawn = goSpawnPoint.get();
  return SectionRandomPointIn(spawn ? spawn->transform() : nullptr);
}

// Reads the wall's transform whether or not the wall is switched on, so it also works for segments
// that are not current.
platform::Vector3 Section::GetEndPosition() const {
  platform::GameObject* wall = goEndWall.get();
  return wall ? wall->transform()->position() : platform::Vector3::zero();
}

// --- DungeonSectionObject ----------------------------------------------------------------

void DungeonSectionObject::SetCurrentSection(BaseSectionElement* section) {
  // Leaving must come before entering: when the current segment is set again, its walls go off and
  // then on, whereas the reverse order would leave them off. Null leaves no segment current.
  if (BaseSectionElement* old = currentSection.get()) old->OnExit();
  currentSection = section;
  if (section) section->OnEnter();
}

void DungeonSectionObject::SetSection(int index) {
  if (UserData::GameDungeon* dungeon = Data::Game::Dungeon()) dungeon->sectionEnterTime = platform::Time::time();
  SetCurrentSection(GetNextSection(index));
}

platform::Vector3 DungeonSectionObject::GetStartPosition() const {
  BaseSectionElement* section = CurrentSection();
  return section ? section->GetStartPosition() : platform::Vector3::zero();
}

platform::Vector3 DungeonSectionObject::GetEndPosition() const {
  BaseSectionElement* section = CurrentSection();
  return section ? section->GetEndPosition() : platform::Vector3::zero();
}

// The index is used as given, with no step forward. With five segments, index 5 or -1 gives
// segment 0, so running past the end starts the chain again.
BaseSectionElement* DungeonSectionObject::GetNextSection(int index) const {
  if (sectionList.empty()) return nullptr;
  if (index < 0 || index >= GetSectionCount()) index = 0;
  return sectionList[static_cast<size_t>(index)].get();
}

// Drops the current segment without its OnExit, because each segment's own Initialize puts it in
// its starting state. A segment must be set afterwards to have one current.
void DungeonSectionObject::Initialize() {
  currentSection = nullptr;
  for (const auto& section : sectionList)
    if (BaseSectionElement* s = section.get()) s->Initialize();
}

// --- BaseSection ---------------------------------------------------------------------------

platform::Vector3 BaseSection::SectionEndPosition(int index) const {
  DungeonSectionObject* shared = SectionObject.get();
  BaseSectionElement* section = shared ? shared->GetNextSection(index) : nullptr;
  return section ? section->GetEndPosition() : platform::Vector3::zero();
}

BaseSection* BaseSection::Current() {
  const platform::World* world = platform::World::CurrentOrNull();
  if (world == nullptr) return nullptr;
  SectionRoots& roots = SectionRootsOfWorlds();
  std::lock_guard<std::mutex> guard(roots.lock);
  auto it = roots.byWorld.find(world);
  return it == roots.byWorld.end() ? nullptr : it->second.get();
}

void BaseSection::Awake() {
  const platform::World* world = platform::World::CurrentOrNull();
  if (world == nullptr) return;
  SectionRoots& roots = SectionRootsOfWorlds();
  std::lock_guard<std::mutex> guard(roots.lock);
  // A root that wakes later in the same world replaces the earlier one.
  roots.byWorld[world] = this;
}

void BaseSection::OnDestroy() {
  SectionRoots& roots = SectionRootsOfWorlds();
  std::lock_guard<std::mutex> guard(roots.lock);
  // Searches by object rather than by current world, so it works with no world current, and a root
  // that has been replaced does not remove its successor's entry.
  for (auto it = roots.byWorld.begin(); it != roots.byWorld.end(); ++it) {
    if (it->second.get() == this) {
      roots.byWorld.erase(it);
      break;
    }
  }
}

// --- DungeonSection ------------------------------------------------------------------------

void DungeonSection::Initialize() {
  // Puts the start area back to closed and clears isStart, without which OnGameStart would do
  // nothing in the next race.
  for (const auto& wall : goStartWalls) SectionSetActive(wall, true);
  SectionSetActive(goFence, true);
  SectionSetActive(goStartTrigger, false);
  isStart = false;
}

void DungeonSection::OnGameStart() {
  if (isStart) return;
  for (const auto& wall : goStartWalls) SectionSetActive(wall, false);
  SectionSetActive(goStartTrigger, true);
  SectionSetActive(goFence, false);
  if (platform::ParticleSystem* particles = particleFence.get()) {
    particles->gameObject()->SetActive(true);
    particles->Play();
    // The callback holds a Ref and checks it, since the particle system may be destroyed before
    // its duration has run out.
    platform::Ref<platform::ParticleSystem> ref(particles);
    platform::Timing::Current().CallDelayed(particles->main().duration, this, [ref] {
      if (platform::ParticleSystem* p = ref.get()) p->gameObject()->SetActive(false);
    });
  }
  isStart = true;
}
