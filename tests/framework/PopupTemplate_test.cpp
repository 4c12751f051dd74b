// Popups whose views come from object templates, with pooled parameters, on
// the screen side and on the global side. The templates are test fixtures
// written into a content folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "framework/popups/BasePopupParam.h"
#include "framework/popups/BasePopupState.h"
#include "framework/popups/UIBasePopupContextExtention.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/sound/SoundHook.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/core/Class.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITest.h"

using namespace Zindle;

namespace popuptest {

// Collects what the sound hook and NoticeState report, in call order. It lives in the current
// world's slot, and the fixture builds a world for each test, so a test starts with an empty list.
struct Journal {
  std::vector<std::string> lines;
};
inline Journal& J() { return platform::World::Current().Slot<Journal>(); }

// --- a screen popup ------------------------------------------------------------
class NoticeParam : public UIBasePopupParam<NoticeParam> {
 public:
  std::string title;

  // Takes an object from the pool, already reset by Initialize, and only then sets the title.
  // Setting it any earlier would lose it to the "default" that Initialize writes.
  static NoticeParam* Create(std::string title) {
    NoticeParam* p = UIBasePopupParam::Create();
    p->title = std::move(title);
    return p;
  }
  // Runs for reused objects too, so a field added here needs its default set here, or the last
  // popup's value shows up in the next one. The base call goes first so that these values win.
  // Path and name join to "Popup/NoticePopup", the template the fixture writes under Resources.
  void Initialize() override {
    UIBasePopupParam::Initialize();
    popupPath = "Popup/";
    popupName = "NoticePopup";
    title = "default";
  }
  // Hands the object back to the pool. Dispose comes last because from then on the next Create may
  // give the same object to another caller.
  void OnExit() override {
    UIBasePopupParam::OnExit();
    Dispose(this);
  }
};

class NoticeModel : public UIBasePopupModel {
 public:
  // Yields null if the state was entered with parameters of another type.
  NoticeParam* Param() const { return dynamic_cast<NoticeParam*>(BaseParam); }
};

class NoticeView : public UIBasePopupView<NoticeModel> {
 public:
  std::string shownTitle;
  // OnRefresh reads the Model member, not the argument, so the base has to take the model in
  // first.
  void OnEnter(const std::shared_ptr<NoticeModel>& model) override {
    UIBasePopupView::OnEnter(model);
    OnRefresh();
  }
  // Keeps a copy of the title, so the text on show doesn't hang on the pooled object, which is
  // cleared for its next use.
  void OnRefresh() override { shownTitle = Model->Param()->title; }
};
// The templates find the class by this string, both as the component type and in the button's
// "PopupTest.NoticeView.OnCloseClick". Changing it here means changing the JSON in the fixture as
// well.
ZCLASS_NAMED(NoticeView, "PopupTest.NoticeView", UIBasePopupView<>)

class NoticeState : public UIBasePopupState<NoticeModel, NoticeView> {
 public:
  // Uses the parameters that came with the message, or takes a NoticeParam with its defaults from
  // the pool when there are none. The model therefore has a NoticeParam by the time the view reads
  // the title.
  void OnEnterModel() override {
    UIBasePopupState::OnEnterModel();
    Model->OnEnter(ParamOrCreate<NoticeParam>());
  }
  // Reached when a close is refused because the parameters are locked; two refused clicks leave
  // two lines.
  void OnBlockClosePopup() override { J().lines.push_back("Notice.OnBlockClosePopup"); }
};

// Opens the notice popup on "Popup.Notice", as the run screens map popup events.
class NoticeScreen : public BaseUIState {
 public:
  // Passes the message's parameters on untouched, so a message sent without any reaches
  // NoticeState that way and ends in the defaults. "ClosePopup" has no branch here and is left to
  // the framework.
  void OnEvent(EventMessage& msg) override {
    BaseUIState::OnEvent(msg);
    if (msg.Msg == "Popup.Notice") AddPopup<NoticeState>(msg.InParams);
  }
};

// --- a global popup --------------------------------------------------------------
class LinkParam : public BasePopupParam<LinkParam> {
 public:
  void Initialize() override {
    BasePopupParam::Initialize();
    popupPath = "Popup/";
    popupName = "LinkPopup";
  }
  // Same order as in NoticeParam: the base finishes first, and the return to the pool is the last
  // use of the object.
  void OnExit() override {
    BasePopupParam::OnExit();
    Dispose(this);
  }
};

class LinkModel : public BasePopupModel {};

// Adds nothing of its own: the OnCloseClick that the template's button calls is inherited.
class LinkView : public BasePopupView<LinkModel> {};
ZCLASS_NAMED(LinkView, "PopupTest.LinkView", BasePopupView<>)

class LinkState : public BasePopupState<LinkModel, LinkView> {
 public:
  // Without this the model would be entered with no LinkParam, and the popup would have no
  // template name to load.
  void OnEnterModel() override {
    BasePopupState::OnEnterModel();
    Model->OnEnter(ParamOrCreate<LinkParam>());
  }
};

// Handles no popup event, so the test opens the global popup by calling AddPopup on this state
// directly.
class GlobalScreen : public BaseMainState {};

}  // namespace popuptest

