/*
 * Runs the part of a step that its subclasses share. OnCreate looks up the object's ISeqObject
 * once, Play copies the transform and end points from it, and Process adds up frame time until End
 * reports back. In between, DoProcess places the object through MoveStraight, MoveCurve or
 * Scaling, which use the Progress that Process has just advanced.
 */
#include "framework/sequences/Sequence.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Zindle {

void Sequence::OnCreate() {
  ZindleBehaviour::OnCreate();
  for (const auto& c : gameObject()->components()) {
    if (c && c->IsAlive() && dynamic_cast<ISeqObject*>(c.get())) {
      seqObject_ = c.get();
      break;
    }
  }
}

ISeqObject* Sequence::seqObject() const { return dynamic_cast<ISeqObject*>(seqObject_.get()); }

void Sequence::Play(std::function<void(int)> onEndCallback) {
  ISeqObject* object = seqObject();
  if (object != nullptr) {
    cTrf = object->GetTransform();
    startPosition = order == 0 ? object->GetStart() : object->GetCur();
    destPosition = object->GetDest();
  }
  onEnd = std::move(onEndCallback);
  elapsedTime = 0.0f;
  isPlaying = true;
}

void Sequence::Process() {
  if (!isPlaying) return;
  elapsedTime += platform::Time::deltaTime();
  // A duration of 0 ends on the first call. With a duration of 1, 0.98 plus a frame of 0.03 gives
  // 1.01, which goes to End and not to DoProcess.
  if (elapsedTime >= duration) {
    End();
  } else {
    DoProcess();
  }
}

void Sequence::End() {
  elapsedTime = 0.0f;
  // Cleared before the callback, because Sequencer::OnEndSequence reads isPlaying to see whether
  // the group still runs.
  isPlaying = false;
  if (onEnd) onEnd(order);
}

void Sequence::MoveStraight(const platform::Vector3& start, const platform::Vector3& dest) {
  if (platform::Transform* t = cTrf.get()) t->SetPosition(Easing::Ease(ease, start, dest, Progress()));
}

void Sequence::MoveCurve(const platform::Vector3& start, const platform::Vector3& curvePoint,
                         const platform::Vector3& dest) {
  if (platform::Transform* t = cTrf.get()) t->SetPosition(Easing::Bezier(ease, start, curvePoint, dest, Progress()));
}

void Sequence::Scaling(float startScale, float endScale) {
  if (platform::Transform* t = cTrf.get()) {
    float s = Easing::Ease(ease, startScale, endScale, Progress());
    t->SetLocalScale({s, s, s});
  }
}

}  // namespace Zindle
