/*
 * Shows and hides the aim visuals and fits them to the aimed value. The base OnEnter(float)
 * switches the object on and cancels its inherited scale, so the circle and parabola call it
 * before laying out their parts in local units. The parabola must also store its curve points
 * before OnDraw reads them.
 */
#include "racers/aim/Indicator.h"

#include <cmath>

#include "framework/utilities/Util.h"
#include "platform/core/Mathf.h"

void Indicator::OnEnter() { gameObject()->SetActive(true); }

void Indicator::OnEnter(float /*value*/) {
  OnEnter();
  platform::Transform* t = transform();
  t->SetLocalScale(platform::Vector3::one());
  // With the local scale at one, lossyScale holds just the parents' share: a parent scale of 2
  // gives 0.5 here.
  const float worldY = t->lossyScale().y;
  if (worldY != 0) t->SetLocalScale(platform::Vector3::one() / worldY);
}

void Indicator::OnExit() { gameObject()->SetActive(false); }

void IndicatorCircle::OnEnter(float value) {
  Indicator::OnEnter(value);
  if (platform::GameObject* c = circle.get())
    c->transform()->SetLocalScale(platform::Vector3(2 * value, 2 * value, 2 * value));
}

void IndicatorParabola::OnEnter(float value) {
  Indicator::OnEnter(value);
  const platform::Vector3 forward = platform::Vector3::forward();
  startPosition = platform::Vector3::zero();
  targetPosition = forward * value;
  centerPosition = forward * value * 0.5f;
  distance = (targetPosition - startPosition).magnitude();
  height = 0.75f * distance;
  // The curve reaches half the control point's height: value 8 puts the centre at (0, 6, 4) and
  // the peak at 3.
  centerPosition.y += height;
  if (platform::GameObject* c = circle.get()) {
    c->transform()->SetLocalPosition(targetPosition);
    c->transform()->SetLocalScale(platform::Vector3::one());
  }
  OnDraw();
}

void IndicatorParabola::OnExit() { Indicator::OnExit(); }

void IndicatorParabola::OnDraw() {
  const float dots = Zindle::Util::GetBezierLength(startPosition, targetPosition) * multiCount;
  for (size_t i = 0; i < spheres.size(); ++i) {
    platform::Transform* sphere = spheres[i].get();
    if (!sphere) continue;
    const float index = static_cast<float>(i);
    // With dots at 0 no index passes, so the division below never meets a zero; spheres beyond the
    // count are hidden.
    if (index < dots) {
      const float t = index / dots;
      const float u = 1 - t;
      sphere->SetLocalPosition(startPosition * (u * u) + centerPosition * (2 * u * t) + targetPosition * (t * t));
      sphere->gameObject()->SetActive(true);
    } else {
      sphere->gameObject()->SetActive(false);
    }
  }
}

platform::Vector3 IndicatorParabola::GetBezierPosition(const platform::Vector3& p0, const platform::Vector3& p1,
                                                       const platform::Vector3& p2, const platform::Vector3& p3,
                                                       float t) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void IndicatorAngleDistance::Reposition() {
  for (IndicatorAngleDistanceData& data : datas) {
    platform::GameObject* go = data.go.get();
    if (!go) continue;
    // Angle 0 lies on +Z and positive angles turn towards -X: angle 90 at distance 2 gives (-2, 0,
    // 0).
    const float theta = (90.0f + data.angle) * platform::Mathf::Deg2Rad;
    go->transform()->SetLocalPosition(
        platform::Vector3(std::cos(theta) * data.distance, 0, std::sin(theta) * data.distance));
  }
}
