/*
 * Chains groups of steps through callbacks: Play starts the steps of one group, Update advances
 * them each frame, and a step's end comes back to OnEndSequence, which starts the next group or
 * calls onComplete. curPlayIndex tells all three which group is current.
 */
#include "framework/sequences/Sequencer.h"

#include <algorithm>
#include <utility>

namespace Zindle {

void Sequencer::OnCreate() {
  ZindleBehaviour::OnCreate();
  Initialize();
}

void Sequencer::Initialize() {
  for (Sequence* sequence : GetComponentsInChildren<Sequence>(false)) {
    AddSequence(sequence);
    // Ends as the highest order found, so orders 0, 0 and 2 give 2; OnEndSequence takes the end of
    // that group as completion.
    lastIndex = std::max(lastIndex, sequence->order);
  }
}

void Sequencer::AddSequence(Sequence* sequence) { sequences[sequence->order].emplace_back(sequence); }

void Sequencer::SetCompleteEvent(std::function<void(platform::GameObject*)> complete) {
  onComplete = std::move(complete);
}

const std::vector<platform::Ref<Sequence>>* Sequencer::GetSequences(int index) const {
  if (index > lastIndex) return nullptr;
  auto it = sequences.find(index);
  if (it == sequences.end() || it->second.empty()) return nullptr;
  return &it->second;
}

void Sequencer::Play(int index) {
  const std::vector<platform::Ref<Sequence>>* group = GetSequences(index);
  if (group == nullptr) return;
  curPlayIndex = index;
  platform::Ref<Sequencer> self(this);
  for (const auto& step : *group) {
    if (Sequence* s = step.get()) {
      s->Play([self](int endIndex) {
        if (Sequencer* sequencer = self.get()) sequencer->OnEndSequence(endIndex);
      });
    }
  }
}

void Sequencer::Update() {
  if (curPlayIndex == -1) return;
  // After the last group has ended, curPlayIndex still names it; its steps are no longer playing,
  // so their Process returns at once.
  const std::vector<platform::Ref<Sequence>>* group = GetSequences(curPlayIndex);
  if (group == nullptr) return;
  // A step's end may start the next group; this frame still walks this one.
  for (std::size_t i = 0; i < group->size(); ++i)
    if (Sequence* s = (*group)[i].get()) s->Process();
}

void Sequencer::OnEndSequence(int endIndex) {
  // Waits for the whole group: with steps of 1 and 2 seconds, the first end returns here because
  // the other step is still playing, and the second end goes on.
  if (const auto* group = GetSequences(curPlayIndex)) {
    for (const auto& step : *group) {
      const Sequence* s = step.get();
      if (s != nullptr && s->isPlaying) return;
    }
  }
  if (endIndex == lastIndex) {
    if (onComplete) onComplete(gameObject());
  } else if (GetSequences(curPlayIndex + 1) != nullptr) {
    Play(curPlayIndex + 1);
  }
}

void Sequencer::End() { curPlayIndex = 0; }

}  // namespace Zindle
