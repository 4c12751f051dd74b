#pragma once
// A World is one running game: its scenes and objects, clocks, application
// and device state, log, preferences, frame loop, and one slot per singleton,
// pool or static of the higher layers. Several worlds live side by side in one
// process (one per game client in a multiplayer test); World::Current() is the
// one engine calls address, switched with World::Scope. Step() runs one frame.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/EngineRandom.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"

namespace platform {

class Component;
class GameObject;
class Object;
class Scene;

struct WorldOptions {
  std::string name = "world";              // shown in log lines of this world
  std::filesystem::path dataDirectory;     // preferences and persistent data; empty: the per-user default
  std::filesystem::path contentDirectory;  // authored content root; empty: $ZINDLE_CONTENT_DIR or ./content
  bool realtime = false;                   // Step() without an argument measures the wall clock
  uint32_t randomSeed = 0x5EED;            // the engine generator's seed
};

// Where each group of frame work plugs into World::Step, in frame order.
enum class FramePhase {
  FrameStart,       // before anything else: input sampling, transport pumps
  FixedStep,        // after each fixed step's FixedUpdate: physics, triggers
  AfterUpdate,      // after Update: task scheduler, routines, tweens
  AfterLateUpdate,  // after LateUpdate
  EndOfFrame,       // after deferred destroys: async operation completions
};

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world engine calls address. Aborts with a message when none is set:
  // that is a programming error, not a runtime condition.
  static World& Current();
  static World* CurrentOrNull();

  // Makes a world current for a scope and restores the previous one after.
  class Scope {
   public:
    explicit Scope(World& world);
    // No world current for the scope's life: objects made inside belong to none.
    explicit Scope(std::nullptr_t);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    World* previous_;
  };

  const WorldOptions& options() const { return options_; }
  const std::string& name() const { return options_.name; }
  const std::filesystem::path& dataDirectory() const { return dataDirectory_; }
  const std::filesystem::path& contentDirectory() const { return contentDirectory_; }

  // --- frame loop ---------------------------------------------------------
  // One frame. Simulated mode: the frame lasts 1 / targetFrameRate seconds
  // (1/60 when no target is set); real-time mode: the wall time since the
  // previous frame.
  void Step();
  // One frame of the given unscaled duration in seconds.
  void Step(double unscaledDelta);
  void StepFrames(int frames);
  // Frames of the default duration until `seconds` of unscaled time passed.
  void StepSeconds(double seconds);
  // Real-time runner: steps frames at the target rate until `keepRunning` says
  // stop or the application quits.
  void RunRealtime(const std::function<bool()>& keepRunning);

  // Simulated wall-clock time that passes without frames (a device asleep).
  void AdvanceRealTime(double seconds);

  using HookId = uint64_t;
  HookId AddFrameHook(FramePhase phase, std::function<void()> hook, int order = 0);
  void RemoveFrameHook(HookId id);

  // Engine services that keep work per object (routines, tweens) hear here when
  // a game object or one of its components leaves the active hierarchy
  // (destroyed = false) or is being destroyed (destroyed = true: after its
  // OnDestroy, while it still reads as alive). Listeners must not throw.
  using ObjectListener = std::function<void(Object* object, bool destroyed)>;
  HookId AddObjectListener(ObjectListener listener);
  void RemoveObjectListener(HookId id);

  // Runs `work` on this world's main thread at the end of the next frame
  // (work posted during a frame runs at the end of the frame after it).
  // Safe to call from any thread; the queue keeps posting order.
  void Post(std::function<void()> work);

  // Calls one engine hook; a null reference, an invalid cast or any other
  // error it raises is logged as an exception and the frame goes on.
  template <class F>
  void Guard(const char* hookName, const Object* target, F&& call) {
    try {
      call();
    } catch (const NullReferenceError& e) {
      ReportHookError("NullReferenceException", hookName, target, e.what());
    } catch (const InvalidCastError& e) {
      ReportHookError("InvalidCastException", hookName, target, e.what());
    } catch (const std::exception& e) {
      ReportHookError("Exception", hookName, target, e.what());
    } catch (...) {
      ReportHookError("Exception", hookName, target, "unknown error");
    }
  }
  void ReportHookError(const char* kind, const char* hookName, const Object* target, const char* what);

