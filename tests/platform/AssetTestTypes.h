#pragma once
// Components and assets for the resources, template and scene tests, and a
// world on a content folder of its own that a test fills with files.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/MethodBinding.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/core/ValueJson.h"

namespace assettest {

class Label : public platform::Component {
 public:
  std::string text;
  platform::Color color = platform::Color::white();
};
ZCLASS_NAMED(Label, "AssetTest.Label", platform::Component, FIELDS(text, color))

class Button : public platform::Component {
 public:
  platform::MethodBinding<> onClick;
  platform::MethodBinding<bool> onToggle;
};
ZCLASS_NAMED(Button, "AssetTest.Button", platform::Component, FIELDS(onClick, onToggle))

class BaseView : public platform::Component {
 public:
  std::string caption;  // a base field its subclasses read from their templates
  int closeClicks = 0;
  void OnCloseClick() { ++closeClicks; }
};
ZCLASS_NAMED(BaseView, "AssetTest.BaseView", platform::Component, FIELDS(caption), METHODS(OnCloseClick))

// Records what it saw when it woke, to show fields are in place before Awake.
class AlertView : public BaseView {
 public:
  platform::Ref<Label> title;
  platform::Ref<Button> okButton;
  platform::Ref<platform::GameObject> body;
  platform::Ref<platform::Sprite> icon;
  platform::Ref<platform::GameObject> outside;  // may point outside the tree
  std::vector<platform::Ref<Label>> labels;
  int confirmClicks = 0;
  bool lastToggle = false;
  int awakes = 0;
  bool titleSetAtAwake = false;

  void Awake() override {
    ++awakes;
    titleSetAtAwake = title.get() != nullptr;
  }
  void OnConfirmClick() { ++confirmClicks; }
  void OnToggle(bool on) { lastToggle = on; }
};
ZCLASS_NAMED(AlertView, "AssetTest.AlertView", BaseView, FIELDS(title, okButton, body, icon, outside, labels),
             METHODS(OnConfirmClick, OnToggle))

// Writes "<hook> <id>" lines into the world's EventLog slot.
struct EventLog {
  std::vector<std::string> lines;
};

class Recorder : public platform::Component {
 public:
  std::string id;
  void Awake() override { Log("Awake"); }
  void Start() override { Log("Start"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* hook) {
    platform::World::Current().Slot<EventLog>().lines.push_back(std::string(hook) + " " + id);
  }
};
ZCLASS_NAMED(Recorder, "AssetTest.Recorder", platform::Component, FIELDS(id))

// A transform of its own type, as the UI's rect transform will be.
class RectLike : public platform::Transform {
 public:
  platform::Vector2 anchor;
  bool isRectTransform() const override { return true; }
};
ZCLASS_NAMED(RectLike, "AssetTest.RectLike", platform::Transform, FIELDS(anchor))

// A component type that is known by name but has no registered fields: only
// the older name-only registration (ZREGISTER_TYPE, in AssetTestTypes.cpp) makes one.
class Unregistered : public platform::Component {};

class ContextBase : public platform::ScriptableObject {
 public:
  virtual std::string Describe() const { return "base"; }
};
ZCLASS_NAMED(ContextBase, "AssetTest.ContextBase", platform::ScriptableObject)

class ContextAdmin : public ContextBase {
 public:
  std::string label;
  std::string Describe() const override { return "admin:" + label; }
};
ZCLASS_NAMED(ContextAdmin, "AssetTest.ContextAdmin", ContextBase, FIELDS(label))

class Settings : public platform::ScriptableObject {
 public:
  int level = 1;
  bool testMode = false;
  platform::Ref<ContextBase> context;
  platform::Ref<platform::AudioClip> clip;
};
ZCLASS_NAMED(Settings, "AssetTest.Settings", platform::ScriptableObject, FIELDS(level, testMode, context, clip))

// A world whose content folder is a fresh temporary directory.
class ContentWorld {
 public:
  explicit ContentWorld(std::string name = "test") : world_(Options(std::move(name))), scope_(world_) {}

  platform::World& world() { return world_; }
  platform::World* operator->() { return &world_; }
  const std::filesystem::path& content() const { return content_.path(); }

  // Writes `text` to content/<relative>, creating folders.
  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::path file = content_.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  platform::WorldOptions Options(std::string name) {
    platform::WorldOptions o = test::OptionsFor(data_.path(), std::move(name));
    o.contentDirectory = content_.path();
    return o;
  }

  test::TempDir data_;
  test::TempDir content_;
  platform::World world_;
  platform::World::Scope scope_;
};

}  // namespace assettest
