/*
 * Turns touches or mouse state into pointer steps and calls the UI handlers from them. Once a
 * frame the hook updates the canvases and polls input; a step then raycasts, handles press and
 * release, and lastly drags. State kept per pointer id carries the press, click and drag targets
 * from one step to the next, while the selection is shared by the pointers. Handlers run inside
 * the step and may destroy objects, so targets are held as Ref and read again after calls.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <tuple>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {
namespace {

constexpr int kMousePointer = -1;

struct Hit {
  RaycastResult result;
  // Compared left to right: overlay flag, camera depth, sorting order, root order, draw index. An
  // overlay hit with sorting order 0 thus beats a camera hit with sorting order 100.
  std::tuple<int, float, int, int, int> rank;  // larger is on top
};

// Walks one root canvas depth first. drawIndex runs on through the whole walk, while sortingOrder
// and blocks are passed by value, so what a canvas or group changes reaches its descendants but
// not its siblings.
struct RaycastWalk {
  Vector2 screen;
  const Camera* camera = nullptr;
  bool overlay = true;
  float cameraDepth = 0;
  int rootOrder = 0;
  int drawIndex = 0;
  std::vector<Hit>* hits = nullptr;

  void Visit(GameObject* object, int sortingOrder, bool blocks, bool isRoot) {
    if (!object->activeInHierarchy()) return;
    if (auto* canvas = object->GetComponent<Canvas>()) {
      if (!canvas->enabled()) return;  // a canvas that is off shows nothing below it
      if (!isRoot && canvas->overrideSorting()) sortingOrder = canvas->sortingOrder();
    }
    for (CanvasGroup* group : object->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      // A group that ignores its parents starts afresh: under a non-blocking parent, (true ||
      // false) && true lets its graphics be hit again. Without that flag the parent's false stays.
      blocks = (group->ignoreParentGroups() || blocks) && group->blocksRaycasts();
    }
    for (Graphic* graphic : object->GetComponents<Graphic>()) {
      // Counted before the filters, so a graphic that cannot be hit still takes up its place in
      // the draw order.
      const int depth = drawIndex++;
      if (!blocks || !graphic->enabled() || !graphic->raycastTarget()) continue;
      if (!graphic->Raycast(screen, camera)) continue;
      Hit hit;
      hit.result.gameObject.Reset(object);
      hit.result.eventCamera.Reset(const_cast<Camera*>(camera));
      hit.result.depth = depth;
      hit.result.sortingOrder = sortingOrder;
      hit.result.screenPosition = screen;
      Vector3 onPlane;
      RectTransformUtility::ScreenPointToWorldPointInRectangle(graphic->rectTransform(), screen, camera, onPlane);
      if (camera) {
        hit.result.worldPosition = onPlane;
        hit.result.distance = Vector3::Distance(camera->transform()->position(), onPlane);
      } else if (Camera* main = Camera::main()) {
        hit.result.worldPosition = main->ScreenToWorldPoint({screen.x, screen.y, 0});
      } else {
        hit.result.worldPosition = {screen.x, screen.y, 0};
      }
      hit.result.worldNormal = graphic->transform()->rotation() * Vector3::back();
      hit.rank = {overlay ? 1 : 0, overlay ? 0.0f : cameraDepth, sortingOrder, rootOrder, depth};
      hits->push_back(std::move(hit));
    }
    // Children come after the object's own graphics and so get higher indexes: parent 0, first
    // child 1, its child 2, second child 3.
    for (Transform* child : object->transform()->children()) Visit(child->gameObject(), sortingOrder, blocks, false);
  }
};

}  // namespace

GameObject* BaseEventData::selectedObject() const {
  return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

EventSystem& EventSystem::current() {
  World& world = World::Current();
  EventSystem& system = world.Slot<EventSystem>();
  // The hook keeps a reference to the system, which must stay at its address while the hook can
  // run.
  if (!system.hooked_) {
    system.hooked_ = true;
    InputState::Current();  // sampled first: its hook runs earlier in the frame start
    world.AddFrameHook(
        FramePhase::FrameStart,
        [&system] {
          // Canvases first, so that hits are tested against rects updated for this frame.
          Canvas::ForceUpdateCanvases();
          system.PollInput();
        },
        -900);
  }
  return system;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  if (selecting_) {
    Debug::LogError("Attempting to select " + (selected ? selected->name() : std::string("null")) +
                    " while already selecting an object.");
    return;
  }
  if (selected_.get() == selected) return;
  selecting_ = true;
  BaseEventData data(this);
  GameObject* old = selected_.get();
  // Changed before the handlers run, so both OnDeselect and OnSelect already see the new
  // selection. An OnSelect that finds its own object selected need not select it again, which
  // selecting_ would refuse.
  selected_.Reset(selected);
  if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
  if (selected) ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
  selecting_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
  std::vector<Hit> hits;
  for (Canvas* canvas : Canvas::ActiveCanvases()) {
    if (!canvas->isRootCanvas() || !canvas->isActiveAndEnabled()) continue;
    const Camera* camera = canvas->eventCamera();
    RaycastWalk walk;
    walk.screen = screenPoint;
    walk.camera = camera;
    walk.overlay = camera == nullptr;
    walk.cameraDepth = camera ? camera->depth() : 0.0f;
    walk.rootOrder = canvas->GetInstanceID();
    walk.hits = &hits;
    walk.Visit(canvas->gameObject(), canvas->sortingOrder(), true, true);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.rank > b.rank; });
  std::vector<RaycastResult> out;
  out.reserve(hits.size());
  for (Hit& hit : hits) {
    hit.result.index = static_cast<int>(out.size());
    out.push_back(std::move(hit.result));
  }
  return out;
}

PointerEventData* EventSystem::GetPointerData(int pointerId) {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.get();
}

EventSystem::PointerOutcome EventSystem::ProcessPointer(int pointerId, const Vector2& position, bool pressed,
                                                        bool released) {
  auto& slot = pointers_[pointerId];
  const bool fresh = slot == nullptr;
  if (fresh) {
    slot = std::make_unique<PointerEventData>(this);
    slot->pointerId = pointerId;
  }
  PointerEventData& data = *slot;
  data.Reset();
  // Uses the old position, so it must come before the next line. A press counts no movement: a
  // mouse let go at x 100 and pressed again at x 400 gets delta 0, not 300.
  data.delta = fresh || pressed ? Vector2::zero() : position - data.position;
  data.position = position;
  data.button = PointerEventData::InputButton::Left;
  std::vector<RaycastResult> hits = RaycastAll(position);
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
  data.pointerCurrentRaycast.screenPosition = position;
  data.pointerEnter = data.pointerCurrentRaycast.gameObject;

  PointerOutcome outcome;
  ProcessPress(data, pressed, released, outcome);
  if (!released) ProcessDrag(data);
  outcome.dragged = data.pointerDrag;
  return outcome;
}

// Only clears the selection, leaving it to handlers to select something new. A press on a child
// with no select handler of its own bubbles up to the selected object and keeps it selected.
void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo) {
  GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  if (handler != selected_.get()) SetSelectedGameObject(nullptr);
}

// With both flags set, a short tap gets down, up and click in this one call, because the press
// block runs first.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, PointerOutcome& outcome) {
  // Handlers may destroy objects at once: every object is read back through its handle.
  auto over = [&data] { return data.pointerCurrentRaycast.gameObject.get(); };
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    // Set before the handlers run, so that one of them can turn it off and let the drag begin at
    // the first movement.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Before OnPointerDown, so that a selection made by that handler is not cleared again.
    DeselectIfSelectionChanged(over());

    Ref<GameObject> newPressed(ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); }));
    // Nothing took the press: whatever would take the click counts as pressed.
    if (!newPressed) newPressed.Reset(ExecuteEvents::GetEventHandler<IPointerClickHandler>(over()));

    const auto now = static_cast<float>(Time::unscaledTime());
    // Time is taken from this pointer's previous press on the same object: presses at 10.0, 10.2
    // and 10.6 s count 1, 2 and 1, as the last gap of 0.4 is too long.
    if (newPressed && newPressed == data.lastPress) {
      data.clickCount = now - data.clickTime < 0.3f ? data.clickCount + 1 : 1;
    } else {
      data.clickCount = 1;
    }
    data.pointerPress = newPressed;
    data.rawPointerPress = data.pointerCurrentRaycast.gameObject;
    data.lastPress = newPressed;
    data.clickTime = now;
    outcome.pressed = newPressed;

    data.pointerDrag.Reset(ExecuteEvents::GetEventHandler<IDragHandler>(over()));
    if (GameObject* drag = data.pointerDrag.get()) {
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(
          drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
  }

  if (released) {
    // Held as a handle: if OnPointerUp destroys the object, press reads null and no click follows.
    Ref<GameObject> press = data.pointerPress;
    ExecuteEvents::Execute<IPointerUpHandler>(press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A click only when let go over the object that took the press.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over());
    if (press && press.get() == clickHandler && data.eligibleForClick) {
      outcome.clicked = press;
      ExecuteEvents::Execute<IPointerClickHandler>(press.get(),
                                                   [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging) {
      ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerDrag.Reset();
  }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !data.pointerDrag) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold_);
    // Measured from the press position, so slow movement adds up: with threshold 10, an offset of
    // (6, 8) gives 100 and begins the drag, while (5, 8) gives 89 and does not.
    if (!data.useDragThreshold || (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold) {
      ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(),
                                                [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
      data.dragging = true;
    }
  }
  if (!data.dragging) return;
  // Dragging away from what took the press cancels its click.
  if (data.pointerPress.get() != data.pointerDrag.get()) {
    // The pressed object gets its OnPointerUp now and, with pointerPress cleared, none at release.
    // Later drag steps pass null here, for which Execute does nothing.
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
  }
  if (GameObject* target = data.pointerDrag.get())
    ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PollInput() {
  const std::vector<Touch> touches = Input::touches();
  if (!touches.empty()) {
    for (const Touch& touch : touches) {
      const bool pressed = touch.phase == TouchPhase::Began;
      const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
      ProcessPointer(touch.fingerId, touch.position, pressed, released);
      if (released) pointers_.erase(touch.fingerId);
    }
    // Any touch keeps the mouse from being read this frame, so a tap that is also reported as a
    // mouse click is not handled twice.
    return;
  }
  const bool pressed = Input::GetMouseButtonDown(0);
  const bool released = Input::GetMouseButtonUp(0);
  const bool held = Input::GetMouseButton(0);
  // The mouse takes a step only while its button is down or changing, so plain hovering sends
  // nothing.
  if (!pressed && !released && !held) return;
  Vector3 mouse = Input::mousePosition();
  ProcessPointer(kMousePointer, {mouse.x, mouse.y}, pressed, released);
}

}  // namespace platform
