/*
 * Plays tweens and callbacks along one timeline as a single tween. The Sequence methods turn
 * append, join and insert into a start time for SequenceCore, which files the pieces in items_
 * sorted by that time and grows duration to cover them; this is refused once the sequence has
 * started. Apply then turns loop and local time into a position t, and Render hands it to Process
 * piece by piece, in time order or reversed.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {
namespace detail {
namespace {
// duration is a float while start times are doubles, so without some slack rounding could keep a
// piece just short of its end.
constexpr double kTimeSlack = 1e-6;
}  // namespace

bool SequenceCore::Refused(const char* why) {
  World::Scope scope(*world);
  Debug::LogWarning(std::string("Tween sequence: ") + why + "; ignored");
  return false;
}

void SequenceCore::Insert(Item item) {
  // upper_bound puts a piece after those with the same start, so they play in the order they were
  // added.
  auto at = std::upper_bound(items_.begin(), items_.end(), item.at, [](double t, const Item& i) { return t < i.at; });
  items_.insert(at, std::move(item));
}

bool SequenceCore::AddTween(double at, const std::shared_ptr<TweenCore>& tween, bool join) {
  if (killed || !world) return false;
  if (started) return Refused("pieces cannot be added once it has started");
  if (!tween || tween->killed) return Refused("the tween is empty or killed");
  if (tween.get() == this || tween->nested) return Refused("the tween already sits in a sequence");
  if (tween->started) return Refused("the tween has already started");
  if (tween->world != world) return Refused("the tween belongs to another world");
  // A warning and no refusal: the result is dropped and the tween is still added.
  if (tween->Infinite()) Refused("an endless tween plays one loop inside a sequence");
  if (join) at = lastAt_;
  tween->nested = true;
  tween->playing = true;
  lastAt_ = at;
  // A piece at 2 with delay 0.5 and total 3 ends at 5.5: a duration of 4 grows to that, one of 7
  // stays.
  duration = static_cast<float>(std::max<double>(duration, at + tween->delay + tween->TotalDuration()));
  Item item;
  item.at = at;
  item.tween = tween;
  Insert(std::move(item));
  return true;
}

bool SequenceCore::AddCallback(double at, std::function<void()> callback) {
  if (killed || !world) return false;
  if (started) return Refused("pieces cannot be added once it has started");
  lastAt_ = at;
  duration = static_cast<float>(std::max<double>(duration, at));
  Item item;
  item.at = at;
  item.callback = std::move(callback);
  Insert(std::move(item));
  return true;
}

bool SequenceCore::AddInterval(double seconds) {
  if (killed || !world) return false;
  if (started) return Refused("pieces cannot be added once it has started");
  // Marks where the interval begins: with duration 3, an interval of 2 makes a following Join
  // start at 3, while duration becomes 5.
  lastAt_ = duration;
  duration = static_cast<float>(duration + std::max(0.0, seconds));
  return true;
}

void SequenceCore::Apply(int64_t loopIndex, double local) {
  if (currentLoop_ >= 0 && loopIndex > currentLoop_) {
    // Leaving a loop: everything in it reaches its end, then a restarting
    // sequence puts its pieces back for the next one.
    bool wasForward = Forward(currentLoop_);
    Render(wasForward ? duration : 0.0, wasForward);
    // A callback fired by that render may have killed the sequence.
    if (killed) return;
    if (loopType == LoopType::Restart) ResetPieces();
    // Cleared whatever the loop type, so callbacks can fire again in a later forward loop.
    for (Item& item : items_) item.fired = false;
  }
  currentLoop_ = loopIndex;
  const bool forward = Forward(loopIndex);
  const double t = Eased(static_cast<float>(LoopFraction(loopIndex, local))) * static_cast<double>(duration);
  Render(t, forward);
}

void SequenceCore::OnRewind() {
  ResetPieces();
  for (Item& item : items_) item.fired = false;
  // -1 means no loop has been played, so the next Apply does not finish an old one first.
  currentLoop_ = -1;
}

void SequenceCore::Render(double t, bool forward) {
  if (forward) {
    for (size_t i = 0; i < items_.size() && !killed; ++i) Process(items_[i], t, forward);
  } else {
    // Backwards, later pieces go first, so where two share a target the earlier one has the last
    // word.
    for (size_t i = items_.size(); i-- > 0 && !killed;) Process(items_[i], t, forward);
  }
}

void SequenceCore::Process(Item& item, double t, bool forward) {
  if (!item.tween) {
    if (forward && !item.fired && t + kTimeSlack >= item.at) {
      item.fired = true;
      Fire(item.callback);
    }
    return;
  }
  TweenCore& c = *item.tween;
  if (c.killed || c.TargetGone()) return;
  // For at 1, delay 0.5 and total 2: t = 1.2 gives -0.3 and puts a played piece back to its start,
  // t = 2 runs it at 0.5, and t = 3.5 completes it.
  const double local = t - item.at - c.delay;
  const double total = c.TotalDuration();
  using State = Item::State;
  if (local < 0) {
    if (item.state != State::Idle) {
      c.ApplyElapsed(0);
      item.state = State::Idle;
    }
    return;
  }
  if (local + kTimeSlack >= total) {
    // Done keeps the completion from firing again while t stays past the end.
    if (item.state == State::Done || !c.EnsureStarted()) return;
    if (!c.ApplyElapsed(total)) return;
    item.state = State::Done;
    c.FireUpdate();
    if (forward) c.FireComplete();
    return;
  }
  if (!c.EnsureStarted() || !c.ApplyElapsed(local)) return;
  item.state = State::Running;
  c.FireUpdate();
}

void SequenceCore::ResetPieces() {
  // Latest first, so that the earliest piece's start value is what remains.
  for (size_t i = items_.size(); i-- > 0;) {
    Item& item = items_[i];
    if (!item.tween || item.state == Item::State::Idle) continue;
    item.state = Item::State::Idle;
    if (!item.tween->killed && !item.tween->TargetGone()) item.tween->ApplyElapsed(0);
  }
}

void SequenceCore::Release() {
  TweenCore::Release();
  // Moved out first, so that a call back into this sequence while the pieces are released finds no
  // items.
  std::vector<Item> items = std::move(items_);
  items_.clear();
  for (Item& item : items)
    if (item.tween) {
      item.tween->killed = true;
      item.tween->Release();
    }
}

}  // namespace detail

Sequence& Sequence::Append(const TweenHandle& tween) {
  // When sequence() gives null the call does nothing, and the chain goes on.
  if (auto* s = sequence()) s->AddTween(s->length(), tween.shared(), false);
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  // The 0 is not used: with join set, AddTween takes lastAt_ instead.
  if (auto* s = sequence()) s->AddTween(0, tween.shared(), true);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
  if (auto* s = sequence()) s->AddTween(std::max(0.0f, atSeconds), tween.shared(), false);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* s = sequence()) s->AddCallback(s->length(), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (auto* s = sequence()) s->AddCallback(std::max(0.0f, atSeconds), std::move(callback));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* s = sequence()) s->AddInterval(seconds);
  return *this;
}

}  // namespace platform
