#pragma once
// Sequencer: plays the Sequence steps found on its object and children when it
// is created, group by group in increasing order (steps of one order run
// together). After the group numbered lastIndex ends, onComplete gets the
// object once; a missing group number stops the flight without completion.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/sequences/Sequence.h"
#include "framework/singletons/ZindleBehaviour.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"

namespace Zindle {

class Sequencer : public ZindleBehaviour {
 public:
  static constexpr const char* LOG_PREFIX = "[Zindle Sequencer]";

  std::map<int, std::vector<platform::Ref<Sequence>>> sequences;
  int curPlayIndex = -1;  // -1 until the first Play
  int lastIndex = 0;
  std::function<void(platform::GameObject*)> onComplete;

  void Initialize();
  void AddSequence(Sequence* sequence);
  void SetCompleteEvent(std::function<void(platform::GameObject*)> complete);
  // The steps of group `index`; null past lastIndex or for a group without steps.
  const std::vector<platform::Ref<Sequence>>* GetSequences(int index) const;
  // Starts group `index` when it exists; otherwise nothing changes.
  void Play(int index);
  void OnEndSequence(int endIndex);
  void End();

  // Quiet by design.
  void LogE(const std::string&) const {}
  void LogI(const std::string&) const {}
  void LogW(const std::string&) const {}

 protected:
  void OnCreate() override;
  void Update() override;
};
ZCLASS(Sequencer, ZindleBehaviour)

}  // namespace Zindle
