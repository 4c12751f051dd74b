#pragma once
// Handler lists per pointer event type on its object: each entry names an event
// (PointerDown, Drag, ...) and handlers taking the event data (or nothing). Like
// the engine's, it takes every pointer event of its object, so none bubbles past
// it. Entries are values: copies call the same handlers.
#include <vector>

#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UIEvent.h"

namespace platform {

ZENUM(EventTriggerType, int32_t, PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4,
      Drag = 5, Drop = 6, Scroll = 7, UpdateSelected = 8, Select = 9, Deselect = 10, Move = 11,
      InitializePotentialDrag = 12, BeginDrag = 13, EndDrag = 14, Submit = 15, Cancel = 16)

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
 public:
  using TriggerEvent = UIEvent<BaseEventData*>;
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    TriggerEvent callback;
  };

  std::vector<Entry>& triggers() { return triggers_; }
  const std::vector<Entry>& triggers() const { return triggers_; }
  // The entry for `type`, made when missing.
  TriggerEvent& EntryFor(EventTriggerType type);

  void OnPointerDown(PointerEventData& eventData) override { Execute(EventTriggerType::PointerDown, eventData); }
  void OnPointerUp(PointerEventData& eventData) override { Execute(EventTriggerType::PointerUp, eventData); }
  void OnPointerClick(PointerEventData& eventData) override { Execute(EventTriggerType::PointerClick, eventData); }
  void OnInitializePotentialDrag(PointerEventData& eventData) override {
    Execute(EventTriggerType::InitializePotentialDrag, eventData);
  }
  void OnBeginDrag(PointerEventData& eventData) override { Execute(EventTriggerType::BeginDrag, eventData); }
  void OnDrag(PointerEventData& eventData) override { Execute(EventTriggerType::Drag, eventData); }
  void OnEndDrag(PointerEventData& eventData) override { Execute(EventTriggerType::EndDrag, eventData); }
  void OnSelect(BaseEventData& eventData) override { Execute(EventTriggerType::Select, eventData); }
  void OnDeselect(BaseEventData& eventData) override { Execute(EventTriggerType::Deselect, eventData); }

  ZCLASS_FRIEND;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  void Execute(EventTriggerType type, BaseEventData& eventData);
  std::vector<Entry> triggers_;
};
ZCLASS(EventTrigger::Entry, FIELDS(eventID, callback))
ZCLASS(EventTrigger, Component, FIELDS(FIELD("triggers", triggers_)))

}  // namespace platform
