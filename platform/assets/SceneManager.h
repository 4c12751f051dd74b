#pragma once
// The scene manager of the current world: scenes load by name from
// <content>/Scenes/<name>.scene.json, at once or in the background (held at 0.9
// until activation is allowed), alone or added. A scene that does not exist or
// does not load answers false / a null operation and logs why, at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AsyncOperation.h"
#include "platform/core/Scene.h"

namespace platform {

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneManager {
 public:
  using CallbackId = uint64_t;
  using SceneLoaded = std::function<void(Scene& scene, LoadSceneMode mode)>;
  // `previous` is null when it was unloaded by the change.
  using ActiveSceneChanged = std::function<void(Scene* previous, Scene& next)>;

  static Scene& GetActiveScene();
  // False for a scene that is not loaded or is the persistent one.
  static bool SetActiveScene(Scene& scene);
  // Loaded scenes, the persistent one not counted.
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  static Scene* GetSceneByName(std::string_view name);
  // Whether a scene file exists for `name`.
  static bool Exists(std::string_view name);

  // Loads now. Single mode builds the new scene first, then unloads the old
  // ones (their objects are destroyed), then wakes the new scene's objects.
  static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Reads and builds the scene now (errors answer null at once); progress
  // reaches 0.9 in the next frame, activation happens in a frame after both
  // that and the permission, and isDone turns true with it.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // Unloads a loaded scene in the next frame; null when it is not loaded or is
  // the last loaded scene.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  static CallbackId AddSceneLoaded(SceneLoaded callback);
  static void RemoveSceneLoaded(CallbackId id);
  static CallbackId AddActiveSceneChanged(ActiveSceneChanged callback);
  static void RemoveActiveSceneChanged(CallbackId id);
};

}  // namespace platform
