/*
 * Registers the attendance element as an object type under a string name.
 */
#include "framework/widgets/UIBaseAttendanceElement.h"

#include "platform/assets/ObjectFields.h"

ZREGISTER_OBJECT_TYPE(Zindle::UIBaseAttendanceElement, "Zindle.UIBaseAttendanceElement", platform::Component)