namespace {

using namespace popuptest;

// A world on a content folder holding the popup templates.
class PopupTemplateTest : public ::testing::Test {
 protected:
  // Options() reads both temporary folders, which works because they are declared, and so built,
  // before world_. The templates are written before any popup is opened, since a view is loaded
  // from disk at opening.
  PopupTemplateTest() : world_(Options()), scope_(world_) {
    // Full-screen roots; the close button sits at the centre.
    Write("Resources/Popup/NoticePopup.prefab.json", R"({
      "transform": {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
                                                        "sizeDelta": {"x": 0, "y": 0}}},
      "components": [{"type": "PopupTest.NoticeView", "fields": {"openSoundKey": "SND_POPUP_OPEN"}}],
      "children": [{"name": "Body", "transform": {"type": "RectTransform"}, "children": [
        {"name": "CloseButton", "transform": {"type": "RectTransform", "fields": {"sizeDelta": {"x": 120, "y": 60}}},
         "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [
           {"target": {"$ref": ""}, "method": "PopupTest.NoticeView.OnCloseClick"}]}}]}]}]})");
    // Here the button is a direct child of the root, with no Body between, which is why its click
    // path is one level shorter than the notice popup's. No open sound is set either.
    Write("Resources/Popup/LinkPopup.prefab.json", R"({
      "transform": {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
                                                        "sizeDelta": {"x": 0, "y": 0}}},
      "components": [{"type": "PopupTest.LinkView"}],
      "children": [{"name": "CloseButton", "transform": {"type": "RectTransform",
                                                         "fields": {"sizeDelta": {"x": 120, "y": 60}}},
        "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [
          {"target": {"$ref": ""}, "method": "PopupTest.LinkView.OnCloseClick"}]}}]}]})");
    // A fixed size keeps the click positions the same on each machine.
    world_.application().screen.width = 1000;
    world_.application().screen.height = 1000;
    // Stands in for real playback and records the key. J() is looked up at the time of the call,
    // so the line goes to the world current then.
    SoundHook::Set([](std::string_view key) { J().lines.push_back("sound " + std::string(key)); });
    root_ = MakeCanvas("Canvas", 0);
    ui_ = UIStateManager::Instance();
    // The immediate form matters: the next line reads the current state without a frame in
    // between.
    ui_->SetNextStateImmediately<NoticeScreen>();
    screen_ = ui_->GetCurState();
  }

  // Makes the parent folders first, as a stream can't create them. The stream is a temporary,
  // closed at the end of its statement, so the file is complete when a test loads it.
  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::path file = content_.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // Returns the transform because that is what SetPoupRoot takes as the parent for a popup's view.
  static platform::Transform* MakeCanvas(const std::string& name, int sortingOrder) {
    auto* canvas = platform::GameObject::CreateWith<platform::RectTransform>(name)->AddComponent<platform::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas->transform();
  }
  // Clicks like a person: through the event system, at the button's centre.
  static void Click(const std::string& path) {
    // The assertion returns from this helper only. A failed click marks the test as failed, but
    // the lines after the call still run.
    auto clicked = platform::UITest::Click(path);
    ASSERT_TRUE(clicked) << clicked.message();
  }
  std::shared_ptr<NoticeState> Notice() { return screen_->GetCurrentPopupState<NoticeState>(); }
  // Counts the objects lying unused in the pool, not those handed out: 0 while the only popup is
  // open, 1 once it has closed.
  static int Idle() { return ObjectPoolManager<NoticeParam>::Instance()->GetPool().Count(); }

  platform::World* w() { return &world_; }

 private:
  // Called from the initializer of world_, so it may use only members declared above that one.
  platform::WorldOptions Options() {
    platform::WorldOptions o = test::OptionsFor(data_.path());
    o.contentDirectory = content_.path();
    return o;
  }

  // The order of these four is needed. Folders are built before the world that uses them, and
  // destruction runs backwards: the scope ends, the world goes, then the folders are removed.
  test::TempDir data_;
  test::TempDir content_;
  platform::World world_;
  platform::World::Scope scope_;

 protected:
  platform::Transform* root_ = nullptr;
  UIStateManager* ui_ = nullptr;
  // Declared after the world, so this reference is dropped while the world still exists.
  std::shared_ptr<BaseUIState> screen_;
};

