#pragma once
// The sample application running in a test world: the sample scene loaded (its
// start component starts everything) and two frames run, so that the UI manager
// has reached the sample screen. Clicks go through the canvas like a person's.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SampleWorld.h"
#include "framework/states/UIStateManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITest.h"
#include "samples/shell/UISampleState.h"

namespace sampletest {

inline constexpr const char* kSampleView = "/UIRootSample/StateRoot/UISampleView";

class SampleScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::SceneManager::LoadScene("SampleDemo"));
    w->Step();
    w->Step();
  }

  static void ClickTab(int tab) { Click(std::string(kSampleView) + "/Tabs/Tab" + std::to_string(tab)); }

  static std::shared_ptr<Zindle::Demo::UISampleState> Screen() {
    return Zindle::UIStateManager::Instance()->GetSubState<Zindle::Demo::UISampleState>();
  }
  static platform::RectTransform* PageRect(int page) {
    platform::GameObject* object =
        platform::GameObject::Find(std::string(kSampleView) + "/Pages/Page" + std::to_string(page));
    return object ? dynamic_cast<platform::RectTransform*>(object->transform()) : nullptr;
  }

  SampleWorld w;
};

}  // namespace sampletest
