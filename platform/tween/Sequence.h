#pragma once
// A sequence (Tweens::CreateSequence()): tweens and callbacks on one timeline,
// played as one tween with its own ease (Linear), delay and loops. The nested
// tweens are driven only by it; each reads its start value when reached.
// Callbacks fire once per loop, in time order, when passed going forward.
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

// Append: at the current end; Join: where the last piece began; Insert: at a
// time. A tween's delay is part of its place, its loops part of its length (an
// endless one plays once). Refused with a warning: pieces added once the
// sequence started, tweens that already started or sit in a sequence.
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