TEST_F(PopupTemplateTest, CloseButtonRunsTheCallersActionThenClosesAndReturnsTheParameters) {
  std::vector<std::string> order;
  // The setters return the concrete type, so calls can be chained and still give a NoticeParam.
  // The callback asks the screen whether the popup is still there, which shows whether it ran
  // before or after the close.
  NoticeParam* param = NoticeParam::Create("Hello")->SetPoupRoot(root_)->AddCloseCallback(
      [&] { order.push_back(screen_->IsEmptyPopup() ? "action after close" : "action while open"); });
  UIStateManager::Send("Popup.Notice", param);

  auto state = Notice();
  ASSERT_NE(state, nullptr);
  // A Ref reads as null once its object is destroyed, so it can be checked after the popup is
  // gone; a plain pointer would dangle.
  platform::Ref<NoticeView> view = state->View;
  ASSERT_NE(view.get(), nullptr);
  EXPECT_EQ(view->gameObject()->name(), "NoticePopup(Clone)");
  EXPECT_EQ(view->transform()->parent(), root_);
  EXPECT_EQ(view->transform()->localPosition(), platform::Vector3::zero());
  EXPECT_NE(dynamic_cast<platform::RectTransform*>(view->transform()), nullptr);
  EXPECT_EQ(view->shownTitle, "Hello");
  EXPECT_EQ(J().lines, (std::vector<std::string>{"sound SND_POPUP_OPEN"}));
  EXPECT_EQ(Idle(), 0);

  Click("/Canvas/NoticePopup(Clone)/Body/CloseButton");
  EXPECT_EQ(order, (std::vector<std::string>{"action while open"}));
  EXPECT_TRUE(screen_->IsEmptyPopup());  // the close action's "ClosePopup"
  EXPECT_EQ(state->View.get(), nullptr);
  EXPECT_EQ(state->Model, nullptr);
  EXPECT_EQ(Idle(), 1);
  w()->Step();
  EXPECT_EQ(view.get(), nullptr);  // destroyed at the end of the frame

  // The pooled object comes back cleared by Initialize.
  NoticeParam* next = NoticeParam::Create("Again");
  // One object is idle at this point, the one just returned, so the pool must hand out the same
  // address.
  EXPECT_EQ(next, param);
  EXPECT_TRUE(next->onCloseCallback.empty());
  EXPECT_EQ(next->title, "Again");
}

TEST_F(PopupTemplateTest, ALockedPopupsCloseButtonWaitsForTheLockToLift) {
  int closes = 0;
  NoticeParam* param =
      NoticeParam::Create("Locked")->SetPoupRoot(root_)->SetLockClose(true)->AddCloseCallback([&] { ++closes; });
  UIStateManager::Send("Popup.Notice", param);
  auto state = Notice();
  platform::Ref<NoticeView> view = state->View;
  // Drops the opening sound, so that the comparison below sees only the refused clicks.
  J().lines.clear();

  Click("/Canvas/NoticePopup(Clone)/Body/CloseButton");
  Click("/Canvas/NoticePopup(Clone)/Body/CloseButton");
  EXPECT_EQ(closes, 0);  // refused: the caller's action has not run
  EXPECT_EQ(J().lines, (std::vector<std::string>{"Notice.OnBlockClosePopup", "Notice.OnBlockClosePopup"}));
  EXPECT_EQ(Notice(), state);

  // The open popup still uses this very object, so the change counts at the next click without
  // sending anything.
  param->isLockClose = false;
  Click("/Canvas/NoticePopup(Clone)/Body/CloseButton");
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(screen_->IsEmptyPopup());
  view->OnCloseClick();  // the list is spent (the object goes at the end of the frame)
  EXPECT_EQ(closes, 1);
}

