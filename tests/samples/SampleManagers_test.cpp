// The sample's managers and small parts on the shipped content: the resource
// settings, the pool, the language manager and buttons, the preference dates,
// and the stack of popups outside the state machines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ContentTestWorld.h"
#include "SampleScene.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/settings/ZindleContext.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "samples/data/ExampleUserDataManager.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExampleGlobalData.h"
#include "samples/shell/ExampleLocalizeManager.h"
#include "samples/shell/ExamplePoolManager.h"
#include "samples/shell/ExampleResourceManager.h"
#include "samples/shell/ExampleUILanguageFrame.h"
#include "samples/shell/SampleLocalization.h"
#include "samples/shell/UIPopupManager_NonFramework.h"

namespace samplemanagertest {

// Records every event the UI tree delivers to it.
struct EventProbe : Zindle::BaseUISubState<> {
  // Kept in the order of arrival, so a test can compare the whole list and an event too many fails
  // it as much as a missing one.
  std::vector<std::string> names;
  // Stays null until an event arrives, and again after one sent without parameters; otherwise it
  // keeps the parameter beyond the call, so that the test can unpack it with TryCast.
  Zindle::EventParamPtr last;
  void OnEvent(Zindle::EventMessage& msg) override {
    names.push_back(msg.Msg);
    last = msg.InParams;
  }
};

// A popup shown without the state machines, with a parameter of its own.
class ProbeParam : public Zindle::UIBasePopupParam<ProbeParam> {
 public:
  std::string title;
  // The path and name are set after the base has run its own initialisation. Joined they give
  // Probe/ProbeView, the place under Resources where the fixture writes the view's template.
  void Initialize() override {
    UIBasePopupParam::Initialize();
    popupPath = "Probe/";
    popupName = "ProbeView";
  }
  // Disposing comes last because the parameter gives itself up there; nothing may touch its
  // members afterwards. A test that opens a popup should not hold on to the parameter's pointer.
  void OnExit() override {
    UIBasePopupParam::OnExit();
    Dispose(this);
  }
};
class ProbeModel : public Zindle::UIBasePopupModel {
 public:
  // Null in two cases: the model was entered without a parameter, or with one of another type.
  ProbeParam* Param() const { return dynamic_cast<ProbeParam*>(BaseParam); }
};
class ProbeView : public Zindle::UIBasePopupView<ProbeModel> {
 public:
  std::string shown;
  // The base call must stay first, since the next line reads Model. The title is copied into a
  // plain string, so a test can check how far the parameter travelled without asking the parameter
  // itself.
  void OnEnter(const std::shared_ptr<ProbeModel>& model) override {
    UIBasePopupView::OnEnter(model);
    shown = Model->Param() ? Model->Param()->title : "none";
  }
};
// The string is the name that the view's template uses, both as the component type and in front of
// OnCloseClick in the button's onClick. Renaming it here means changing both places in the JSON.
ZCLASS_NAMED(ProbeView, "SampleTest.ProbeView", Zindle::UIBasePopupView<>)
using ProbePopupBase = Zindle::Demo::UIBasePopup<ProbeModel, ProbeView>;
class ProbeNonFrameworkPopup : public ProbePopupBase {
 public:
  // The model is entered by hand, and just for a ProbeParam. Opened with the integer 42, the cast
  // fails, Model->OnEnter is skipped and BaseParam stays null.
  void OnEnterModel() override {
    UIBasePopup::OnEnterModel();
    ProbeParam* param = nullptr;
    if (Zindle::TryCast(Param, param)) Model->OnEnter(param);
  }
};
// Must match the component type in ProbeNonFrameworkPopup.prefab.json, whose file name is the
// class name without its namespace.
ZCLASS_NAMED(ProbeNonFrameworkPopup, "SampleTest.ProbeNonFrameworkPopup", ProbePopupBase)
// A popup class without a template.
class ProbeMissingPopup : public ProbePopupBase {};
// The class is registered although the fixture writes no template for it, so what fails in the
// test is the template and not the class name.
ZCLASS_NAMED(ProbeMissingPopup, "SampleTest.ProbeMissingPopup", ProbePopupBase)

}  // namespace samplemanagertest

