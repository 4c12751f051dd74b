#pragma once
// UIStateManager: one screen state at a time (history on) and UI sub-states,
// driven once a frame; the back key becomes "ClosePopup". Made by Instance()
// and kept across scene loads; the static sends never create it and do
// nothing while it does not exist. Main thread only.
#include <string_view>

#include "framework/events/EventParam.h"
#include "framework/singletons/MonoSingletonWithCreateDontDestory.h"
#include "framework/states/BaseUIState.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/StateTreeProcess.h"

namespace Zindle {

class UIStateManager : public MonoSingletonWithCreateDontDestory<UIStateManager>,
                       public detail::StateTreeProcess<UITree> {
 public:
  static void Send(std::string_view msg) {
    if (IsValid()) Instance()->Deliver(msg, nullptr);
  }
  // One value by the one-value rule: null gives no parameters, a ready tuple
  // goes unchanged, anything else becomes EventParam<T1>.
  template <class T1>
  static void Send(std::string_view msg, const T1& t1) {
    if (IsValid()) Instance()->Deliver(msg, WrapEventParam(t1));
  }
  template <class T1, class T2>
  static void Send(std::string_view msg, T1 t1, T2 t2) {
    if (IsValid()) Instance()->Deliver(msg, CreateEventParam(std::move(t1), std::move(t2)));
  }
  template <class T1, class T2, class T3>
  static void Send(std::string_view msg, T1 t1, T2 t2, T3 t3) {
    if (IsValid()) Instance()->Deliver(msg, CreateEventParam(std::move(t1), std::move(t2), std::move(t3)));
  }
  // Delivers and hands the message back for its reply; the caller returns it
  // with Remove(). Null while the manager does not exist.
  static EventMessage* SendDontRemove(std::string_view msg, EventParamPtr ps) {
    return IsValid() ? Instance()->DeliverKeep(msg, std::move(ps)) : nullptr;
  }

 protected:
  void OnCreate() override;
  void Update() override;
  void LateUpdate() override;
};

}  // namespace Zindle
