/*
 * Loads, activates and unloads scenes by name in the current world. Prepare reads a scene file
 * into a scene that is not marked loaded; Activate marks it loaded, replaces the old scenes in
 * Single mode, wakes the roots and tells the callbacks. LoadScene runs both in one call, while
 * LoadSceneAsync prepares at once and leaves activation to an operation in a later frame.
 * Callbacks and the queue of waiting loads live in the world's SceneManagerState slot. Scenes are
 * remembered by handle and looked up again after other code has run, since that code may have
 * unloaded them.
 */
#include "platform/assets/SceneManager.h"

#include <filesystem>
#include <vector>

#include "platform/assets/ObjectTree.h"
#include "platform/core/File.h"
#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class SceneLoadOperation;

struct SceneManagerState {
  // Shared by both callback lists, so an id is not reused between them; the first one given out is
  // 1.
  SceneManager::CallbackId lastId = 0;
  std::vector<std::pair<SceneManager::CallbackId, SceneManager::SceneLoaded>> loaded;
  std::vector<std::pair<SceneManager::CallbackId, SceneManager::ActiveSceneChanged>> activeChanged;
  // The pointers do not own their operations. An operation takes itself off the list just before
  // it activates.
  std::vector<SceneLoadOperation*> pendingLoads;  // activate in request order
};

SceneManagerState& State() { return World::Current().Slot<SceneManagerState>(); }

