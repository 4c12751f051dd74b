/*
 * Ties a graphic to its object's RectTransform, which supplies the rect that raycasts test.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

RectTransform* Graphic::rectTransform() const { return RectTransform::Require(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>(true) : nullptr; }

// eventCamera is null for overlay canvases. The whole rect counts, whatever is drawn in it.
bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

void Graphic::Awake() { RectTransform::Require(gameObject()); }

}  // namespace platform
