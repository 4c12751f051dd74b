#pragma once
// TestModeManager: the test-mode panel of the title screen. Its panel shows
// only in a test build (the build flag IsTestMode), with one card per build
// flag that a tester may switch before the game loads; the start button
// writes the chosen values into the in-memory flag record (never into the
// asset file, so they last until the process ends), tells the game state
// manager "OnStartLoadScene" and hides the whole panel. Only the flags are
// read: the asset's keys and ids are never touched here.
#include <map>
#include <string>

#include "devtools/testmode/TestModeElement.h"
#include "framework/singletons/ZindleBehaviour.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

class TestModeManager : public Zindle::ZindleBehaviour {
 public:
  static constexpr const char* DataPath = "GlobalData/GlobalData";
  // The panel with its cards, for whatever shows the title in a test build.
  static constexpr const char* TemplatePath = "Prefab/DevTools/TestModeManager";

  platform::Ref<platform::GameObject> inner;
  platform::Ref<platform::RectTransform> rtOffset;
  platform::Ref<TestModeElement> element;
  std::map<std::string, platform::Ref<TestModeElement>> cheatCardDictionary;

  // The flags the cards show, in order.
  static const std::vector<std::string>& FlagNames();

  void AddCheatCard(const std::string& name, const TestModeElement::CheatValue& value);
  void SaveData();
  // The start button.
  void StartGame();

 protected:
  void OnCreate() override;
};
ZCLASS(TestModeManager, Zindle::ZindleBehaviour, FIELDS(inner, rtOffset, element), METHODS(StartGame))
