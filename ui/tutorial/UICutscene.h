#pragma once
// The three parts of the tutorial overlay. The location part marks a place;
// the focus part marks a control with a spot and a finger and, through its own
// button over it, passes the player's click on to the control (its copied
// click and trigger callbacks) and then advances the page once; the system
// part shows the page's text, with a "{0}/{1}" mission counter when the row
// has a mission count. A part whose row names no registered target stays
// hidden.
#include <string>
#include <vector>

#include "framework/events/EventMessage.h"
#include "framework/singletons/ZindleBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"
#include "tables/TableTutorial.h"
#include "ui/tutorial/TutorialManager.h"

class BaseCutsceneFocus : public Zindle::ZindleBehaviour {
 public:
  static constexpr const char* kShow = "Show";

  const Zindle::Table::TableTutorialData* tableTutorialData = nullptr;
  platform::Ref<TutorialFocusObject> focusObject;
  platform::Ref<platform::GameObject> goFocus;
  platform::Ref<platform::Animator> AnimationSpot;
  platform::Ref<platform::RectTransform> RectButton;
  platform::Ref<platform::RectTransform> RectSpot;
  float focusSpaceWidth = 0;
  float focusSpaceHeight = 0;

  // Keeps the row and looks its target up; false (the part stays hidden)
  // without one.
  virtual bool OnEnter(const Zindle::Table::TableTutorialData* row);
  virtual void OnStartFocus(int focusType) { (void)focusType; }
  void SetSpaceSize(float width, float height) {
    focusSpaceWidth = width;
    focusSpaceHeight = height;
  }

 protected:
  // Places and sizes `rect` at `position` with the target's size plus the margins.
  void Place(platform::RectTransform* rect, const platform::Vector3& position, const platform::Rect& size) const;
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(BaseCutsceneFocus, Zindle::ZindleBehaviour,
       FIELDS(AnimationSpot, RectButton, RectSpot, focusSpaceWidth, focusSpaceHeight))

class UICutsceneLocation : public BaseCutsceneFocus {
 public:
  void OnStartFocus(int focusType) override;
};
ZCLASS(UICutsceneLocation, BaseCutsceneFocus)

class UICutsceneFocus : public BaseCutsceneFocus {
 public:
  static constexpr float kFingerMirrorMargin = 264;

  platform::Ref<platform::Animator> AnimationFinger;
  platform::Ref<platform::RectTransform> RectFinger;
  platform::Ref<platform::RectTransform> RectImageFinger;
  platform::UIEvent<> onEvent;
  bool hasOnEvent = false;
  std::vector<platform::EventTrigger::TriggerEvent> triggerEventList;
  std::string buttonMsg;
  Zindle::EventMessage* eventMessage = nullptr;
  bool isCopyButtonEvent = true;
  bool isFingerActive = true;

  // The state of a new Focus page: copying and the finger on, nothing copied,
  // margins 100 and 100, and a fresh pooled "OnNextTutorialPage" to send.
  void Initialize();
  void OnStartFocus(int focusType) override;
  // Bound to the overlay's button over the target.
  void OnFocusClick();

 protected:
  void OnRelease() override;

 private:
  void FocusStep();
  void ButtonStep();
  void TriggerStep();
  void ReturnMessage();
};
ZCLASS(UICutsceneFocus, BaseCutsceneFocus, FIELDS(AnimationFinger, RectFinger, RectImageFinger), METHODS(OnFocusClick))

class UICutsceneSystem : public Zindle::ZindleBehaviour {
 public:
  platform::Ref<platform::Animator> animator;
  const Zindle::Table::TableTutorialData* tutorialData = nullptr;
  platform::Ref<platform::Text> textSystem;

  void OnEnter(const Zindle::Table::TableTutorialData* row);
  // The text's format filled with `n` and the row's mission count.
  void SetMission(int n);

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UICutsceneSystem, Zindle::ZindleBehaviour, FIELDS(animator, textSystem))
