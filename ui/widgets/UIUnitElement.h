#pragma once
// Character preview cells: a unit's skin from the actor-view pool under
// offsetSkin, walking and fully opaque, kept until OnExit gives it back (a
// second entry without an exit keeps the first preview). The collection cell
// adds the owned unit's level and name and reports its click; the race
// result's spot cell colours the player's own nickname and marks the winner.
#include <string>

#include "framework/singletons/ZindleBehaviour.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "racers/unit/GameUnitSkin.h"

namespace UserData {
class ResultUnitData;
}

class UIUnitElement : public Zindle::ZindleBehaviour {
 public:
  static constexpr const char* kWalk = "Walk";

  std::string key;
  platform::Ref<platform::Transform> offsetSkin;
  platform::Ref<GameUnitSkin> skin;

  virtual void OnEnter(const std::string& unitKey);
  void OnExit();
  // Plays the state from its start on the preview.
  void SetAnimation(const std::string& name);

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIUnitElement, Zindle::ZindleBehaviour, FIELDS(key, offsetSkin))

class UIUnitCollectionElement : public UIUnitElement {
 public:
  platform::Ref<platform::Text> textLevel;
  platform::Ref<platform::Text> textNick;

  void OnEnter(const std::string& unitKey) override;
  void OnRefresh();
  // "OnCharacterCollectionClick" with the key.
  void OnElemClick();
};
ZCLASS(UIUnitCollectionElement, UIUnitElement, FIELDS(textLevel, textNick), METHODS(OnElemClick))

class UIUnitSpotElement : public UIUnitElement {
 public:
  static constexpr platform::Color32 kMineColor{0, 255, 25, 255};
  static constexpr platform::Color32 kOtherColor{90, 177, 255, 255};

  platform::Ref<platform::Text> textNick;
  platform::Ref<platform::GameObject> goMVP;

  using UIUnitElement::OnEnter;
  void OnEnter(const UserData::ResultUnitData& unit);
  void SetMVP(int rank);
};
ZCLASS(UIUnitSpotElement, UIUnitElement, FIELDS(textNick, goMVP))
