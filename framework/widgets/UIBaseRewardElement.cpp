/*
 * Registers the reward element as an object type under a string name.
 */
#include "framework/widgets/UIBaseRewardElement.h"

#include "platform/assets/ObjectFields.h"

ZREGISTER_OBJECT_TYPE(Zindle::UIBaseRewardElement, "Zindle.UIBaseRewardElement", platform::Component)
