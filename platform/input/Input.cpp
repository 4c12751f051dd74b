/*
 * Turns scripted input events into the key, touch and pointer state that game code polls.
 * InputScript appends events to the current world's queue; a FrameStart hook, added on first use
 * of the state, runs BeginFrame, which drops last frame's edges and applies the queue in order.
 * Input's queries read the result, so their answers hold until the next BeginFrame. Both sides go
 * through InputState::Current(), so a world must be current.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {
namespace {
// Mouse buttons share the code sets of the keys, offset by this base: button 1 is stored as Mouse0
// + 1. A held mouse button therefore also makes anyKey() true.
constexpr int kMouseBase = static_cast<int>(KeyCode::Mouse0);
using Kind = InputState::Event::Kind;
}  // namespace

InputState& InputState::Current() { return Of(World::Current()); }

InputState& InputState::Of(World& world) {
  InputState& state = world.Slot<InputState>();
  // Hooks once per world: a second BeginFrame in a frame would wipe the edges the first had just
  // set. The captured reference outlives later Slot() calls, since each slot object has its own
  // allocation.
  if (!state.hooked_) {
    state.hooked_ = true;
    world.AddFrameHook(
        FramePhase::FrameStart, [&state] { state.BeginFrame(); }, -1000);
  }
  return state;
}

void InputState::BeginFrame() {
  down_.clear();
  up_.clear();
  // Touches that ended last frame are gone; the others stand still until moved.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  std::vector<Event> events;
  events.swap(queued_);
  // Runs after this frame's events were taken out, so a tap queued before frame 1 goes down in
  // frame 1 and up in frame 2.
  queued_.swap(afterNext_);
  for (const Event& e : events) {
    switch (e.kind) {
      case Kind::KeyDown:
      case Kind::MouseDown:
        // Only a change of the held set makes an edge: pressing a held code again adds none. Press
        // and release applied in one frame set both edges and leave the code not held.
        if (held_.insert(e.code).second) down_.insert(e.code);
        break;
      case Kind::KeyUp:
      case Kind::MouseUp:
        if (held_.erase(e.code)) up_.insert(e.code);
        break;
      case Kind::TouchBegin: {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.code; });
        if (it == touches_.end()) touches_.push_back({e.code, e.position, {}, TouchPhase::Began, 1});
        pointer_ = e.position;
        break;
      }
      case Kind::TouchMove:
        for (Touch& t : touches_)
          if (t.fingerId == e.code) {
            t.deltaPosition = e.position - t.position;
            t.position = e.position;
            // A touch that begins and moves in the same frame still reads Began, so pollers see
            // its start.
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
          }
        pointer_ = e.position;
        break;
      case Kind::TouchEnd:
        for (Touch& t : touches_)
          if (t.fingerId == e.code) t.phase = TouchPhase::Ended;
        break;
      case Kind::Pointer: pointer_ = e.position; break;
    }
  }
}

bool Input::GetKeyDown(KeyCode key) { return InputState::Current().KeyDown(static_cast<int>(key)); }
bool Input::GetKey(KeyCode key) { return InputState::Current().KeyHeld(static_cast<int>(key)); }
bool Input::GetKeyUp(KeyCode key) { return InputState::Current().KeyUp(static_cast<int>(key)); }
bool Input::anyKeyDown() { return InputState::Current().AnyDown(); }
bool Input::anyKey() { return InputState::Current().AnyHeld(); }
int Input::touchCount() { return static_cast<int>(InputState::Current().touches().size()); }
const std::vector<Touch>& Input::touches() { return InputState::Current().touches(); }

// The index is a place in the list, which shifts as ended touches are dropped, not a finger id.
Touch Input::GetTouch(int index) {
  const auto& all = InputState::Current().touches();
  if (index < 0 || index >= static_cast<int>(all.size())) return {};
  return all[static_cast<size_t>(index)];
}

Vector3 Input::mousePosition() {
  Vector2 p = InputState::Current().pointer();
  return {p.x, p.y, 0.0f};
}
bool Input::GetMouseButtonDown(int button) { return InputState::Current().KeyDown(kMouseBase + button); }
bool Input::GetMouseButton(int button) { return InputState::Current().KeyHeld(kMouseBase + button); }
bool Input::GetMouseButtonUp(int button) { return InputState::Current().KeyUp(kMouseBase + button); }

void InputScript::PressKey(KeyCode key) { InputState::Current().Queue({Kind::KeyDown, static_cast<int>(key), {}}); }
void InputScript::ReleaseKey(KeyCode key) { InputState::Current().Queue({Kind::KeyUp, static_cast<int>(key), {}}); }
void InputScript::TapKey(KeyCode key) {
  InputState& s = InputState::Current();
  s.Queue({Kind::KeyDown, static_cast<int>(key), {}});
  s.QueueAfterNext({Kind::KeyUp, static_cast<int>(key), {}});
}
void InputScript::BeginTouch(int fingerId, Vector2 position) {
  InputState::Current().Queue({Kind::TouchBegin, fingerId, position});
}
void InputScript::MoveTouch(int fingerId, Vector2 position) {
  InputState::Current().Queue({Kind::TouchMove, fingerId, position});
}
void InputScript::EndTouch(int fingerId) { InputState::Current().Queue({Kind::TouchEnd, fingerId, {}}); }
void InputScript::MovePointer(Vector2 position) { InputState::Current().Queue({Kind::Pointer, 0, position}); }
void InputScript::PressMouse(int button) { InputState::Current().Queue({Kind::MouseDown, kMouseBase + button, {}}); }
void InputScript::ReleaseMouse(int button) { InputState::Current().Queue({Kind::MouseUp, kMouseBase + button, {}}); }

}  // namespace platform
