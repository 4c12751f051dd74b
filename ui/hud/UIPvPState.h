#pragma once
// The race HUD's root: while the race screen runs it holds the controller,
// the markers, the rank table, the emoji layer, the count-down banners and,
// in a team race, the team board; it shows the round counter and the ink
// splashes and carries the pause button.
#include <array>
#include <memory>

#include "framework/states/BaseUISubState.h"
#include "framework/states/IModel.h"
#include "framework/states/IUIBaseView.h"
#include "framework/states/StateType.h"
#include "gamedata/common/AnimatorPlayer.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

enum class ControllerType { None = 0, AB = 1, ColorMatch = 2, OneToTen = 3, Timing = 4, Skunk = 5 };

class UIPvPModel : public Zindle::UIModel {
 public:
  ControllerType controllerType = ControllerType::None;
  // The mini-game controllers, AB to Skunk: entry type - 1 belongs to type.
  std::array<Zindle::StateType, 5> controllerStates{};

  void OnEnter() override { controllerType = ControllerType::None; }
  void SetControllerData(ControllerType type) { controllerType = type; }
  // No type for None and for an index outside the array.
  Zindle::StateType GetControllerState(ControllerType type) const;
  Zindle::StateType GetCurrentControllerState() const { return GetControllerState(controllerType); }
};

// One pooled ink splash, back to the pool when its animation ends.
class UIInk : public platform::Component {
 public:
  static constexpr const char* kTemplate = "UIInk";

  platform::Ref<AnimatorPlayer> player;

  void OnEnter();
  void OnExit();

 private:
  bool isShown_ = false;
};
ZCLASS(UIInk, platform::Component, FIELDS(player))

class UIPvPView : public Zindle::IUIBaseView<UIPvPModel> {
 public:
  platform::Ref<platform::Text> textRound;
  platform::Ref<platform::Transform> offsetInk;

  void OnEnter(const std::shared_ptr<UIPvPModel>& model) override;
  // "{round}/{maxRound}" with the round capped at the race's maxRound.
  void OnRefreshRuond(int round);
  // The splash shown, or null when the pool gives none.
  UIInk* ShowInk();
  void OnPauseClick();

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIPvPView, Zindle::IUIBaseView<UIPvPModel>, FIELDS(textRound, offsetInk), METHODS(OnPauseClick))

class UIPvPState : public Zindle::BaseUISubState<UIPvPModel, UIPvPView> {
 public:
  // Unused: the race always runs on the on-screen controller.
  Zindle::BaseUISubState<>* currentControllerState = nullptr;

  // The HUD as the race run screen's sub-state and its popups, on this
  // world's screen registry.
  static void Register();

  void OnEnter() override;
  void OnEnterModel() override;
  void OnExit() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};
