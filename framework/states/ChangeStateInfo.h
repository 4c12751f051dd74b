#pragma once
// ChangeStateInfo: one history record of a state machine: the parameters a
// state had and its type, enough to request it again.
#include "framework/events/IEventParam.h"
#include "framework/states/StateType.h"

namespace Zindle {

class ChangeStateInfo {
 public:
  ChangeStateInfo(Zindle::StateType type, EventParamPtr param) : StateParams(std::move(param)), StateType(type) {}

  EventParamPtr StateParams;  // may be null
  Zindle::StateType StateType;
};

}  // namespace Zindle