TEST_F(PopupTemplateTest, EachOpeningLoadsANewViewAndAMessageWithoutParametersUsesDefaults) {
  UIStateManager::Send("Popup.Notice");  // no parameter object: a fresh one from the pool
  auto state = Notice();
  ASSERT_NE(state, nullptr);
  // No frame is stepped between the two openings, so the first view's object still exists and the
  // second can't land on its address by chance.
  NoticeView* first = state->View.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->shownTitle, "default");
  UIStateManager::Send("ClosePopup");

  UIStateManager::Send("Popup.Notice", NoticeParam::Create("Second"));
  auto again = Notice();
  EXPECT_EQ(again, state);              // the state is re-used on this screen visit...
  EXPECT_NE(again->View.get(), first);  // ...its view never
  EXPECT_EQ(again->View->shownTitle, "Second");
}

TEST_F(PopupTemplateTest, AMissingTemplateLeavesTheStateOpenWithoutAView) {
  platform::LogCapture log;
  // Replaces the name set by Initialize, so the load looks for "Popup/NoSuchPopup". The capture
  // has to exist before this line to see the error.
  UIStateManager::Send("Popup.Notice", NoticeParam::Create("x")->SetPopupName("NoSuchPopup"));
  auto state = Notice();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->View.get(), nullptr);
  EXPECT_EQ(log.Count(platform::LogType::Error, "Popup/NoSuchPopup"), 1);
  UIStateManager::Send("ClosePopup");
  // Closing has to work with no view present, and the parameters still go back to the pool.
  EXPECT_TRUE(screen_->IsEmptyPopup());
  EXPECT_EQ(Idle(), 1);
}

TEST_F(PopupTemplateTest, ScreenExitClosesALockedPopupAndReturnsItsParameters) {
  UIStateManager::Send("Popup.Notice", NoticeParam::Create("x")->SetLockClose(true));
  platform::Ref<NoticeView> view = Notice()->View;
  // The lock refuses the close button, but leaving the screen closes the popup regardless;
  // otherwise its parameters would never return to the pool.
  ui_->SetNextStateImmediately<BaseUIState>();
  EXPECT_EQ(Idle(), 1);
  w()->Step();
  EXPECT_EQ(view.get(), nullptr);
}

TEST_F(PopupTemplateTest, AGlobalPopupsCloseButtonClosesTheGlobalTopOnly) {
  GlobalStateManager* global = GlobalStateManager::Instance();
  global->SetNextStateImmediately<GlobalScreen>();
  UIStateManager::Send("Popup.Notice", NoticeParam::Create("screen")->SetPoupRoot(root_));
  platform::Transform* globalRoot = MakeCanvas("GlobalCanvas", 10);  // drawn over the screen's canvas
  // AddPopup takes the parameters in the wrapped form that a message carries, hence
  // CreateEventParam.
  auto link =
      global->GetCurState()->AddPopup<LinkState>(CreateEventParam(LinkParam::Create()->SetPoupRoot(globalRoot)));
  ASSERT_NE(link, nullptr);
  ASSERT_NE(link->View.get(), nullptr);

  // Both close buttons sit at the centre of their canvas, so sorting order 10 over 0 decides which
  // of them gets the click.
  Click("/GlobalCanvas/LinkPopup(Clone)/CloseButton");
  EXPECT_TRUE(global->GetCurState()->IsEmptyPopup());
  EXPECT_NE(Notice(), nullptr);  // the screen popup stays open
  EXPECT_EQ(ObjectPoolManager<LinkParam>::Instance()->GetPool().Count(), 1);
  EXPECT_EQ(Idle(), 0);  // pools of the two sides are apart
}

}  // namespace
