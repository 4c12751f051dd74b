#pragma once
// The aim visuals a character skin carries (one Indicator kind, usually on an
// inactive child): shown with a value while the aim runs and hidden at its
// end. Each keeps its designed size whatever the skin's scale. IndicatorNone
// is a mark, IndicatorCircle a disc of radius value, IndicatorParabola an arc
// of dots (multiCount per unit of distance) to a circle `value` ahead.
#include <vector>

#include "framework/singletons/ZindleBehaviour.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "racers/actor/GameActor.h"
#include "racers/unit/GameUnitSkin.h"

class Indicator : public Zindle::ZindleBehaviour, public IUnitIndicatorView {
 public:
  platform::Ref<GameActor> owner;  // not used

  // Shows the indicator's object.
  virtual void OnEnter();
  virtual void OnEnter(float value);
  // Hides it.
  virtual void OnExit();

  void OnEnterIndicator(float value) override { OnEnter(value); }
  void OnExitIndicator() override { OnExit(); }
};
ZCLASS(Indicator, Zindle::ZindleBehaviour, FIELDS(owner))

class IndicatorNone : public Indicator {};
ZCLASS(IndicatorNone, Indicator)

class IndicatorCircle : public Indicator {
 public:
  platform::Ref<platform::GameObject> circle;

  using Indicator::OnEnter;
  void OnEnter(float value) override;
};
ZCLASS(IndicatorCircle, Indicator, FIELDS(circle))

class IndicatorParabola : public Indicator {
 public:
  platform::Ref<platform::GameObject> circle;
  std::vector<platform::Ref<platform::Transform>> spheres;
  int vertexCount = 10;  // not used
  float multiCount = 4;
  float height = 0;
  float distance = 0;
  platform::Vector3 startPosition;
  platform::Vector3 centerPosition;
  platform::Vector3 targetPosition;

  using Indicator::OnEnter;
  void OnEnter(float value) override;
  void OnExit() override;
  // Places the dots on the quadratic Bezier from start over centre to target.
  void OnDraw();
  // The cubic Bezier point at t.
  static platform::Vector3 GetBezierPosition(const platform::Vector3& p0, const platform::Vector3& p1,
                                             const platform::Vector3& p2, const platform::Vector3& p3, float t);
};
ZCLASS(IndicatorParabola, Indicator,
       FIELDS(circle, spheres, vertexCount, multiCount, height, distance, startPosition, centerPosition,
              targetPosition))

class IndicatorAngleDistanceData {
 public:
  platform::Ref<platform::GameObject> go;
  float distance = 0;
  float angle = 0;  // degrees from the forward axis
};
ZCLASS(IndicatorAngleDistanceData, FIELDS(go, distance, angle))

class IndicatorAngleDistance : public Indicator {
 public:
  std::vector<IndicatorAngleDistanceData> datas;
  bool isReposition = false;  // not read

  // Each data's object at its distance and angle from the forward axis.
  void Reposition();
};
ZCLASS(IndicatorAngleDistance, Indicator, FIELDS(datas, isReposition))
