/*
 * Advances started operations from one end-of-frame hook per world. Start puts an operation in its
 * world's queue, Run calls Advance on those not yet done, and Finish marks one done before handing
 * it to its completion callbacks.
 */
#include "platform/assets/AsyncOperation.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {

// The world's pending operations and the frame hook that advances them.
struct AsyncOperationQueue {
  std::vector<std::shared_ptr<AsyncOperation>> pending;
  bool hooked = false;

  static void Run(World& world) {
    auto& queue = world.Slot<AsyncOperationQueue>();
    // Operations started meanwhile wait for the next frame.
    std::vector<std::shared_ptr<AsyncOperation>> batch = queue.pending;
    int64_t frame = world.time().frameCount;
    // Walking the copy keeps the loop valid when an Advance calls Start and pending reallocates.
    for (auto& op : batch)
      if (!op->done_) world.Guard("AsyncOperation", nullptr, [&] { op->Advance(frame); });
    // Removal goes by done_, so an operation that has not finished, even because its Advance
    // threw, gets another turn next frame.
    std::erase_if(queue.pending, [](const std::shared_ptr<AsyncOperation>& op) { return op->done_; });
  }
};

AsyncOperation::AsyncOperation()
    : world_(&World::Current()), startFrame_(world_->time().frameCount), allowFrame_(startFrame_) {}

void AsyncOperation::SetAllowSceneActivation(bool allow) {
  // Only a change from false to true moves the frame; repeating true keeps the earlier one.
  if (allow && !allowSceneActivation_) allowFrame_ = world_->time().frameCount;
  allowSceneActivation_ = allow;
}

void AsyncOperation::AddCompleted(std::function<void(AsyncOperation&)> callback) {
  if (!callback) return;
  if (done_) {
    world_->Guard("AsyncOperation.completed", nullptr, [&] { callback(*this); });
    return;
  }
  completed_.push_back(std::move(callback));
}

void AsyncOperation::Start(const std::shared_ptr<AsyncOperation>& op) {
  World& world = *op->world_;
  auto& queue = world.Slot<AsyncOperationQueue>();
  queue.pending.push_back(op);
  if (!queue.hooked) {
    queue.hooked = true;
    world.AddFrameHook(FramePhase::EndOfFrame, [&world] { AsyncOperationQueue::Run(world); });
  }
}

void AsyncOperation::Finish() {
  if (done_) return;
  progress_ = 1.0f;
  done_ = true;
  // With done_ set and the list moved out, a callback that adds another runs it at once instead of
  // growing the vector being walked.
  auto callbacks = std::move(completed_);
  completed_.clear();
  for (auto& callback : callbacks) world_->Guard("AsyncOperation.completed", nullptr, [&] { callback(*this); });
}

}  // namespace platform
