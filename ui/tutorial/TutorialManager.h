#pragma once
// The focus targets of the tutorial pages: a TutorialFocusObject on a control
// or scene object registers itself under its key when it is created (popups
// register theirs when they open); the pages look targets up by the key of
// their row. One registry per world; a later target with the same key
// replaces the earlier one, and a destroyed target reads as missing.
#include <map>
#include <string>

#include "framework/singletons/Singleton.h"
#include "framework/singletons/ZindleBehaviour.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Vector3.h"

// What a focus part does with a target (flags).
struct TutorialFocusFlags {
  static constexpr int Object = 1;
  static constexpr int Button = 2;
  static constexpr int Camera = 4;
  static constexpr int EvnetTrigger = 8;
};

class TutorialFocusObject : public Zindle::ZindleBehaviour {
 public:
  std::string Key;
  int FocusType = TutorialFocusFlags::Button;
  platform::Vector3 focusScale{1, 1, 1};

 protected:
  void OnCreate() override;
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(TutorialFocusObject, Zindle::ZindleBehaviour, FIELDS(Key, FocusType, focusScale))

class TutorialManager : public Zindle::Singleton<TutorialManager> {
 public:
  std::map<std::string, platform::Ref<TutorialFocusObject>> FocusObjectDic;

  // Ignored for a null target or an empty key.
  void AddFocusObject(TutorialFocusObject* obj);
  // Null when missing or destroyed.
  TutorialFocusObject* GetFocusObject(const std::string& key) const;
  void RemoveFocusObject(TutorialFocusObject* obj);
};
