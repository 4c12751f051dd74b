/*
 * Defines the StateType members that need IFiniteState as a complete class, since typeid must read
 * an instance's dynamic type.
 */
#include "framework/states/StateType.h"

#include "framework/states/FiniteState.h"
#include "platform/core/TypeRegistry.h"

namespace Zindle {

StateType StateType::IdOf(const IFiniteState& state) {
  StateType type;
  // create_ and isSameOrSubclass_ stay null, so Create() returns null and IsSameOrSubclassOf()
  // false.
  type.info_ = &typeid(state);
  return type;
}

std::string StateType::name() const { return info_ ? platform::TypeRegistry::FullName(*info_) : std::string(); }

bool StateType::IsExactTypeOf(const IFiniteState* state) const { return state && info_ && typeid(*state) == *info_; }

}  // namespace Zindle