// A scene file names a scene, never a path.
bool ValidName(std::string_view name) {
  // The explicit length 3 keeps the null character in the set; built from the literal alone, the
  // view would end before it.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string SceneFile(std::string_view name) { return "Scenes/" + std::string(name) + ".scene.json"; }

Scene* FindByHandle(World& world, int handle) {
  for (auto& s : world.scenes())
    if (s->handle() == handle) return s.get();
  return nullptr;
}

// The scene list, with the persistent scene made first: the world makes it on
// first use, which would move the list under a loop that calls Counted.
const std::vector<std::unique_ptr<Scene>>& Scenes(World& world) {
  world.persistentScene();
  return world.scenes();
}

// Loaded and not the persistent scene.
bool Counted(World& world, const Scene& scene) { return scene.isLoaded() && &scene != &world.persistentScene(); }

void NotifyActiveChanged(World& world, Scene* previous, Scene& next) {
  // Because of the copy, a callback removed during this round is still called in it, and one added
  // is first called in the next.
  auto callbacks = State().activeChanged;  // a callback may remove itself
  for (auto& [id, callback] : callbacks)
    world.Guard("SceneManager.activeSceneChanged", nullptr, [&] { callback(previous, next); });
}

void NotifyLoaded(World& world, Scene& scene, LoadSceneMode mode) {
  auto callbacks = State().loaded;
  for (auto& [id, callback] : callbacks)
    world.Guard("SceneManager.sceneLoaded", nullptr, [&] { callback(scene, mode); });
}

// A scene read and built, its roots dormant in a scene that is not loaded yet.
struct PreparedScene {
  // A handle and not a pointer, because the scene may be unloaded before it is activated.
  int handle = 0;
  std::vector<Ref<GameObject>> roots;
  // Runs parallel to roots: active[i] is the authored flag of roots[i].
  std::vector<bool> active;
};

// On any error no scene is left in the world; the message is ready to log.
Result<PreparedScene> Prepare(World& world, std::string_view name) {
  if (!ValidName(name)) return Error{"SceneManager: refused scene name \"" + std::string(name) + "\""};
  const std::string file = SceneFile(name);
  const fs::path full = world.contentDirectory() / file;
  std::error_code ec;
  // Checked first so that a missing file gets its own message, since resolving it below would fail
  // as well.
  if (!fs::is_regular_file(full, ec)) {
    return Error{"SceneManager: no scene \"" + std::string(name) + "\" (" + file + " does not exist)"};
  }
  // A link may not lead out of the scenes folder.
  const fs::path root = fs::canonical(world.contentDirectory() / "Scenes", ec);
  // Once ec is set the remaining steps yield empty paths, so a failure to resolve is refused like
  // a link that leads outside. A link to a sibling folder gives ../Other/a and is caught by its
  // first part.
  const fs::path real = ec ? fs::path() : fs::canonical(full, ec);
  const fs::path inside = ec ? fs::path() : real.lexically_relative(root);
  if (ec || inside.empty() || *inside.begin() == "..") {
    return Error{"SceneManager: refused scene \"" + std::string(name) + "\": " + file +
                 " resolves outside the scenes folder"};
  }
  Result<std::string> text = File::ReadAllText(full);
  if (!text) return Error{"SceneManager: " + file + ": " + text.message()};
  Result<JsonValue> json = ParseJson(*text);
  if (!json) return Error{"SceneManager: " + file + ": " + json.message()};
  Scene& scene = world.CreateScene(std::string(name));
  // Until Activate marks it loaded, Counted passes over the scene, so it appears in neither the
  // count nor the lookups by index and name.
  scene.SetLoaded(false);
  scene.SetPath(file);
  auto roots = ObjectTree::BuildScene(*json, scene, file);
  if (!roots) {
    world.UnloadScene(scene);
    return Error{"SceneManager: " + roots.message()};
  }
  PreparedScene prepared;
  prepared.handle = scene.handle();
  for (auto& root : *roots) {
    prepared.roots.emplace_back(root.object);
    prepared.active.push_back(root.active);
  }
  return prepared;
}

// Order matters here: the scene is marked loaded, the old ones go, the roots wake, and the
// callbacks come last, so they see the scene with its roots awake.
void Activate(World& world, PreparedScene& prepared, LoadSceneMode mode) {
  Scene* scene = FindByHandle(world, prepared.handle);
  if (!scene) return;  // unloaded while it waited
  scene->SetLoaded(true);
  if (mode == LoadSceneMode::Single) {
    // Made active before the unloading below, so the active scene is not among those taken away.
    world.SetActiveScene(*scene);
    // The old scenes go before the new one wakes, as the engine does.
    std::vector<int> old;
    // Handles are collected first because unloading changes the list being walked. Counted spares
    // the persistent scene and scenes still waiting to activate.
    for (auto& s : Scenes(world))
      if (s.get() != scene && Counted(world, *s)) old.push_back(s->handle());
    for (int handle : old)
      if (Scene* s = FindByHandle(world, handle)) world.UnloadScene(*s);
  }
  // A root that wakes early may destroy a later one; its Ref then gives null and it is skipped.
  for (size_t i = 0; i < prepared.roots.size(); ++i)
    if (GameObject* root = prepared.roots[i].get()) root->SetActive(prepared.active[i]);
  scene = FindByHandle(world, prepared.handle);  // a waking object may have unloaded it
  if (!scene) return;
  // The previous scene is passed as null because the old scenes were unloaded above. An additive
  // load leaves the active scene as it was and sends no such notice.
  if (mode == LoadSceneMode::Single) NotifyActiveChanged(world, nullptr, *scene);
  NotifyLoaded(world, *scene, mode);
}

class SceneLoadOperation final : public AsyncOperation {
 public:
  static std::shared_ptr<AsyncOperation> Begin(PreparedScene prepared, LoadSceneMode mode) {
    auto op = std::shared_ptr<SceneLoadOperation>(new SceneLoadOperation(std::move(prepared), mode));
    State().pendingLoads.push_back(op.get());
    Start(op);
    return op;
  }

 protected:
  void Advance(int64_t frame) override {
    // Activation takes at least two steps. With a start frame of 10, progress becomes 0.9 in frame
    // 11 and the scene can activate in frame 12, provided activation was allowed before that
    // frame.
    if (frame <= startFrame()) return;
    if (progress() < 0.9f) {
      SetProgress(0.9f);
      heldFrame_ = frame;
      return;
    }
    if (!allowSceneActivation() || frame <= allowFrame() || frame <= heldFrame_) return;
    auto& pending = World::Current().Slot<SceneManagerState>().pendingLoads;
    // Loads activate in the order they were requested, so one that is not allowed to activate also
    // holds back those behind it.
    if (pending.empty() || pending.front() != this) return;  // an earlier load is still held
    // Taken off before Activate, whose hooks and callbacks may request further loads and so change
    // this list.
    pending.erase(pending.begin());
    Activate(world(), prepared_, mode_);
    Finish();
  }

 private:
  SceneLoadOperation(PreparedScene prepared, LoadSceneMode mode) : prepared_(std::move(prepared)), mode_(mode) {}

  PreparedScene prepared_;
  LoadSceneMode mode_;
  int64_t heldFrame_ = 0;
};

class SceneUnloadOperation final : public AsyncOperation {
 public:
  static std::shared_ptr<AsyncOperation> Begin(int handle) {
    auto op = std::shared_ptr<SceneUnloadOperation>(new SceneUnloadOperation(handle));
    Start(op);
    return op;
  }

 protected:
  void Advance(int64_t frame) override {
    if (frame <= startFrame()) return;
    World& w = world();
    Scene* scene = FindByHandle(w, handle_);
    // Checked again because things may have changed since the request. If both of two loaded
    // scenes are asked to unload in one frame, the second finds itself the last one, stays loaded,
    // and its operation still finishes.
    if (scene && Counted(w, *scene) && SceneManager::sceneCount() > 1) {
      // Must be read before the unload, after which the scene pointer may no longer be used.
      const bool wasActive = scene == &w.activeScene();
      w.UnloadScene(*scene);
      if (wasActive) NotifyActiveChanged(w, nullptr, w.activeScene());
    }
    Finish();
  }

 private:
  explicit SceneUnloadOperation(int handle) : handle_(handle) {}
  int handle_;
};

}  // namespace

