#pragma once
// ISeqObject: what the sequencer's steps move: the transform, the flight's end
// points and the current world position.
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace Zindle {

class ISeqObject {
 public:
  virtual ~ISeqObject() = default;
  virtual platform::Transform* GetTransform() const = 0;
  virtual platform::Vector3 GetStart() const = 0;
  virtual platform::Vector3 GetDest() const = 0;
  virtual platform::Vector3 GetCur() const = 0;
};

}  // namespace Zindle
