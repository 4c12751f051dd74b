#pragma once
// StateProcess: the global manager's machines (main with history, sub),
// owned by the StateOwner component, with the UI state manager's operations;
// its sends are instance operations. Update also turns the back key into
// "ClosePopup" for this tree.
#include <memory>
#include <string_view>

#include "framework/events/EventParam.h"
#include "framework/states/BaseMainState.h"
#include "framework/states/BaseSubState.h"
#include "framework/states/StateOwner.h"
#include "framework/states/StateTreeProcess.h"

namespace Zindle {

class StateProcess : public detail::StateTreeProcess<GlobalTree> {
 public:
  explicit StateProcess(StateOwner* owner) { BuildMachines(owner); }
  virtual ~StateProcess() = default;

  void Send(std::string_view msg) { Deliver(msg, nullptr); }
  template <class T1>
  void Send(std::string_view msg, const T1& t1) {
    Deliver(msg, WrapEventParam(t1));
  }
  template <class T1, class T2>
  void Send(std::string_view msg, T1 t1, T2 t2) {
    Deliver(msg, CreateEventParam(std::move(t1), std::move(t2)));
  }
  template <class T1, class T2, class T3>
  void Send(std::string_view msg, T1 t1, T2 t2, T3 t3) {
    Deliver(msg, CreateEventParam(std::move(t1), std::move(t2), std::move(t3)));
  }
  EventMessage* SendDontRemove(std::string_view msg, EventParamPtr ps) { return DeliverKeep(msg, std::move(ps)); }

  virtual void Update();
  virtual void LateUpdate() { StateTreeProcess::LateUpdate(); }
};

}  // namespace Zindle