Scene& SceneManager::GetActiveScene() { return World::Current().activeScene(); }

// Refuses the persistent scene and scenes not loaded yet. Choosing the scene that is already
// active returns true without calling the callbacks.
bool SceneManager::SetActiveScene(Scene& scene) {
  World& world = World::Current();
  if (!Counted(world, scene)) return false;
  Scene* previous = &world.activeScene();
  world.SetActiveScene(scene);
  if (previous != &scene) NotifyActiveChanged(world, previous, scene);
  return true;
}

int SceneManager::sceneCount() {
  World& world = World::Current();
  int count = 0;
  for (auto& s : Scenes(world))
    if (Counted(world, *s)) ++count;
  return count;
}

Scene* SceneManager::GetSceneAt(int index) {
  World& world = World::Current();
  // The index is lowered for counted scenes alone, as && stops before it for others. With index 1
  // the first counted scene lowers it to 0 and the second is returned; an index past the end gives
  // null.
  for (auto& s : Scenes(world))
    if (Counted(world, *s) && index-- == 0) return s.get();
  return nullptr;
}

// Additive loads can bring in the same name more than once; the first in the list is returned.
Scene* SceneManager::GetSceneByName(std::string_view name) {
  World& world = World::Current();
  for (auto& s : Scenes(world))
    if (Counted(world, *s) && s->name() == name) return s.get();
  return nullptr;
}

// Looks for the file without reading it or resolving links, so a load can still fail after this
// returns true.
bool SceneManager::Exists(std::string_view name) {
  std::error_code ec;
  return ValidName(name) && fs::is_regular_file(World::Current().contentDirectory() / SceneFile(name), ec);
}

// The roots wake and the callbacks run before this returns. On failure the scenes already loaded
// are untouched.
bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  World& world = World::Current();
  Result<PreparedScene> prepared = Prepare(world, name);
  if (!prepared) {
    Debug::LogError(prepared.message());
    return false;
  }
  Activate(world, *prepared, mode);
  return true;
}

// The file is read and its objects are built within this call, so errors show up here as null and
// the operation has just the activation left to do.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  World& world = World::Current();
  Result<PreparedScene> prepared = Prepare(world, name);
  if (!prepared) {
    Debug::LogError(prepared.message());
    return nullptr;
  }
  return SceneLoadOperation::Begin(std::move(*prepared), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  Scene* scene = GetSceneByName(name);
  if (!scene) {
    Debug::LogError("SceneManager: cannot unload \"" + std::string(name) + "\": it is not loaded");
    return nullptr;
  }
  if (sceneCount() <= 1) {
    Debug::LogError("SceneManager: cannot unload \"" + std::string(name) + "\": it is the last loaded scene");
    return nullptr;
  }
  // Passes the handle, so the operation acts on the scene found now even if another of the same
  // name is loaded meanwhile.
  return SceneUnloadOperation::Begin(scene->handle());
}

SceneManager::CallbackId SceneManager::AddSceneLoaded(SceneLoaded callback) {
  auto& state = State();
  state.loaded.emplace_back(++state.lastId, std::move(callback));
  return state.lastId;
}

// An id that is not in the list removes nothing.
void SceneManager::RemoveSceneLoaded(CallbackId id) {
  std::erase_if(State().loaded, [id](const auto& entry) { return entry.first == id; });
}

SceneManager::CallbackId SceneManager::AddActiveSceneChanged(ActiveSceneChanged callback) {
  auto& state = State();
  state.activeChanged.emplace_back(++state.lastId, std::move(callback));
  return state.lastId;
}

void SceneManager::RemoveActiveSceneChanged(CallbackId id) {
  std::erase_if(State().activeChanged, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace platform
