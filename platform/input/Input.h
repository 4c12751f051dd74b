#pragma once
// Keyboard, touch and pointer input of the current world, polled per frame as
// the engine offers it ("went down this frame", held, "went up this frame").
// Nothing reads a real device: InputScript queues what a person would do, and
// the queued events take effect at the start of the next frame.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/input/KeyCode.h"

namespace platform {

class World;

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

struct Input {
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();
  static bool anyKey();
  // Escape is the platform's back key.
  static bool backKeyDown() { return GetKeyDown(KeyCode::Escape); }

  static int touchCount();
  static Touch GetTouch(int index);  // a default Touch for an index out of range
  static const std::vector<Touch>& touches();

  static Vector3 mousePosition();
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
};

// What a tester or a scripted player does; each takes effect at the start of
// the next frame, in the order queued.
struct InputScript {
  static void PressKey(KeyCode key);  // down next frame, held until released
  static void ReleaseKey(KeyCode key);
  static void TapKey(KeyCode key);  // down next frame, up the frame after
  static void BeginTouch(int fingerId, Vector2 position);
  static void MoveTouch(int fingerId, Vector2 position);
  static void EndTouch(int fingerId);
  static void MovePointer(Vector2 position);
  static void PressMouse(int button);
  static void ReleaseMouse(int button);
};

// The per-world input state behind the facades.
class InputState {
 public:
  struct Event {
    enum class Kind { KeyDown, KeyUp, TouchBegin, TouchMove, TouchEnd, Pointer, MouseDown, MouseUp } kind;
    int code = 0;  // key code, finger id or mouse button
    Vector2 position;
  };

  // The world's state, hooked into its frame loop on first use.
  static InputState& Of(World& world);
  static InputState& Current();

  void Queue(Event e) { queued_.push_back(e); }
  // Takes effect one frame after the events queued now.
  void QueueAfterNext(Event e) { afterNext_.push_back(e); }
  void BeginFrame();

  bool KeyDown(int code) const { return down_.count(code) > 0; }
  bool KeyHeld(int code) const { return held_.count(code) > 0; }
  bool KeyUp(int code) const { return up_.count(code) > 0; }
  bool AnyDown() const { return !down_.empty(); }
  bool AnyHeld() const { return !held_.empty(); }
  const std::vector<Touch>& touches() const { return touches_; }
  Vector2 pointer() const { return pointer_; }

 private:
  bool hooked_ = false;
  std::vector<Event> queued_;
  std::vector<Event> afterNext_;  // second halves of taps
  std::set<int> held_, down_, up_;
  std::vector<Touch> touches_;
  Vector2 pointer_;
};

}  // namespace platform
