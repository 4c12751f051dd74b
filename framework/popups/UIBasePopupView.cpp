/*
 * Registers the popup view's non-template base and its close handler for lookup by name.
 */
#include "framework/popups/UIBasePopupView.h"

#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectFields.h"

ZREGISTER_OBJECT_TYPE(Zindle::UIBasePopupView<>, "Zindle.UIBasePopupView", platform::Component)
ZREGISTER_METHOD(Zindle::UIBasePopupView<>, OnCloseClick)
