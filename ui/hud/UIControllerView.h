#pragma once
// The on-screen controller: a floating joystick that appears where the finger
// touches the controller area, the action button under its cool-down fill and
// the booster button. Everything it does to the game goes to the local
// player's unit; with none, only the controller's own display changes. The
// zero vector means "absent" for the touch points (no touch, no drag yet).
#include <memory>
#include <vector>

#include "framework/states/IModel.h"
#include "framework/states/IUIBaseView.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

class UIControllerModel : public Zindle::UIModel {
 public:
  platform::Vector2 startPoint;                  // screen pixels where the touch began
  platform::Vector2 curPoint;                    // last drag position of that touch
  platform::Vector2 startJoySticklocalPosition;  // rest of base and knob, taken once from the scene

  void OnEnter() override {
    startPoint = platform::Vector2::zero();
    curPoint = platform::Vector2::zero();
  }
};

class UIControllerView : public Zindle::IUIBaseView<UIControllerModel> {
 public:
  static constexpr float kKnobRadius = 100.0f;
  static constexpr float kMinOffset = 1e-5f;

  platform::Ref<platform::RectTransform> rectTransform;
  platform::Ref<platform::GameObject> goJoyStickBG;
  platform::Ref<platform::GameObject> goJoyStick;
  platform::Ref<platform::GameObject> goSkillButton;
  std::vector<platform::Ref<platform::GameObject>> goSkillButtonTypes;
  platform::Ref<platform::Image> imageActionButtonFill;
  platform::Ref<platform::GameObject> goBooster;
  platform::Ref<platform::Image> imageBooster;

  // The engine's vector equality: zero below a squared length of 1e-10.
  static bool IsZero(const platform::Vector2& v) { return v.sqrMagnitude() < 1e-10f; }
  // The pointer's screen position for a pointer event, else zero.
  static platform::Vector2 GetPosition(platform::BaseEventData* eventData);

  void OnEnter(const std::shared_ptr<UIControllerModel>& model) override;
  void OnUpdate();
  void OnSyncControllerButton();
  void SetActiveSkillButtonType(int index);
  void SetBoosterFill(float fillAmount);
  void SetBoosterActive(bool isActive);

  // Handlers of the scene's event triggers and buttons.
  void OnPointerDown(platform::BaseEventData* eventData);
  void OnDrag(platform::BaseEventData* eventData);
  void OnPointerUp(platform::BaseEventData* eventData);
  void OnActionPointerDown(platform::BaseEventData* eventData);
  void OnActionPointerUp(platform::BaseEventData* eventData);
  void OnActionClick();
  void OnBoosterClick();

 private:
  void Steer();
  void ShowJoyStick(const platform::Vector2& start, const platform::Vector2& current);
  void RestJoyStick();
  void RefreshActionFill();
};
ZCLASS(UIControllerView, Zindle::IUIBaseView<UIControllerModel>,
       FIELDS(rectTransform, goJoyStickBG, goJoyStick, goSkillButton, goSkillButtonTypes, imageActionButtonFill,
              goBooster, imageBooster),
       METHODS(OnPointerDown, OnDrag, OnPointerUp, OnActionPointerDown, OnActionPointerUp, OnActionClick,
               OnBoosterClick))