namespace Zindle::Demo {
namespace {

using sampletest::SampleScene;
using sampletest::SampleWorld;

TEST(SampleResources, TheArtSettingsHoldTheButtonSpritesAndTheFont) {
  SampleWorld w;
  ExampleResourceManager* resources = ExampleResourceManager::Instance();
  ASSERT_NE(resources, nullptr);
  // SCOPED_TRACE adds the sprite's name to a failure, which would otherwise not tell which round
  // of the loop it came from.
  for (const char* name : {"Button_Green", "Button_Gray", "Button_Red"}) {
    SCOPED_TRACE(name);
    platform::Sprite* sprite = resources->GetSprite(name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), std::string(name) + "(Clone)");  // the atlas hands out copies
  }
  // An unknown name gives null rather than some default sprite, so callers have to check.
  EXPECT_EQ(resources->GetSprite("Button_Blue"), nullptr);
  platform::FontAsset* font = resources->FontAsset.get();
  ASSERT_NE(font, nullptr);
  ASSERT_NE(font->sourceFontFile(), nullptr);
  // The text mixes Latin letters, digits and a Hangul syllable, and all of it has to be accepted.
  // It also fills the dynamic table, without which the clearing below would prove nothing.
  EXPECT_TRUE(font->TryAddCharacters("Lv:10 한"));
  EXPECT_GT(font->dynamicCharacterCount(), 0);
  // Clearing drops both the characters and the atlas, hence the zero width, and is counted once.
  resources->ClearFontAssetData();
  EXPECT_EQ(font->dynamicCharacterCount(), 0);
  EXPECT_EQ(font->atlasWidth(), 0);
  EXPECT_EQ(font->clearCount(), 1);
}

TEST(SamplePools, TheUiPoolIsLoadedUnderTheManagerAndMissingPoolsAreLeftOut) {
  SampleWorld w;
  ExamplePoolManager* manager = ExamplePoolManager::Instance();
  // The accessor answers null before Initialize instead of loading the pool on demand.
  EXPECT_EQ(ExamplePoolManager::UIPool(), nullptr);
  manager->Initialize();
  Pool* pool = ExamplePoolManager::UIPool();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->Name, "DemoUIPool");
  EXPECT_EQ(pool->transform()->parent(), manager->transform());
  EXPECT_TRUE(pool->gameObject()->activeSelf());
  EXPECT_TRUE(pool->IsContains("UISampleToastView"));
  EXPECT_TRUE(pool->IsContains("TemplateUIToast"));
  manager->InitializePool(ExamplePoolName::DemoActorPool);  // declared, not shipped
  // Still just the UI pool: the failed load leaves no empty entry behind that a later lookup could
  // take for a pool.
  EXPECT_EQ(manager->PoolDic.size(), 1u);
  EXPECT_EQ(manager->gameObject()->name(), "Singleton of Zindle.Demo.ExamplePoolManager");
}

TEST(SamplePreferences, CloudTimesAreStoredAsDatesAndUnreadableOnesReadAsZero) {
  SampleWorld w;
  EXPECT_EQ(ExampleGlobalData::CloudSaveTime().Ticks, 0);
  const platform::DateTime when(2021, 9, 1, 8, 30, 0);
  ExampleGlobalData::SetCloudSaveTime(when);
  EXPECT_FALSE(w->prefs().dirty());  // saved at once
  // The record is a small JSON object with the tick count as a number, which is the form that the
  // unreadable values below depart from.
  EXPECT_EQ(platform::PlayerPrefs::GetString("CloudSaveTime"), "{\"Ticks\":" + std::to_string(when.Ticks()) + "}");
  EXPECT_EQ(ExampleGlobalData::CloudSaveTime().Ticks, when.Ticks());
  EXPECT_EQ(ExampleGlobalData::CloudLoadTime().Ticks, 0);  // its own key
  ExampleGlobalData::SetCloudLoadTime(when);
  EXPECT_EQ(ExampleGlobalData::CloudLoadTime().Ticks, when.Ticks());

  // The readable-looking cases fail in different ways: a bare word is no JSON, "soon" is text
  // where a number belongs, -5 is a number below the valid range, and [1] is an array instead of
  // an object.
  for (const char* stored : {"", "yesterday", "{\"Ticks\": \"soon\"}", "{\"Ticks\": -5}", "[1]"}) {
    SCOPED_TRACE(stored);
    // Written straight to the preferences, since the setter takes a date and could not store such
    // values.
    platform::PlayerPrefs::SetString("CloudLoadTime", stored);
    // A fresh capture per round, so the count of one holds for this value alone and not for the
    // sum of them.
    platform::LogCapture log;
    EXPECT_EQ(ExampleGlobalData::CloudLoadTime().Ticks, 0);
    EXPECT_EQ(log.Count(platform::LogType::Warning, "[ExampleGlobalData] CloudLoadTime"), 1);
  }
}

