#pragma once
// A loaded scene: a named set of root objects. The world owns scenes; the
// persistent scene "DontDestroyOnLoad" holds objects kept across loads. A scene
// that is not loaded (the resources cache's store of templates) never becomes
// active and its objects are not found by FindObjectOfType.
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }
  int handle() const { return handle_; }
  int buildIndex() const { return buildIndex_; }
  void SetBuildIndex(int index) { buildIndex_ = index; }
  bool isLoaded() const { return loaded_; }
  void SetLoaded(bool loaded) { loaded_ = loaded; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class World;

  std::string name_;
  std::string path_;
  int handle_;
  int buildIndex_ = -1;
  bool loaded_ = true;
  std::vector<GameObject*> roots_;  // in hierarchy order
};

}  // namespace platform
