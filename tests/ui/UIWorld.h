#pragma once
// Helpers of the game-UI tests: a world on the game's content with a fixed
// device and, on request, the data root; widgets built dormant so that their
// fields are set before their creation hook runs, as a template sets them.
#include <string>

#include "TestWorld.h"
#include "gamedata/Data.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace uitest {

class UIWorld {
 public:
  explicit UIWorld(bool withData = true) {
    w_->application().deviceUniqueIdentifier = "ui-test-device";
    w_->application().systemLanguage = platform::SystemLanguage::English;
    if (withData) Data::Instance()->Initialize();
  }
  platform::World& world() { return w_.world(); }
  platform::World* operator->() { return &w_.world(); }
  void Seconds(double s) { w_->StepSeconds(s); }

 private:
  test::TestWorld w_;
};

// A component on a new inactive object; Wake() activates it.
template <class T>
T* Dormant(const std::string& name) {
  platform::GameObject* object = platform::GameObject::Create(name);
  object->SetActive(false);
  return object->AddComponent<T>();
}

inline void Wake(platform::Component* c) { c->gameObject()->SetActive(true); }

inline platform::Text* MakeText(const std::string& name) {
  return platform::GameObject::Create(name)->AddComponent<platform::Text>();
}

inline std::string TextOf(const platform::Text* text) { return text ? text->text() : std::string("<none>"); }

}  // namespace uitest