TEST(SampleLanguage, ChangingItMovesTheFrameworkAndTheSampleRecordsTogether) {
  SampleWorld w;
  // The texts are installed and the user records created before the first language change, because
  // the checks below read from both.
  SampleLocalization::Install();
  UserData::ExampleUserDataManager::Initialize();
  ExampleLocalizeManager::Instance()->ChangeLanguage(platform::SystemLanguage::Japanese);
  EXPECT_EQ(ZindleContext::SystemLanguage(), platform::SystemLanguage::Japanese);
  EXPECT_EQ(UserData::ExampleUserDataManager::System()->systemLanguage, platform::SystemLanguage::Japanese);
  ExampleLocalizeManager::Instance()->ChangeLanguage(platform::SystemLanguage::Korean);
  EXPECT_EQ(ExampleLocalizeManager::Localize("ZindleLocalization_UICommon_1002"), "취소");
  // A missing key comes back inside a visible message rather than as empty text.
  EXPECT_EQ(ExampleLocalizeManager::Localize("ZindleLocalization_NoSuchKey"),
            "Not Find : ZindleLocalization_NoSuchKey");

  // Changes the record alone, so the framework still says Korean. Initialize must then carry the
  // stored German over to the framework, as it does at a start with saved records.
  UserData::ExampleUserDataManager::System()->systemLanguage = platform::SystemLanguage::German;
  ExampleLocalizeManager::Instance()->Initialize();
  EXPECT_EQ(ZindleContext::SystemLanguage(), platform::SystemLanguage::German);
}

using LanguageButtons = SampleScene;

TEST_F(LanguageButtons, ALanguageButtonIsGreenForTheCurrentLanguageAndAsksOnlyForAnother) {
  // The probe has to be in the UI tree before the click, or the event would pass unrecorded.
  auto probe = UIStateManager::Instance()->AddSubStateImmediately<samplemanagertest::EventProbe>();
  auto* frame = platform::GameObject::Create("Korean")->AddComponent<ExampleUILanguageFrame>();
  frame->systemLanguage = platform::SystemLanguage::Korean;
  frame->imageButton = frame->gameObject()->AddComponent<platform::Image>();

  // The language is set directly on the framework, and OnRenewal then repaints the button from it.
  // English against the frame's Korean gives the gray sprite.
  ZindleContext::SetSystemLanguage(platform::SystemLanguage::English);
  frame->OnRenewal();
  ASSERT_NE(frame->imageButton->sprite(), nullptr);
  EXPECT_EQ(frame->imageButton->sprite()->name(), "Button_Gray(Clone)");
  frame->OnClick();
  ASSERT_EQ(probe->names, (std::vector<std::string>{"OnLanguage"}));
  // The event carries the language the button stands for, not the current one: Korean here, while
  // English is still set.
  platform::SystemLanguage asked{};
  EXPECT_TRUE(TryCast(probe->last, asked));
  EXPECT_EQ(asked, platform::SystemLanguage::Korean);

  ZindleContext::SetSystemLanguage(platform::SystemLanguage::Korean);
  frame->OnRenewal();
  EXPECT_EQ(frame->imageButton->sprite()->name(), "Button_Green(Clone)");
  frame->OnClick();
  EXPECT_EQ(probe->names.size(), 1u);  // the current language asks for nothing
}

