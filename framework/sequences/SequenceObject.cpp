/*
 * Keeps the end points of one flight and leaves the timing to the Sequencer found on the same
 * object. The steps read those points back through the ISeqObject getters.
 */
#include "framework/sequences/SequenceObject.h"

#include <utility>

namespace Zindle {

void SequenceObject::OnCreate() {
  ZindleBehaviour::OnCreate();
  cTrf = transform();
  sequencer = GetComponent<Sequencer>();
  transform()->SetPosition(platform::Vector3::zero());
  transform()->SetLocalScale(platform::Vector3::one());
  transform()->SetLocalRotation(platform::Quaternion::identity());
}

platform::Vector3 SequenceObject::GetCur() const {
  platform::Transform* t = cTrf.get();
  return t ? t->position() : platform::Vector3::zero();
}

void SequenceObject::Play(const platform::Vector3& startPoint, const platform::Vector3& destPoint,
                          std::function<void(platform::GameObject*)> complete) {
  // Stored before s->Play(0), whose group 0 steps copy both points at once through GetStart and
  // GetDest.
  start = startPoint;
  dest = destPoint;
  transform()->SetPosition(start);
  transform()->SetLocalRotation(platform::Quaternion::identity());
  // Without a Sequencer the object is still placed at its start, but complete is dropped.
  if (Sequencer* s = sequencer.get()) {
    s->SetCompleteEvent(std::move(complete));
    s->Play(0);
  }
}

void SequenceObject::End() {
  if (Sequencer* s = sequencer.get()) s->End();
}

}  // namespace Zindle
