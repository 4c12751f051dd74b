#pragma once
// Unit markers: a name tag with an arrow over every racer that takes part in
// the HUD ranking, over the racer while it is on screen (viewport within
// [-0.05, 1.05] both ways, bounds included), else on an ellipse 100 units
// inside the area's edges, pointing towards it. Elements are handed out in
// registry order each late update; the ones left over are hidden. The
// leader's tag plays "1th", losing the lead plays "1th_End".
#include <memory>
#include <string>
#include <vector>

#include "framework/states/BaseUISubState.h"
#include "framework/states/IModel.h"
#include "framework/states/IUIBaseView.h"
#include "platform/anim/Animator.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class UIPvPUnitPointElement : public platform::Component {
 public:
  static constexpr const char* kLeaderState = "1th";
  static constexpr const char* kLeaderEndState = "1th_End";
  static constexpr float kGlideSpeed = 20.0f;

  int rank = 0;  // shown last time; 0 before the first update
  platform::Ref<platform::RectTransform> rtThis;
  platform::Ref<platform::Transform> offsetArrow;
  platform::Ref<platform::GameObject> goCrown;
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::Text> textPersonalMe;
  platform::Ref<platform::Text> textPersonalEnemy;
  platform::Ref<platform::Text> textTeamBlueMe;
  platform::Ref<platform::Text> textTeamBlue;
  platform::Ref<platform::Text> textTeamRed;
  platform::Ref<platform::Text> textCurrenctNick;

  void OnUpdate(int newRank, const std::string& nick, bool isMine, bool isTeam, const platform::Vector3& point,
                const platform::Vector3& direction);
  // Turns the nickname chosen on the previous update; nothing before the first.
  void RotateNick(const platform::Quaternion& rotation);

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  void PlayLeader(const char* state);
};
ZCLASS(UIPvPUnitPointElement, platform::Component,
       FIELDS(rtThis, offsetArrow, goCrown, animator, textPersonalMe, textPersonalEnemy, textTeamBlueMe, textTeamBlue,
              textTeamRed))

class UIPvPUnitPointModel : public Zindle::UIModel {};

class UIPvPUnitPointView : public Zindle::IUIBaseView<UIPvPUnitPointModel> {
 public:
  static constexpr float kScreenMin = -0.05f;
  static constexpr float kScreenMax = 1.05f;
  static constexpr float kEdgeInset = 100.0f;
  static constexpr float kRaise = 100.0f;
  static constexpr float kTurnNickBelow = 0.3f;

  platform::Ref<platform::RectTransform> rectTransform;
  std::vector<platform::Ref<UIPvPUnitPointElement>> elements;
  float harfWidth = 0;
  float harfHeight = 0;

  // Where a marker goes for a racer whose centre and UI anchor are at these
  // viewport points, where its arrow points and how its nickname turns.
  struct Placement {
    platform::Vector3 point;
    platform::Vector3 direction;
    platform::Quaternion nickRotation = platform::Quaternion::identity();
  };

  void OnEnter(const std::shared_ptr<UIPvPUnitPointModel>& model) override;
  void OnUpdate();
  platform::Vector3 GetAnchoredPosition(const platform::Vector3& viewPortPosition) const;
  static bool IsOnScreen(const platform::Vector3& viewport);
  Placement Place(const platform::Vector3& centerViewport, const platform::Vector3& uiViewport) const;

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIPvPUnitPointView, Zindle::IUIBaseView<UIPvPUnitPointModel>, FIELDS(rectTransform, elements))

class UIPvPUnitPointState : public Zindle::BaseUISubState<UIPvPUnitPointModel, UIPvPUnitPointView> {
 public:
  void OnLateUpdate() override;
  UIPvPUnitPointView* GetView() override;
};
