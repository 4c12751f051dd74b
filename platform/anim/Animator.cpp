/*
 * Advances enabled animators through their clips and fires the events and end notices that each
 * step passes over. A driver kept per world lists the animators and calls Evaluate with the delta
 * time of their update mode. Play only records a request; Evaluate applies it before moving time,
 * so a new state shows at the next evaluation. Evaluate first gathers and sorts what is due, then
 * stores the new time, and only then calls out, because receivers may change or destroy the
 * animator.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <typeinfo>

#include "platform/assets/MethodRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace platform {

namespace {

// Frame clocks are sums of float-ish steps: an event within this of the
// window's end counts as passed now, not a frame late.
constexpr double kTimeSlack = 1e-6;

constexpr int kAnimatorHookOrder = 400;  // after routines, schedulers and tweens

// Builds the table for the reflected CRC-32, one entry per byte value, by eight shift-and-xor
// steps. For 128 the single set bit reaches the bottom after seven shifts, so its entry is the
// polynomial itself.
std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

std::string FullPath(const std::string& name) { return std::string(AnimatorController::kLayerName) + "." + name; }

}  // namespace

// Per world: the animators to evaluate each frame (or fixed step), in the
// order they were enabled.
struct AnimatorDriver {
  std::vector<Ref<Animator>> animators;
  bool hooked = false;

  static AnimatorDriver& Of(World& world) {
    AnimatorDriver& driver = world.Slot<AnimatorDriver>();
    if (!driver.hooked) {
      driver.hooked = true;
      // The hooks keep this bare pointer, so the slot must stay at the same address for as long as
      // they can run.
      AnimatorDriver* d = &driver;
      world.AddFrameHook(
          FramePhase::AfterUpdate, [d] { d->Run(false); }, kAnimatorHookOrder);
      world.AddFrameHook(
          FramePhase::FixedStep, [d] { d->Run(true); }, kAnimatorHookOrder);
    }
    return driver;
  }

  void Run(bool fixedStep) {
    // Events may enable others: run those listed now, from a snapshot on a
    // stack shared with nested runs, so no frame allocates.
    static thread_local std::vector<Ref<Animator>> snapshot;
    // Marks where this run's share of the stack begins. With three animators the outer run uses
    // entries 0 to 2, and a nested run uses 3 to 5 and then shrinks the stack back to 3. The loop
    // works by index because a nested insert may reallocate the vector.
    const size_t base = snapshot.size();
    snapshot.insert(snapshot.end(), animators.begin(), animators.end());
    const size_t end = snapshot.size();
    for (size_t i = base; i < end; ++i) {
      Animator* a = snapshot[i].get();
      if (!a || !a->isActiveAndEnabled()) continue;
      bool physics = a->updateMode() == AnimatorUpdateMode::AnimatePhysics;
      // Both hooks walk the same list; this test leaves each animator to just one of them, so it
      // is not advanced twice.
      if (physics != fixedStep) continue;
      float dt = a->updateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
      a->Evaluate(dt);
    }
    snapshot.resize(base);
    // Pruning waits until the loop is over. Clearing listed_ lets a later OnEnable add the
    // animator again, while one that was disabled and enabled again before this point simply keeps
    // its entry.
    std::erase_if(animators, [](const Ref<Animator>& ref) {
      Animator* a = ref.get();
      if (!a) return true;
      if (a->isActiveAndEnabled()) return false;
      a->listed_ = false;
      return true;
    });
  }
};

// Standard CRC-32 over the bytes of the name: "123456789" gives 0xCBF43926, which is negative as
// an int, so the sign of a hash means nothing.
int Animator::StringToHash(std::string_view name) {
  static const std::array<uint32_t, 256> table = MakeCrcTable();
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char ch : name) crc = table[(crc ^ ch) & 0xFFu] ^ (crc >> 8);
  return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
  int hash = Animator::StringToHash(name);
  // An empty name hashes to 0; the first test keeps it from matching an info whose hash is 0.
  return shortNameHash != 0 && (hash == shortNameHash || hash == fullPathHash);
}

void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
  controller_.Reset(controller);
  hasPending_ = false;  // state indexes belong to the old controller
  state_ = -1;
  needsBind_ = true;
  // While inactive, binding is left to OnEnable or the next Evaluate through needsBind_.
  if (isActiveAndEnabled()) Bind();
}

const AnimatorState* Animator::current() const {
  const AnimatorController* c = controller_.get();
  if (!c || state_ < 0 || state_ >= static_cast<int>(c->states().size())) return nullptr;
  return &c->states()[static_cast<size_t>(state_)];
}

// Enters the default state at time 0 and marks it fresh, so that an event at time 0 still fires. A
// pending Play is left alone on purpose: one requested before the first bind is applied right
// after it.
void Animator::Bind() {
  needsBind_ = false;
  const AnimatorController* c = controller_.get();
  state_ = c ? c->defaultStateIndex() : -1;
  time_ = 0;
  fresh_ = state_ >= 0;
}

// Unlike Rebind, this enters no state: until the next bind there is no current state, and the
// default one starts over after that.
void Animator::Forget() {
  state_ = -1;
  time_ = 0;
  hasPending_ = false;
  needsBind_ = true;
}

void Animator::Rebind() {
  hasPending_ = false;
  Bind();
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  const AnimatorController* c = controller_.get();
  if (!c) {
    Debug::LogWarning("Animator is not playing an AnimatorController");
    return;
  }
  // There is a single layer, and both -1 and 0 select it.
  if (layer != -1 && layer != 0) {
    Debug::LogWarning("Animator.GotoState: Layer index out of bounds");
    return;
  }
  int index = c->FindState(stateName);
  if (index < 0) {
    Debug::LogWarning("Animator.GotoState: State could not be found");
    return;
  }
  // A second Play before the next evaluation overwrites the first; only the last request is
  // applied.
  hasPending_ = true;
  pending_ = Pending{index, normalizedTime};
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  const AnimatorController* c = controller_.get();
  if (!c) {
    Debug::LogWarning("Animator is not playing an AnimatorController");
    return;
  }
  if (layer != -1 && layer != 0) {
    Debug::LogWarning("Animator.GotoState: Layer index out of bounds");
    return;
  }
  int index = c->FindStateByHash(stateNameHash);
  if (index < 0) {
    Debug::LogWarning("Animator.GotoState: State could not be found");
    return;
  }
  hasPending_ = true;
  pending_ = Pending{index, normalizedTime};
}

bool Animator::HasState(int layer, int stateId) const {
  const AnimatorController* c = controller_.get();
  return c && layer == 0 && c->FindStateByHash(stateId) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  const AnimatorState* s = layer == 0 ? current() : nullptr;
  if (!s) return info;
  const double length = s->clipLength();
  info.shortNameHash = StringToHash(s->name);
  info.fullPathHash = StringToHash(FullPath(s->name));
  if (length > 0) {
    // Time is not wrapped on loops: at 5 s in a 2 s clip this gives 2.5, halfway through the third
    // pass.
    info.normalizedTime = static_cast<float>(time_ / length);
  } else {
    info.normalizedTime = fresh_ ? 0.0f : 1.0f;  // an empty clip ends at once
  }
  // Reports the playing time at the state's speed: a 2 s clip at speed 2 or -2 lasts 1 s. Speed 0
  // would divide by zero, so the plain clip length is given.
  info.length = s->speed != 0 ? static_cast<float>(length / std::fabs(s->speed)) : static_cast<float>(length);
  info.speed = s->speed;
  info.loop = s->isLooping();
  return info;
}

void Animator::Update(float deltaTime) { Evaluate(deltaTime); }

int Animator::AddStateEndListener(EndListener listener) {
  endListeners_.emplace_back(++lastListenerId_, std::move(listener));
  return lastListenerId_;
}

void Animator::RemoveStateEndListener(int id) {
  std::erase_if(endListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Animator::Register() {
  // Guards against a second entry, which would advance the animator twice per frame. Without a
  // world listed_ stays false, so the next enable tries again.
  if (listed_) return;
  World* w = world() ? world() : World::CurrentOrNull();
  if (!w) return;
  listed_ = true;
  AnimatorDriver::Of(*w).animators.emplace_back(this);
}

void Animator::OnEnable() {
  Register();
  if (needsBind_) Bind();
}

void Animator::OnDisable() {
  if (!keepStateOnDisable_) Forget();
}

void Animator::Evaluate(double deltaTime) {
  const AnimatorController* c = controller_.get();
  if (!c) return;
  if (needsBind_) Bind();
  if (hasPending_) {
    hasPending_ = false;
    const int index = pending_.state;
    double at = pending_.normalizedTime;
    if (index >= 0 && index < static_cast<int>(c->states().size())) {
      // Negative infinity asks to keep a state that is already playing: its time runs on
      // untouched. For a different state it means a start from 0, as NaN does.
      bool keep = std::isinf(at) && at < 0;
      if (!(keep && index == state_)) {
        if (keep || std::isnan(at)) at = 0;
        state_ = index;
        // Turns the fraction into seconds, so 0.5 in a 2 s clip starts at 1 s. Negative values are
        // raised to 0.
        time_ = std::max(0.0, at) * std::max(0.0f, c->states()[static_cast<size_t>(index)].clipLength());
        fresh_ = true;
      }
    }
  }
  const AnimatorState* s = current();
  if (!s) return;

  const double step = deltaTime * static_cast<double>(speed_) * static_cast<double>(s->speed);
  if (step < 0) {  // backwards: time only, no events
    time_ = std::max(0.0, time_ + step);
    fresh_ = false;
    return;
  }
  const double length = s->clipLength();
  const bool looping = s->isLooping() && length > 0;
  const double lo = time_;
  const double hi = time_ + step;
  const bool fresh = fresh_;
  // The window leaves out its start, which the previous step already covered, and includes its
  // end: with steps 0 to 0.5 and 0.5 to 1, an event at 0.5 fires in the first only. A fresh state
  // includes the start as well, since no step has covered it yet.
  auto inWindow = [&](double t) {
    return (fresh ? t >= lo - kTimeSlack : t > lo + kTimeSlack) && t <= hi + kTimeSlack;
  };

  struct Due {
    double at;
    size_t order;
    AnimationEvent event;
    bool end;
  };
  std::vector<Due> due;
  const auto& events = s->clipEvents();
  for (size_t i = 0; i < events.size(); ++i) {
    const double e = events[i].time;
    if (!looping) {
      if (inWindow(e)) due.push_back({e, i, events[i], false});
      continue;
    }
    // Every pass k puts the event at e + k * length; check the candidates
    // around the estimate so rounding cannot drop or double one.
    const double first = std::max(0.0, std::floor((lo - kTimeSlack - e) / length));
    // With length 1, an event at 0.25 and a step from 0.9 to 2.3, k runs from 0 to 3; the window
    // test then keeps 1.25 and 2.25 and rejects 0.25 and 3.25.
    const double last = std::floor((hi + kTimeSlack - e) / length) + 1;
    for (double k = first; k <= last; ++k) {
      const double at = e + k * length;
      if (inWindow(at)) due.push_back({at, i, events[i], false});
    }
  }
  // The end notice takes the order after the last event, so events at the very end of the clip are
  // delivered before it. Time keeps growing past the length, so later forward steps do not report
  // the end again.
  if (!looping && inWindow(std::max(0.0, length))) due.push_back({std::max(0.0, length), events.size(), {}, true});

  // Stored before any receiver runs, so a receiver that calls Update continues from the finished
  // step and does not fire the same events again.
  time_ = hi;
  fresh_ = false;
  if (due.empty()) return;
  std::stable_sort(due.begin(), due.end(),
                   [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });

  const std::string stateName = s->name;  // the controller may go away meanwhile
  const AnimatorStateInfo endInfo = GetCurrentAnimatorStateInfo(0);
  // Receivers may destroy this animator; the weak handle is tested before members are touched
  // again.
  Ref<Animator> self(this);
  for (const Due& d : due) {
    if (!self) return;
    if (!d.end) {
      Deliver(d.event, stateName);
      continue;
    }
    // Iterates over a copy, since a listener may add or remove entries. One removed during this
    // pass is still called in it.
    auto listeners = endListeners_;
    World* w = world() ? world() : World::CurrentOrNull();
    for (auto& [id, listener] : listeners) {
      if (!self) return;
      if (w) {
        w->Guard("Animator state end", this, [&] { listener(endInfo); });
      } else {
        listener(endInfo);
      }
    }
  }
}

namespace {

// Calls `info` on `target` with the event's argument its parameter asks for;
// false when it takes a parameter events cannot give.
bool CallWithEvent(const MethodInfo& info, Component& target, const AnimationEvent& e) {
  // The signature picks the cast, and any_cast throws unless the stored function type matches
  // exactly, so a registered method's signature and its callable must agree.
  const std::type_index sig = info.signature;
  if (sig == typeid(void())) {
    std::any_cast<const std::function<void(Component&)>&>(info.call)(target);
  } else if (sig == typeid(void(std::string))) {
    std::any_cast<const std::function<void(Component&, std::string)>&>(info.call)(target, e.stringParameter);
  } else if (sig == typeid(void(const std::string&))) {
    std::any_cast<const std::function<void(Component&, const std::string&)>&>(info.call)(target, e.stringParameter);
  } else if (sig == typeid(void(float))) {
    std::any_cast<const std::function<void(Component&, float)>&>(info.call)(target, e.floatParameter);
  } else if (sig == typeid(void(int))) {
    std::any_cast<const std::function<void(Component&, int)>&>(info.call)(target, e.intParameter);
  } else if (sig == typeid(void(AnimationEvent))) {
    std::any_cast<const std::function<void(Component&, AnimationEvent)>&>(info.call)(target, e);
  } else if (sig == typeid(void(const AnimationEvent&))) {
    std::any_cast<const std::function<void(Component&, const AnimationEvent&)>&>(info.call)(target, e);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void Animator::Deliver(const AnimationEvent& event, const std::string& stateName) {
  GameObject* object = gameObject();
  if (!object) return;
  // Weak handles to the components as they are now: a called method may add or destroy some, which
  // would upset a walk over the live list.
  std::vector<Ref<Component>> components;
  for (const auto& c : object->components()) components.emplace_back(c.get());
  World* w = world() ? world() : World::CurrentOrNull();
  const std::string prefix =
      "'" + object->name() + "' AnimationEvent '" + event.functionName + "' on animation '" + stateName + "'";
  bool received = false;
  for (const Ref<Component>& ref : components) {
    Component* c = ref.get();
    if (!c) continue;
    const MethodInfo* info = MethodRegistry::Find(typeid(*c), event.functionName);
    if (!info || !info->accepts(*c)) continue;
    // Set before the call, so a receiver with an unsuitable parameter logs that error alone and
    // not the missing-receiver one too.
    received = true;
    bool called = true;
    auto call = [&] { called = CallWithEvent(*info, *c, event); };
    if (w) {
      w->Guard("AnimationEvent", c, call);
    } else {
      call();
    }
    if (!called) Debug::LogError(prefix + " has a receiver taking a parameter it cannot give");
  }
  if (!received) Debug::LogError(prefix + " has no receiver! Are you missing a component?");
}

}  // namespace platform