// A world on a content folder of its own holding the probe popup's templates.
class NonFrameworkPopups : public ::testing::Test {
 protected:
  NonFrameworkPopups() {
    // The file lies directly under Resources, and its root is stretched over the whole parent by
    // anchors from 0 to 1.
    w_.Write("Resources/ProbeNonFrameworkPopup.prefab.json",
             R"({"transform": {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0},
              "anchorMax": {"x": 1, "y": 1}}}, "components": [{"type": "SampleTest.ProbeNonFrameworkPopup"}]})");
    w_.Write("Resources/Probe/ProbeView.prefab.json", R"({
      "transform": {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}}},
      "components": [{"type": "SampleTest.ProbeView"}],
      "children": [{"name": "CloseButton", "transform": {"type": "RectTransform", "fields": {"sizeDelta": {"x": 100, "y": 60}}},
        "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [
          {"target": {"$ref": ""}, "method": "SampleTest.ProbeView.OnCloseClick"}]}}]}]})");
    platform::GameObject* canvas = platform::GameObject::CreateWith<platform::RectTransform>("Canvas");
    canvas->AddComponent<platform::Canvas>();
    root_ = canvas->AddComponent<UIRootSample>();
    // Popups are parented to this transform, which is why the tests expect a popup's parent to be
    // root_'s own transform.
    root_->UIPopupRoot = canvas->transform();
    platform::GameObject::Create("ExampleUIManager")->AddComponent<ExampleUIManager>();
    manager_ = platform::GameObject::Create("Popups")->AddComponent<UIPopupManager_NonFramework>();
  }

  // The title is set before the popup opens, because the view copies it while it is being entered.
  samplemanagertest::ProbeNonFrameworkPopup* Open(const std::string& title) {
    auto* param = samplemanagertest::ProbeParam::Create();
    param->title = title;
    return manager_->OpenPopup<samplemanagertest::ProbeNonFrameworkPopup>(param);
  }

  // Declared first, so the content folder and the world exist before the constructor's body writes
  // templates and creates objects.
  test::ContentTestWorld w_;
  UIRootSample* root_ = nullptr;
  UIPopupManager_NonFramework* manager_ = nullptr;
};

TEST_F(NonFrameworkPopups, ThePopupCloseClosesTheTopOfTheStackAndAnEmptyStackIgnoresIt) {
  manager_->ClosePopup();  // nothing to close
  EXPECT_TRUE(manager_->stack.empty());

  auto* first = Open("first");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform()->parent(), root_->transform());
  ASSERT_NE(first->View.get(), nullptr);
  EXPECT_EQ(first->View->transform()->parent(), first->transform());
  EXPECT_EQ(first->View->shown, "first");
  // A Ref turns false once its object is destroyed. A plain pointer could not show that, and
  // reading it after the frame below would be invalid.
  platform::Ref<samplemanagertest::ProbeNonFrameworkPopup> second(Open("second"));
  ASSERT_TRUE(second);
  ASSERT_EQ(manager_->stack.size(), 2u);

  first->View->OnCloseClick();  // the lower popup's close button: the top one goes
  ASSERT_EQ(manager_->stack.size(), 1u);
  EXPECT_EQ(manager_->stack.back().get(), first);
  // Closing happens in two stages: the model is let go at once, while the object itself lasts
  // until the next frame has run.
  EXPECT_EQ(second->Model, nullptr);
  w_->Step();
  EXPECT_FALSE(second);

  // The first call closes the remaining popup, the second meets an empty stack and must change
  // nothing.
  manager_->ClosePopup();
  manager_->ClosePopup();
  EXPECT_TRUE(manager_->stack.empty());
}

TEST_F(NonFrameworkPopups, APopupWithoutParametersEntersItsModelWithNone) {
  platform::LogCapture log;
  auto* popup = manager_->OpenPopup<samplemanagertest::ProbeNonFrameworkPopup>(42);
  ASSERT_NE(popup, nullptr);
  // 42 is a parameter, but not a ProbeParam, so OnEnterModel never hands it to the model.
  EXPECT_EQ(popup->Model->BaseParam, nullptr);
  EXPECT_EQ(popup->View.get(), nullptr);  // no popup name: no view
  EXPECT_EQ(log.Count(platform::LogType::Error, "[UIBasePopup] no popup view"), 1);
  EXPECT_EQ(manager_->OpenPopup<samplemanagertest::ProbeMissingPopup>(1), nullptr);
  // The popup without a view still counts as open, and the one without a template was never
  // pushed.
  EXPECT_EQ(manager_->stack.size(), 1u);
}

}  // namespace
}  // namespace Zindle::Demo
