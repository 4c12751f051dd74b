#pragma once
// A sequence: tweens and callbacks placed on one timeline and played as one
// tween (Tweens::CreateSequence()). Append puts a piece at the current end,
// Join at the start of the last piece added, Insert at a given time; a nested
// tween's delay is part of its place and its loops part of its length (an
// endless one counts once). Nested tweens are driven only by their sequence:
// each takes its start value when the playhead reaches it. Callbacks fire once
// per loop, in time order (then order of adding), when the playhead passes
// them going forward. Pieces are refused (with a warning) once the sequence
// has started, and for tweens that already started or sit in a sequence.
// The sequence's own ease (Linear by default) maps its timeline.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

namespace detail {

class SequenceCore : public TweenCore {
 public:
  struct Item {
    enum class State { Idle, Running, Done };
    double at = 0;
    std::shared_ptr<TweenCore> tween;  // or
    std::function<void()> callback;
    State state = State::Idle;
    bool fired = false;
  };

  SequenceCore() { ease = Ease::Linear; }

  bool AddTween(double at, const std::shared_ptr<TweenCore>& tween, bool join);
  bool AddCallback(double at, std::function<void()> callback);
  bool AddInterval(double seconds);
  double length() const { return duration; }

  void Release() override;

 protected:
  void Startup() override {}
  void Apply(int64_t loopIndex, double local) override;
  void OnRewind() override;

 private:
  bool Refused(const char* why);
  void Insert(Item item);
  void Render(double t, bool forward);
  void Process(Item& item, double t, bool forward);
  void ResetPieces();

  std::vector<Item> items_;  // by time, then order of adding
  double lastAt_ = 0;        // where the last piece began, for Join
  int64_t currentLoop_ = -1;
};

}  // namespace detail

class Sequence : public TweenChain<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : TweenChain(std::move(core)) {}

  Sequence& Append(const TweenHandle& tween);
  Sequence& Join(const TweenHandle& tween);
  Sequence& Insert(float atSeconds, const TweenHandle& tween);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
  Sequence& AppendInterval(float seconds);

 private:
  detail::SequenceCore* sequence() const { return static_cast<detail::SequenceCore*>(live()); }
};

}  // namespace platform