  // --- application events ------------------------------------------------
  // Delivers OnApplicationPause(paused) to every component now.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  // Set by Application::Quit; OnApplicationQuit is delivered at the end of the
  // frame it was asked in (or at once between frames).
  bool quitRequested() const { return quitRequested_; }
  bool hasQuit() const { return quitDelivered_; }
  void RequestQuit();
  bool inFrame() const { return inFrame_; }
  // True while the world's destructor takes its objects down.
  bool tearingDown() const { return tearingDown_; }

  // Bumped whenever a transform or a game object's layer changes, so caches of
  // world poses (physics, navigation) can skip frames where nothing moved;
  // answers the new version, which transforms keep as their change stamps.
  uint64_t spatialVersion() const { return spatialVersion_; }
  uint64_t NoteSpatialChange() { return ++spatialVersion_; }
  // Watched transforms: one cache (the physics scene's static colliders)
  // marks the transforms whose moves it must hear of with a fresh epoch,
  // which drops every older mark; a move of a marked transform, or any
  // change of layer, bumps the watched version.
  uint32_t watchEpoch() const { return watchEpoch_; }
  uint32_t NewWatchEpoch() { return ++watchEpoch_; }
  uint64_t watchedVersion() const { return watchedVersion_; }
  void NoteWatchedChange() { ++watchedVersion_; }

  // --- per-world state of the higher layers --------------------------------
  // The slot of type T, created (default-constructed) on first use and
  // destroyed with the world, in reverse order of creation.
  template <class T>
  T& Slot() {
    const size_t id = SlotId<T>();
    if (id < slotsById_.size() && slotsById_[id]) return *static_cast<T*>(slotsById_[id]);
    T* created = new T();
    slots_.push_back({id, SlotPtr(created, [](void* p) { delete static_cast<T*>(p); })});
    if (slotsById_.size() <= id) slotsById_.resize(id + 1, nullptr);
    slotsById_[id] = created;
    return *created;
  }
  template <class T>
  T* FindSlot() {
    const size_t id = SlotId<T>();
    return id < slotsById_.size() ? static_cast<T*>(slotsById_[id]) : nullptr;
  }

  // --- engine state --------------------------------------------------------
  TimeState& time() { return time_; }
  ApplicationState& application() { return application_; }
  LogState& log() { return log_; }
  PlayerPrefsStore& prefs() { return *prefs_; }
  // The engine's shared generator, seeded from the options.
  EngineRandom& random() { return random_; }

  // --- scenes and objects (used by GameObject, Scene and the scene manager) --
  Scene& activeScene();
  // The persistent scene and scenes that are not loaded cannot become active.
  void SetActiveScene(Scene& scene);
  Scene& persistentScene();  // "DontDestroyOnLoad"
  Scene& CreateScene(const std::string& name);
  // Destroys every object of `scene` at once and removes the scene.
  void UnloadScene(Scene& scene);
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Scene* FindScene(const std::string& name) const;

  // All live game objects in creation order (a snapshot).
  std::vector<GameObject*> AllGameObjects() const;
  // The object table itself, in creation order; destroyed entries are null.
  const std::vector<std::unique_ptr<GameObject>>& objectSlots() const { return objects_; }

  // Deferred destruction: at the end of this frame, or after `delay` seconds of
  // scaled time.
  void Destroy(Object* target, float delay = 0.0f);
  void DestroyImmediate(Object* target);

  int NextInstanceId() { return ++lastInstanceId_; }

 private:
  friend class GameObject;
  friend class Component;

