/*
 * Runs a game world: it owns the scenes, objects and hooks and advances them frame by frame. The
 * stepping methods all end in Step(double), which moves the clocks, starts new components, runs
 * the fixed, normal and late updates with phase hooks around them, then handles destroys, posted
 * work and quitting. Code called on the way finds the world through a thread-local pointer that
 * World::Scope sets and restores. Destroyed objects wait in a graveyard until Compact, so pointers
 * still on the call stack keep pointing at existing memory during a frame.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SharedStackFrame.h"

namespace platform {
namespace {

// One pointer per thread, so different threads can each have their own current world.
thread_local World* g_current = nullptr;

}  // namespace

// The first variable that is set and not empty wins. XDG_DATA_HOME=/srv/data gives
// /srv/data/zindle, and HOME gets the usual .local/share added. The last resort is the temp
// directory, asked for through the overload that reports errors in ec instead of throwing.
std::filesystem::path DefaultDataDirectory() {
  if (const char* dir = std::getenv("ZINDLE_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "zindle";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "zindle";
  std::error_code ec;
  return std::filesystem::temp_directory_path(ec) / "zindle";
}

std::filesystem::path DefaultContentDirectory() {
  if (const char* dir = std::getenv("ZINDLE_CONTENT_DIR"); dir && *dir) return dir;
  // Relative, so it is resolved against the process's working directory.
  return "content";
}

namespace {

double WallSeconds() {
  using namespace std::chrono;
  // The steady clock has an arbitrary zero, so just differences mean something, but it does not
  // jump when the system time is set.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

World::World(WorldOptions options) : options_(std::move(options)) {
  dataDirectory_ = options_.dataDirectory.empty() ? DefaultDataDirectory() : options_.dataDirectory;
  contentDirectory_ = options_.contentDirectory.empty() ? DefaultContentDirectory() : options_.contentDirectory;
  std::error_code ec;
  // A failure lands in ec and is not acted on, so construction carries on without the directory.
  std::filesystem::create_directories(dataDirectory_, ec);
  prefs_ = std::make_unique<PlayerPrefsStore>(dataDirectory_ / "prefs.json");
  random_.InitState(static_cast<int>(options_.randomSeed));
  // activeScene() dereferences this pointer unchecked, so there has to be an active scene from
  // here on; UnloadScene keeps that up.
  activeScene_ = &CreateScene("Untitled");
}

World::~World() {
  // Hooks and destructors run below may ask for World::Current(), so this world has to be the
  // current one.
  Scope scope(*this);
  tearingDown_ = true;
  // Hooks of dying objects may make or destroy others; a few passes settle it.
  for (int pass = 0; pass < 8; ++pass) {
    bool any = false;
    for (size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i].get();
      // Picks roots only, as children go with their parent's subtree. The loop rereads the size,
      // so objects a hook appends are visited too.
      if (o && o->IsAlive() && o->transform()->parent() == nullptr) {
        DestroyGameObjectNow(o);
        any = true;
      }
    }
    Compact();
    if (!any) break;
  }
  // Comes after the destroy passes so that preferences written in OnDestroy are saved as well.
  if (prefs_->dirty()) prefs_->Save();
  graveyard_.clear();
  objects_.clear();
  // Reverse order of creation; a slot reads as absent once its teardown starts.
  while (!slots_.empty()) {
    // The entry leaves the vector before its object is reset, so a destructor that reaches slots_
    // does not meet a half-removed entry.
    SlotEntry last = std::move(slots_.back());
    slots_.pop_back();
    slotsById_[last.id] = nullptr;
    last.object.reset();
  }
}

// One atomic counter serves all worlds in the process, so an id means the same slot in each and
// threads may ask at the same time.
size_t World::NextSlotId() {
  static std::atomic<size_t> next{0};
  return next++;
}

World& World::Current() {
  // Returning a reference leaves no way to report absence, hence the abort; CurrentOrNull serves
  // callers that can do without a world.
  if (!g_current) {
    std::fputs("platform: no current World (create one and enter a World::Scope)\n", stderr);
    std::abort();
  }
  return *g_current;
}

World* World::CurrentOrNull() { return g_current; }

// Scopes nest by remembering the previous world, so they must end in reverse order on the thread
// that opened them.
World::Scope::Scope(World& world) : previous_(g_current) { g_current = &world; }
World::Scope::Scope(std::nullptr_t) : previous_(g_current) { g_current = nullptr; }
World::Scope::~Scope() { g_current = previous_; }

// --- frame loop -----------------------------------------------------------

void World::Step() {
  if (options_.realtime) {
    double now = WallSeconds();
    // A negative stamp means no earlier step, and the first frame then gets 0 instead of the
    // clock's whole reading.
    double dt = lastRealtimeStamp_ < 0 ? 0.0 : now - lastRealtimeStamp_;
    lastRealtimeStamp_ = now;
    Step(dt);
    return;
  }
  int fps = application_.targetFrameRate;
  Step(fps > 0 ? 1.0 / fps : 1.0 / 60.0);
}

void World::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void World::StepSeconds(double seconds) {
  // Measures unscaled time, so a timeScale of 0 does not hold it up. The last frame may overshoot:
  // 0.09 s at 60 frames per second takes 6 frames, or 0.1 s. The small slack keeps rounding from
  // adding another.
  double end = time_.unscaledTime + seconds;
  while (time_.unscaledTime + 1e-9 < end) Step();
}

void World::RunRealtime(const std::function<bool()>& keepRunning) {
  using clock = std::chrono::steady_clock;
  double last = WallSeconds();
  while (!quitDelivered_ && (!keepRunning || keepRunning())) {
    auto frameStart = clock::now();
    double now = WallSeconds();
    // The measured span includes the previous iteration's sleep, so game time follows the wall
    // clock.
    Step(now - last);
    last = now;
    int fps = application_.targetFrameRate > 0 ? application_.targetFrameRate : 60;
    // Counts from the start of the frame, so work is part of the budget: at 60 frames per second,
    // 5 ms of work leaves a sleep of about 11.7 ms, and an overlong frame does not sleep.
    std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / fps));
  }
}

void World::AdvanceRealTime(double seconds) {
  // Moves the realtime clock alone; game time and unscaled time stay where they are.
  if (seconds > 0) time_.realtime += seconds;
}

void World::Step(double unscaledDelta) {
  Scope scope(*this);
  // A nested frame would advance the clocks and run the passes while the outer one is still in the
  // middle of them.
  if (inFrame_) {
    Debug::LogError("World::Step called from inside a frame; ignored");
    return;
  }
  inFrame_ = true;
  // Remembers how much work was queued before the frame. Anything posted during it waits for the
  // next one, so work that posts itself again cannot keep a frame from ending.
  size_t postedBefore;
  {
    std::lock_guard lock(postedMutex_);
    postedBefore = posted_.size();
  }

  TimeState& t = time_;
  // A negative delta counts as 0, so it cannot turn the clocks back.
  double dt = std::max(0.0, unscaledDelta);
  ++t.frameCount;
  t.unscaledDeltaTime = dt;
  t.unscaledTime += dt;
  t.realtime += dt;
  // The cap applies before scaling: with a maximum of 0.1 and a timeScale of 2, a 0.5 s stall adds
  // 0.2 s of game time but 0.5 s to the unscaled clocks.
  t.deltaTime = std::min(dt, t.maximumDeltaTime) * t.timeScale;
  t.time += t.deltaTime;

  RunPhase(FramePhase::FrameStart);
  RunStarts();

  // Fixed steps catch up with scaled time; the slack absorbs rounding so that
  // a 0.02 s frame holds exactly two 0.01 s steps.
  const double frameDelta = t.deltaTime;
  const double unscaledPerScaled = t.timeScale > 0 ? 1.0 / t.timeScale : 0.0;
  // A step size of 0 must not enter, since the loop would never catch up. Leftover time carries
  // over: starting from 0 with 0.016 s frames and 0.02 s steps, the first frame runs no step and
  // the second runs one.
  while (t.fixedDeltaTime > 0 && t.fixedTime + t.fixedDeltaTime <= t.time + t.fixedDeltaTime * 1e-6) {
    t.fixedTime += t.fixedDeltaTime;
    t.fixedUnscaledTime += t.fixedDeltaTime * unscaledPerScaled;
    t.inFixedTimeStep = true;
    // Fixed hooks read the step length from deltaTime; the frame's own value is put back after
    // each step.
    t.deltaTime = t.fixedDeltaTime;
    RunPass(kFixedUpdateHook, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
    RunPhase(FramePhase::FixedStep);
    t.inFixedTimeStep = false;
    t.deltaTime = frameDelta;
  }

  // Components created since the first round, for instance in FixedUpdate, get their Start before
  // their first Update.
  RunStarts();
  RunPass(kUpdateHook, "Update", [](Component* c) { c->Update(); });
  RunPhase(FramePhase::AfterUpdate);
  RunPass(kLateUpdateHook, "LateUpdate", [](Component* c) { c->LateUpdate(); });
  RunPhase(FramePhase::AfterLateUpdate);
  // Runs after LateUpdate, so an object queued for destruction earlier in the frame still gets the
  // remaining updates, while EndOfFrame hooks find it gone.
  ProcessDestroys();
  RunPhase(FramePhase::EndOfFrame);

  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(postedMutex_);
    // Other threads only append, so the first postedBefore entries are still the ones counted
    // earlier. They are moved out under the lock and run without it, which lets them call Post
    // themselves.
    work.assign(std::make_move_iterator(posted_.begin()),
                std::make_move_iterator(posted_.begin() + static_cast<std::ptrdiff_t>(postedBefore)));
    posted_.erase(posted_.begin(), posted_.begin() + static_cast<std::ptrdiff_t>(postedBefore));
  }
  for (auto& w : work) Guard("posted work", nullptr, w);

  if (quitRequested_ && !quitDelivered_) DeliverQuit();
  // Comes last because it frees the graveyard; raw pointers to objects destroyed in this frame end
  // here.
  Compact();
  inFrame_ = false;
}

void World::RunPhase(FramePhase phase) {
  // Hooks may add or remove hooks; run the ones present when the phase began.
  auto first = std::find_if(hooks_.begin(), hooks_.end(), [phase](const FrameHook& h) { return h.phase == phase; });
  if (first == hooks_.end()) return;
  // The ids go on a stack shared with nested phases, so no frame allocates.
  static thread_local std::vector<HookId> phaseIds;
  SharedStackFrame ids(phaseIds);
  // hooks_ is sorted by phase, so a phase's hooks sit next to each other and the first mismatch
  // ends the walk.
  for (auto h = first; h != hooks_.end() && h->phase == phase; ++h) ids.Push(h->id);
  const size_t count = ids.size();
  for (size_t i = 0; i < count; ++i) {
    const HookId id = ids[i];
    // Looks the hook up again by id, as an earlier one may have shifted the vector or removed this
    // entry.
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const FrameHook& h) { return h.id == id; });
    if (it == hooks_.end()) continue;
    auto hook = it->hook;  // a copy: the hook may remove itself
    Guard("frame hook", nullptr, hook);
  }
}

World::HookId World::AddFrameHook(FramePhase phase, std::function<void()> hook, int order) {
  HookId id = ++lastHookId_;
  FrameHook entry{id, phase, order, std::move(hook)};
  // upper_bound places a new hook after those of equal phase and order, so ties run in the order
  // they were added. RunPhase depends on this sorting.
  auto at = std::upper_bound(hooks_.begin(), hooks_.end(), entry, [](const FrameHook& a, const FrameHook& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
  hooks_.insert(at, std::move(entry));
  return id;
}

void World::RemoveFrameHook(HookId id) {
  std::erase_if(hooks_, [id](const FrameHook& h) { return h.id == id; });
}

World::HookId World::AddObjectListener(ObjectListener listener) {
  HookId id = ++lastHookId_;
  objectListeners_.emplace_back(id, std::move(listener));
  return id;
}

void World::RemoveObjectListener(HookId id) {
  std::erase_if(objectListeners_, [id](const auto& l) { return l.first == id; });
}

void World::NotifyObjectHalted(Object* object, bool destroyed) {
  for (size_t i = 0; i < objectListeners_.size(); ++i) objectListeners_[i].second(object, destroyed);
}

// May be called from other threads; the work runs on the thread that steps the world, late in the
// next frame to begin.
void World::Post(std::function<void()> work) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(work));
}

// Builds one line such as: Error: boom (in Update of "Player"). The name is read from a living
// target only.
void World::ReportHookError(const char* kind, const char* hookName, const Object* target, const char* what) {
  std::string message = std::string(kind) + ": " + what;
  if (hookName) message += std::string(" (in ") + hookName;
  if (target && target->IsAlive()) message += " of \"" + target->name() + "\"";
  if (hookName) message += ")";
  Debug::Write(LogType::Exception, message);
}

void World::RunStarts() {
  if (pendingStarts_.empty()) return;
  std::vector<Ref<Component>> batch;
  // Swapping empties the queue first, so components queued by a Start hook wait for the next call
  // and do not disturb the loop.
  batch.swap(pendingStarts_);
  for (auto& ref : batch) {
    Component* c = ref.get();
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || !c->live_) continue;  // disabled again: queued anew on enable
    // Set before the call, so that QueueStart turns the component away if its own Start disables
    // and enables it.
    c->started_ = true;
    Guard("Start", c, [c] { c->Start(); });
    // Start may have destroyed or disabled the component, and only a live one may join the update
    // lists.
    if (ref.get() && c->live_) ListBehaviour(c);
  }
}

template <class F>
void World::RunPass(platform::FrameHook hook, const char* hookName, F&& call) {
  // Components added during the pass have not started: they join next frame.
  RunList& list = runLists_[std::countr_zero(static_cast<unsigned>(hook))];
  // Tidying moves entries, so it happens before the pass and not during it.
  Settle(list);
  list.passing = true;
  for (size_t i = 0; i < list.entries.size(); ++i) {
    // ListBehaviour compares against this position to tell whether a newcomer still lies ahead of
    // the pass.
    list.cursor = i;
    if (Component* c = list.entries[i].component) Guard(hookName, c, [&] { call(c); });
  }
  list.passing = false;
}

namespace {

constexpr auto kBeforeOrder = [](const auto& entry, uint64_t order) { return entry.order < order; };

}  // namespace

// Puts a component into the list of each frame hook it uses, keeping entries sorted by order. With
// the pass at order 5 in the list 3, 5, 9, a component of order 7 goes in before 9 and runs in
// this pass, while order 4 waits in joining for the next one.
void World::ListBehaviour(Component* c) {
  const uint64_t order = c->updateOrder_;
  if (order == 0) return;  // takes no frame hooks
  for (int hook = 0; hook < 3; ++hook) {
    const uint8_t bit = static_cast<uint8_t>(1u << hook);
    if (!(c->frameHooks_ & bit) || (c->listed_ & bit)) continue;
    c->listed_ |= bit;
    RunList& list = runLists_[hook];
    auto& entries = list.entries;
    auto at = std::lower_bound(entries.begin(), entries.end(), order, kBeforeOrder);
    // Orders are handed out once per component, so a match is this component's own emptied entry.
    if (at != entries.end() && at->order == order) {
      at->component = c;  // back before its empty entry was cleared away
    } else if (at == entries.end()) {
      // The highest order goes at the end, which keeps the list sorted without shifting anything.
      entries.push_back({order, c});
    } else if (list.passing && order > entries[list.cursor].order) {
      entries.insert(at, {order, c});  // the pass has yet to reach it
    } else {
      list.joining.push_back({order, c});
    }
  }
}

void World::UnlistBehaviour(Component* c) {
  const uint64_t order = c->updateOrder_;
  for (int hook = 0; hook < 3; ++hook) {
    const uint8_t bit = static_cast<uint8_t>(1u << hook);
    if (!(c->listed_ & bit)) continue;
    c->listed_ &= static_cast<uint8_t>(~bit);
    RunList& list = runLists_[hook];
    auto at = std::lower_bound(list.entries.begin(), list.entries.end(), order, kBeforeOrder);
    if (at != list.entries.end() && at->order == order) {
      // Emptied rather than erased, since erasing would shift later entries under a running pass
      // and make it skip one. Settle clears the hole afterwards.
      at->component = nullptr;
      list.holes = true;
      continue;
    }
    // Listed but not found among the entries means it is still waiting to join.
    for (RunEntry& e : list.joining)
      if (e.component == c) e.component = nullptr;
  }
}

// Brings a list into shape for a pass: drops holes, then merges the waiting entries by order.
// Entries 2, 6 with 4, 1 waiting become 1, 2, 4, 6.
void World::Settle(RunList& list) {
  if (!list.holes && list.joining.empty()) return;
  auto empty = [](const RunEntry& e) { return e.component == nullptr; };
  if (list.holes) std::erase_if(list.entries, empty);
  list.holes = false;
  std::erase_if(list.joining, empty);
  if (list.joining.empty()) return;
  std::sort(list.joining.begin(), list.joining.end(),
            [](const RunEntry& a, const RunEntry& b) { return a.order < b.order; });
  // Kept as an offset, because the insert below may reallocate and invalidate iterators.
  const auto middle = static_cast<std::ptrdiff_t>(list.entries.size());
  list.entries.insert(list.entries.end(), list.joining.begin(), list.joining.end());
  list.joining.clear();
  std::inplace_merge(list.entries.begin(), list.entries.begin() + middle, list.entries.end(),
                     [](const RunEntry& a, const RunEntry& b) { return a.order < b.order; });
}

void World::ProcessDestroys() {
  // Destroy hooks may queue further destroys; up to 16 rounds handle them now, and what is left
  // stays queued for the next frame.
  for (int pass = 0; pass < 16 && !destroys_.empty(); ++pass) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroys_) {
      // The lifeline tells whether the target still exists, so a dead target's pointer is not
      // followed.
      if (!d.line->alive) continue;
      (d.endOfFrame || d.dueTime <= time_.time ? due : later).push_back(std::move(d));
    }
    // Must be stored before the destroys run, since their hooks append to destroys_ and a later
    // assignment would lose those requests.
    destroys_ = std::move(later);
    if (due.empty()) break;
    for (auto& d : due)
      if (d.line->alive) DestroyImmediate(d.target);
  }
}

void World::Compact() {
  graveyard_.clear();
  if (!needsCompact_) return;
  needsCompact_ = false;
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o == nullptr; });
  // objectIndex_ has to match the position in objects_, as DestroyGameObjectNow uses it to find
  // the owning pointer.
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->objectIndex_ = i;
}

// --- application events ---------------------------------------------------

void World::SetPaused(bool paused) {
  Scope scope(*this);
  paused_ = paused;
  // Walks a snapshot, so objects created by a pause hook do not get this event.
  for (GameObject* o : AllGameObjects()) {
    if (!o->activeInHierarchy()) continue;
    for (Component* c : o->GetComponents<Component>())
      if (c->live_) Guard("OnApplicationPause", c, [c, paused] { c->OnApplicationPause(paused); });
  }
}

void World::RequestQuit() {
  quitRequested_ = true;
  // Inside a frame only the flag is set, and Step delivers the quit near its end.
  if (!inFrame_) {
    Scope scope(*this);
    DeliverQuit();
  }
}

void World::DeliverQuit() {
  if (quitDelivered_) return;
  // Set before the hooks run, so one that requests quitting again does not start a second round.
  quitDelivered_ = true;
  // Inactive objects are included as long as the component has awoken, whereas SetPaused reaches
  // active ones only.
  for (GameObject* o : AllGameObjects())
    for (Component* c : o->GetComponents<Component>())
      if (c->awoken_) Guard("OnApplicationQuit", c, [c] { c->OnApplicationQuit(); });
  prefs_->Save();
}

// --- scenes and objects ---------------------------------------------------

Scene& World::activeScene() { return *activeScene_; }

void World::SetActiveScene(Scene& scene) {
  // The persistent scene and unloaded scenes are refused without a message.
  if (&scene != persistentScene_ && scene.isLoaded()) activeScene_ = &scene;
}

Scene& World::persistentScene() {
  // Created on first use, and again after UnloadScene has cleared the pointer.
  if (!persistentScene_) persistentScene_ = &CreateScene("DontDestroyOnLoad");
  return *persistentScene_;
}

Scene& World::CreateScene(const std::string& name) {
  // Scenes are held by pointer, so references to them stay valid while the vector grows.
  scenes_.push_back(std::make_unique<Scene>(name, ++lastSceneHandle_));
  return *scenes_.back();
}

Scene* World::FindScene(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

void World::UnloadScene(Scene& scene) {
  Scope scope(*this);
  // Copies the roots as Refs, because destroying one changes the scene and its hooks may take
  // other roots along.
  std::vector<Ref<GameObject>> roots(scene.roots_.begin(), scene.roots_.end());
  for (auto& r : roots)
    if (GameObject* o = r.get()) DestroyGameObjectNow(o);
  scene.loaded_ = false;
  if (&scene == persistentScene_) persistentScene_ = nullptr;
  if (&scene == activeScene_) {
    // The first other loaded scene that is not the persistent one takes over; if there is none, a
    // fresh one is created below.
    activeScene_ = nullptr;
    for (auto& s : scenes_)
      if (s.get() != &scene && s.get() != persistentScene_ && s->isLoaded()) {
        activeScene_ = s.get();
        break;
      }
  }
  // Frees the scene, so the caller's reference ends here.
  std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
  if (!activeScene_) activeScene_ = &CreateScene("Untitled");
  if (!inFrame_) Compact();
}

std::vector<GameObject*> World::AllGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_)
    if (o && o->IsAlive()) out.push_back(o.get());
  return out;
}

GameObject* World::AdoptGameObject(std::unique_ptr<GameObject> object) {
  object->objectIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  return objects_.back().get();
}

// Later registrations get higher numbers, which makes the update passes run in registration order.
void World::RegisterBehaviour(Component* component) { component->updateOrder_ = ++lastUpdateOrder_; }

void World::QueueStart(Component* component) {
  if (component->startQueued_ || component->started_) return;
  component->startQueued_ = true;
  pendingStarts_.emplace_back(component);
}

void World::Destroy(Object* target, float delay) {
  if (IsNull(target)) return;
  if (dynamic_cast<Transform*>(target)) {
    Debug::LogError("Destroying a transform is not allowed; destroy its game object instead");
    return;
  }
  if (auto* o = dynamic_cast<GameObject*>(target)) o->destroyQueued_ = true;
  if (auto* c = dynamic_cast<Component*>(target)) c->destroyQueued_ = true;
  // Without a delay the target goes when the current frame processes destroys. Otherwise game time
  // counts: a delay of 2 at time 10 falls due at 12 and does not come closer while timeScale is 0.
  destroys_.push_back({target->lifeline_, target, time_.time + std::max(0.0f, delay), delay <= 0.0f});
}

void World::DestroyImmediate(Object* target) {
  if (IsNull(target)) return;
  Scope scope(*this);
  if (auto* o = dynamic_cast<GameObject*>(target)) {
    DestroyGameObjectNow(o);
  } else if (dynamic_cast<Transform*>(target)) {
    Debug::LogError("Destroying a transform is not allowed; destroy its game object instead");
    return;
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    DestroyComponentNow(c);
  } else {
    target->DestroyRequested();
  }
  // Outside a frame the memory is released at once; inside one, the end of Step does it.
  if (!inFrame_) Compact();
}

void World::DestroyGameObjectNow(GameObject* root) {
  if (!root->IsAlive()) return;
  // The whole subtree, parents before children, on a stack shared with the
  // destructions its hooks start, so that destroying does not allocate.
  static thread_local std::vector<Ref<GameObject>> trees;
  SharedStackFrame tree(trees);
  root->VisitTree(true, [&tree](const GameObject* o) {
    tree.Push(const_cast<GameObject*>(o));
    return true;
  });
  const size_t count = tree.size();
  // The whole tree is deactivated before the first OnDestroy runs. Each round asks the Refs again,
  // as a hook may already have destroyed part of the tree.
  for (size_t t = 0; t < count; ++t)
    if (GameObject* o = tree[t].get())
      for (size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->Deactivate();
  for (size_t t = 0; t < count; ++t)
    if (GameObject* o = tree[t].get())
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->awoken_ && c->IsAlive()) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
      }
  if (!objectListeners_.empty())
    for (size_t t = 0; t < count; ++t)
      if (GameObject* o = tree[t].get()) {
        for (size_t i = 0; i < o->components_.size(); ++i)
          if (o->components_[i]->IsAlive()) NotifyObjectHalted(o->components_[i].get(), true);
        NotifyObjectHalted(o, true);
      }
  if (!root->IsAlive()) return;  // an OnDestroy hook finished the job
  // Unlinked only after the hooks, so they still see the object under its parent.
  root->transform_->Unlink();
  // Goes backwards so children are marked and moved to the graveyard before their parents.
  for (size_t t = count; t-- > 0;) {
    GameObject* o = tree[t].get();
    if (!o) continue;
    for (auto& c : o->components_) {
      c->MarkDestroyed();
      if (c->listed_) UnlistBehaviour(c.get());  // an OnDestroy may have enabled it again
    }
    o->MarkDestroyed();
    // Moving the pointer out leaves a null in objects_, so the other objects keep valid indices
    // until Compact.
    graveyard_.push_back(std::move(objects_[o->objectIndex_]));
  }
  needsCompact_ = true;
}

void World::DestroyComponentNow(Component* c) {
  if (!c->IsAlive()) return;
  c->Deactivate();
  if (c->awoken_) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
  // Deactivate or OnDestroy may have destroyed the component already, and the rest must not run
  // twice.
  if (!c->IsAlive()) return;
  NotifyObjectHalted(c, true);
  c->MarkDestroyed();
  if (c->listed_) UnlistBehaviour(c);
  auto& list = c->gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  if (it != list.end()) {
    // Kept alive in the graveyard, because one of the component's own methods may be what called
    // for its destruction.
    graveyard_.push_back(std::move(*it));
    list.erase(it);
  }
  needsCompact_ = true;
}

void Destroy(Object* target, float delay) {
  if (IsNull(target)) return;
  // The object's own world takes precedence over the current one; with neither, the call does
  // nothing.
  World* w = target->world() ? target->world() : World::CurrentOrNull();
  if (w) w->Destroy(target, delay);
}

void DestroyImmediate(Object* target) {
  if (IsNull(target)) return;
  World* w = target->world() ? target->world() : World::CurrentOrNull();
  if (w) w->DestroyImmediate(target);
}

void DontDestroyOnLoad(Object* target) {
  if (IsNull(target)) return;
  GameObject* object = dynamic_cast<GameObject*>(target);
  // A component stands for its game object, so the whole object moves to the persistent scene.
  if (auto* c = dynamic_cast<Component*>(target)) object = c->gameObject();
  if (!object) return;
  if (object->transform()->parent()) {
    Debug::LogWarning("DontDestroyOnLoad only works for root objects: \"" + object->name() + "\"");
    return;
  }
  World& w = *object->world();
  object->MoveToScene(w.persistentScene());
}

}  // namespace platform
