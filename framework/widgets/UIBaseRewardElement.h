#pragma once
// UIBaseRewardElement: abstract base component of one reward slot; the sample
// application's element shows the reward in OnEnter. The reward record
// belongs to the samples layer and is only passed through.
#include "framework/singletons/ZindleBehaviour.h"
#include "platform/core/Class.h"

namespace Zindle {

class ExampleRewardData;

class UIBaseRewardElement : public ZindleBehaviour {
 public:
  virtual void OnEnter(ExampleRewardData* exampleReward) = 0;
};
ZCLASS(UIBaseRewardElement, ZindleBehaviour)

}  // namespace Zindle
