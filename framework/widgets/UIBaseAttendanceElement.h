#pragma once
// UIBaseAttendanceElement: base component of one day of an attendance list;
// the sample application's element fills OnEnter (empty here). The day record
// belongs to the samples layer and is only passed through.
#include "framework/singletons/ZindleBehaviour.h"
#include "platform/core/Class.h"

namespace Zindle {
namespace UserData {
class ExampleUserAttendanceData;
}  // namespace UserData

class UIBaseAttendanceElement : public ZindleBehaviour {
 public:
  virtual void OnEnter(UserData::ExampleUserAttendanceData* /*data*/) {}
};
ZCLASS(UIBaseAttendanceElement, ZindleBehaviour)

}  // namespace Zindle