  struct FrameHook {
    HookId id;
    FramePhase phase;
    int order;
    std::function<void()> hook;
  };
  struct PendingDestroy {
    std::shared_ptr<detail::Lifeline> line;  // tells whether the target died meanwhile
    Object* target;
    double dueTime;
    bool endOfFrame;  // no delay: due at the end of the frame it was asked in
  };

  // The components that run one per-frame hook, in update order: those whose
  // class overrides it, once started and while live. One that goes idle
  // leaves an empty entry, filled again if it comes back before the list is
  // settled; one that comes back out of order waits in `joining` until the
  // list's next pass, unless the pass under way has yet to reach its place.
  struct RunEntry {
    uint64_t order;
    Component* component;  // null: left
  };
  struct RunList {
    std::vector<RunEntry> entries;
    std::vector<RunEntry> joining;
    size_t cursor = 0;  // the entry being run while passing
    bool passing = false;
    bool holes = false;
  };

  void RunPhase(FramePhase phase);
  void RunStarts();
  template <class F>
  void RunPass(platform::FrameHook hook, const char* hookName, F&& call);
  void ListBehaviour(Component* component);    // started and live: joins the lists of its hooks
  void UnlistBehaviour(Component* component);  // idle or destroyed: leaves them
  static void Settle(RunList& list);
  void ProcessDestroys();
  void DrainPosted();
  void DeliverQuit();
  void Compact();

  // Called by GameObject and Component.
  GameObject* AdoptGameObject(std::unique_ptr<GameObject> object);
  void RegisterBehaviour(Component* component);
  void QueueStart(Component* component);
  void DestroyGameObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void NotifyObjectHalted(Object* object, bool destroyed);

  WorldOptions options_;
  std::filesystem::path dataDirectory_;
  std::filesystem::path contentDirectory_;

  TimeState time_;
  ApplicationState application_;
  LogState log_;
  std::unique_ptr<PlayerPrefsStore> prefs_;
  EngineRandom random_;

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* persistentScene_ = nullptr;
  int lastSceneHandle_ = 0;

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order, null once destroyed
  RunList runLists_[3];                               // by FrameHook bit: FixedUpdate, Update, LateUpdate
  uint64_t lastUpdateOrder_ = 0;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<std::unique_ptr<Object>> graveyard_;  // destroyed, freed at the end of the frame
  std::vector<PendingDestroy> destroys_;
  bool needsCompact_ = false;

  std::vector<FrameHook> hooks_;
  HookId lastHookId_ = 0;
  std::vector<std::pair<HookId, ObjectListener>> objectListeners_;

  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;

  // A small process-wide number per slot type makes a lookup one index.
  static size_t NextSlotId();
  template <class T>
  static size_t SlotId() {
    static const size_t id = NextSlotId();
    return id;
  }
  using SlotPtr = std::unique_ptr<void, void (*)(void*)>;
  struct SlotEntry {
    size_t id;
    SlotPtr object;
  };
  std::vector<SlotEntry> slots_;  // creation order
  std::vector<void*> slotsById_;

  int lastInstanceId_ = 0;
  uint64_t spatialVersion_ = 0;
  uint32_t watchEpoch_ = 1;  // transforms start unmarked, at 0
  uint64_t watchedVersion_ = 0;
  bool inFrame_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool quitDelivered_ = false;
  bool tearingDown_ = false;
  double lastRealtimeStamp_ = -1.0;
};

// Where a world (or a service outside the worlds) keeps its files when no
// directory is given: $ZINDLE_DATA_DIR, else $XDG_DATA_HOME/zindle, else
// ~/.local/share/zindle; content: $ZINDLE_CONTENT_DIR, else ./content.
std::filesystem::path DefaultDataDirectory();
std::filesystem::path DefaultContentDirectory();

// Engine-style free functions on the current world.
void Destroy(Object* target, float delay = 0.0f);
void DestroyImmediate(Object* target);
void DontDestroyOnLoad(Object* target);

}  // namespace platform
