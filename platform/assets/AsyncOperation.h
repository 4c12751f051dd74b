#pragma once
// Engine work that completes in a later frame (scene loads and unloads, freeing
// unused assets): poll isDone()/progress() or add completion callbacks. Pending
// operations advance at the end of each frame, in start order, on the main
// thread; callers share the object, which belongs to the world that started it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class World;

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  bool isDone() const { return done_; }
  float progress() const { return progress_; }

  // A scene load holds at progress 0.9 while this is false, and activates in a
  // frame after the one it turned true in. Default true; other work ignores it.
  bool allowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow);

  // Runs once when the operation is done (at once when it already is); what it
  // throws is logged and the others still run.
  void AddCompleted(std::function<void(AsyncOperation&)> callback);

 protected:
  AsyncOperation();
  // Queues `op` on the current world; its Advance runs at the end of every
  // later frame until it calls Finish.
  static void Start(const std::shared_ptr<AsyncOperation>& op);
  // `frame` is the number of the frame ending now.
  virtual void Advance(int64_t frame) = 0;
  void SetProgress(float progress) { progress_ = progress; }
  // progress 1, isDone, then the completion callbacks.
  void Finish();

  World& world() const { return *world_; }
  int64_t startFrame() const { return startFrame_; }
  // The frame in which activation was last allowed.
  int64_t allowFrame() const { return allowFrame_; }

 private:
  friend struct AsyncOperationQueue;
  World* world_;
  int64_t startFrame_;
  int64_t allowFrame_;
  float progress_ = 0.0f;
  bool done_ = false;
  bool allowSceneActivation_ = true;
  std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace platform
