#include "framework/popups/BasePopupView.h"

#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectFields.h"

ZREGISTER_OBJECT_TYPE(Zindle::BasePopupView<>, "Zindle.BasePopupView", platform::Component)
ZREGISTER_METHOD(Zindle::BasePopupView<>, OnCloseClick)
