#pragma once
// The parameters an event or a state request carries: an immutable tuple of
// one to six typed items (EventParam<...>), shared by every holder through
// EventParamPtr. Null means "no parameters". Read back only by exact type.
#include <memory>

namespace Zindle {

class IEventParam {
 public:
  virtual ~IEventParam() = default;
  // The number of items of the tuple.
  virtual int Length() const = 0;

 protected:
  IEventParam() = default;
  IEventParam(const IEventParam&) = default;
  IEventParam& operator=(const IEventParam&) = delete;
};

using EventParamPtr = std::shared_ptr<const IEventParam>;

}  // namespace Zindle
