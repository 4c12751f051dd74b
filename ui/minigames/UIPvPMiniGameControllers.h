#pragma once
// The five mini-game controllers on their bases: AB (alternate two buttons),
// ColorMatch (repeat three colours), Sequential (press 1 to 10 in order),
// Timing (stop a needle near a mark) and Skunk (charge a button by tapping,
// then a 10 s lock). Each view's buttons send "Controller.<Kind>.Press",
// which its state consumes; success sends "Controller.OnAction".
#include <memory>
#include <vector>

#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/minigames/UIBasePvPController.h"

// --- AB -----------------------------------------------------------------------
class UIPvPControllerABModel : public UIBasePvPControllerModel {
 public:
  enum PressType { None = 0, A = 1, B = 2 };
  PressType pressType = None;

  ControllerType controllerType() const override { return ControllerType::AB; }
  void OnEnter() override;
};

class UIPvPControllerABView : public UIBasePvPControllerView<UIPvPControllerABModel> {
 public:
  // Each refused right after a press of itself.
  void OnAClick();
  void OnBClick();
};
ZCLASS(UIPvPControllerABView, UIBasePvPControllerView<UIPvPControllerABModel>, METHODS(OnAClick, OnBClick))

class UIPvPControllerABState : public UIBasePvPControllerState<UIPvPControllerABModel, UIPvPControllerABView> {
 public:
  void OnEvent(Zindle::EventMessage& msg) override;
};

// --- ColorMatch ---------------------------------------------------------------
class UIPvPControllerColorMatchModel : public UIBasePvPControllerModel {
 public:
  static constexpr int kNone = -1;
  int colorCount = 3;
  std::vector<int> colorProblemList;  // Red 0, Yellow 1, Blue 2
  std::vector<int> colorList;         // the answers; kNone where unanswered
  int currentIndex = 0;

  ControllerType controllerType() const override { return ControllerType::ColorMatch; }
  void OnReady() override;
};

class UIPvPControllerColorMatchElement : public platform::Component {
 public:
  platform::Ref<platform::Image> image;
  platform::Ref<platform::GameObject> goRight;
  platform::Ref<platform::GameObject> goWrong;
};
ZCLASS(UIPvPControllerColorMatchElement, platform::Component, FIELDS(image, goRight, goWrong))

class UIPvPControllerColorMatchView : public UIBasePvPControllerView<UIPvPControllerColorMatchModel> {
 public:
  std::vector<platform::Ref<UIPvPControllerColorMatchElement>> elements;

  void OnReady() override;
  // O or X on each answered place up to the first unanswered one.
  void OnRefreshMarks();
  void OnRedClick() { OnColorClick(0); }
  void OnYellowClick() { OnColorClick(1); }
  void OnBlueClick() { OnColorClick(2); }

 private:
  void OnColorClick(int color);
};
ZCLASS(UIPvPControllerColorMatchView, UIBasePvPControllerView<UIPvPControllerColorMatchModel>, FIELDS(elements),
       METHODS(OnRedClick, OnYellowClick, OnBlueClick))

class UIPvPControllerColorMatchState
    : public UIBasePvPControllerState<UIPvPControllerColorMatchModel, UIPvPControllerColorMatchView> {
 public:
  void OnEvent(Zindle::EventMessage& msg) override;
};

// --- Sequential (one to ten) ----------------------------------------------------
class UIPvPControllerSequentialModel : public UIBasePvPControllerModel {
 public:
  static constexpr int kLast = 10;
  std::vector<int> numberList;
  int touchNum = 0;    // the last number pressed
  int currentNum = 0;  // the last number pressed in order

  ControllerType controllerType() const override { return ControllerType::OneToTen; }
  void OnReady() override;
};

class UIPvPControllerSequentialButton : public platform::Component {
 public:
  int index = 0;  // the list position it shows
  platform::Ref<platform::Image> image;
  platform::Ref<platform::Text> text;
  int number = 0;

  void OnClick();
};
ZCLASS(UIPvPControllerSequentialButton, platform::Component, FIELDS(index, image, text), METHODS(OnClick))

class UIPvPControllerSequentialView : public UIBasePvPControllerView<UIPvPControllerSequentialModel> {
 public:
  std::vector<platform::Ref<UIPvPControllerSequentialButton>> buttons;

  void OnReady() override;
  void OnPress(int number);
  // The pressed one blue when right, red when wrong; those below the count blue.
  void OnRefreshColors(int pressed, bool right);
};
ZCLASS(UIPvPControllerSequentialView, UIBasePvPControllerView<UIPvPControllerSequentialModel>, FIELDS(buttons))

class UIPvPControllerSequentialState
    : public UIBasePvPControllerState<UIPvPControllerSequentialModel, UIPvPControllerSequentialView> {
 public:
  void OnEvent(Zindle::EventMessage& msg) override;
};

// --- Timing ----------------------------------------------------------------------
class UIPvPControllerTimingModel : public UIBasePvPControllerModel {
 public:
  static constexpr float kHit = 0.05f;
  bool isProgressing = false;
  float standardProgress = 0;  // the mark, 0 to 1
  float progress = 0;          // the needle: up in 1 s, down in the next

  ControllerType controllerType() const override { return ControllerType::Timing; }
  void OnEnter() override;
  void OnReady() override;
  // The needle at the current game time.
  void OnProgress();
};

class UIPvPControllerTimingView : public UIBasePvPControllerView<UIPvPControllerTimingModel> {
 public:
  platform::Ref<platform::Slider> slider;
  platform::Ref<platform::RectTransform> rtStandard;

  void OnReady() override;
  void OnUpdate() override;
  void OnPressClick();
};
ZCLASS(UIPvPControllerTimingView, UIBasePvPControllerView<UIPvPControllerTimingModel>, FIELDS(slider, rtStandard),
       METHODS(OnPressClick))

class UIPvPControllerTimingState
    : public UIBasePvPControllerState<UIPvPControllerTimingModel, UIPvPControllerTimingView> {
 public:
  void OnUpdate() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};

// --- Skunk ----------------------------------------------------------------------
class UIPvPControllerSkunkModel : public UIBasePvPControllerModel {
 public:
  static constexpr float kPressAmount = 0.05f;
  float curTime = 0;  // the last action's game time
  float duartion = 10;
  float decraceAmount = 0.1f;
  float currentAmount = 0;

  ControllerType controllerType() const override { return ControllerType::Skunk; }
  void OnEnter() override;
  void OnReady() override;
  bool IsLocked() const;
};

class UIPvPControllerSkunkView : public UIBasePvPControllerView<UIPvPControllerSkunkModel> {
 public:
  platform::Ref<platform::Transform> transButton;
  platform::Ref<platform::Image> imageButtonBG;

  void OnUpdate() override;
  void OnPressClick();
};
ZCLASS(UIPvPControllerSkunkView, UIBasePvPControllerView<UIPvPControllerSkunkModel>, FIELDS(transButton, imageButtonBG),
       METHODS(OnPressClick))

class UIPvPControllerSkunkState : public UIBasePvPControllerState<UIPvPControllerSkunkModel, UIPvPControllerSkunkView> {
 public:
  void OnUpdate() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};
