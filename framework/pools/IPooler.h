#pragma once
// IPooler: implemented by a pooled template's component that wants to hear,
// once, that a spawner has just made a new instance of it.

namespace Zindle {

class IPooler {
 public:
  virtual ~IPooler() = default;
  virtual void OnGenerate() = 0;
};

}  // namespace Zindle
