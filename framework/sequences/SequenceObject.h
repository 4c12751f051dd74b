#pragma once
// SequenceObject: the ISeqObject of a sequenced object. Play puts the object
// at `start` and flies it through its Sequencer's groups towards `dest`,
// handing onComplete to the sequencer. Needs a Sequencer on the same object.
#include <functional>

#include "framework/sequences/ISeqObject.h"
#include "framework/sequences/Sequencer.h"
#include "framework/singletons/ZindleBehaviour.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"

namespace Zindle {

class SequenceObject : public ZindleBehaviour, public ISeqObject {
 public:
  platform::Ref<platform::Transform> cTrf;
  platform::Ref<Sequencer> sequencer;
  platform::Vector3 start = platform::Vector3::zero();
  platform::Vector3 dest = platform::Vector3::zero();

  platform::Transform* GetTransform() const override { return cTrf.get(); }
  platform::Vector3 GetStart() const override { return start; }
  platform::Vector3 GetDest() const override { return dest; }
  platform::Vector3 GetCur() const override;

  virtual void Play(const platform::Vector3& startPoint, const platform::Vector3& destPoint,
                    std::function<void(platform::GameObject*)> complete);
  virtual void End();

 protected:
  void OnCreate() override;
};
ZCLASS(SequenceObject, ZindleBehaviour)

}  // namespace Zindle
