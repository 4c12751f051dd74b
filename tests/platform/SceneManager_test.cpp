/*
 * Checks loading, activating and unloading scenes, both at once and spread over frames. A
 * synchronous load replaces or adds the scene inside the call, while an asynchronous one returns
 * an operation that moves on as the world steps: the scene is built first and activated in a later
 * frame. Callbacks, an event log kept in the world and Refs to objects show what was destroyed or
 * woken, and in which order. Tests on a plain TestWorld load the game's own scenes; those on a
 * ContentWorld write theirs first.
 */
#include "platform/assets/SceneManager.h"

#include <gtest/gtest.h>

#include "AssetTestTypes.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"

using namespace platform;
using assettest::ContentWorld;
using assettest::EventLog;

namespace {

// Other log types are ignored, and a part of the message is enough to match.
bool LoggedError(const LogCapture& capture, const std::string& part) {
  for (const LogEntry& e : capture.entries())
    if (e.type == LogType::Error && e.message.find(part) != std::string::npos) return true;
  return false;
}

// The lines belong to the current world, so the reference is good only while that world lives.
const std::vector<std::string>& Lines() { return World::Current().Slot<EventLog>().lines; }

// Allows the held load from its Update in a chosen frame.
class Allower : public Component {
 public:
  std::shared_ptr<AsyncOperation> op;
  // Compared for equality in Update, so it has to name a frame still to come; one already past
  // would leave the load held.
  int64_t frame = 0;
  void Update() override {
    if (World::Current().time().frameCount == frame) op->SetAllowSceneActivation(true);
  }
};

}  // namespace

TEST(SceneManager, EveryGameSceneLoadsFromContent) {
  test::TestWorld w;
  for (const char* name :
       {"GlobalScene", "TitleScene", "LobbyScene_2", "PvPScene_1", "PvPScene_2", "TutorialScene", "Demo"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(SceneManager::Exists(name));
    ASSERT_TRUE(SceneManager::LoadScene(name));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), name);
    // A single load replaces the scene before it, so the count stays at one through the whole
    // list.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // Each of these scenes is expected to hold an object with the scene's own name.
    EXPECT_NE(GameObject::Find(name), nullptr);
  }
}

TEST(SceneManager, SingleLoadDestroysTheOldSceneButKeepsPersistentObjects) {
  ContentWorld w;
  w.Write("Scenes/Next.scene.json", R"({"roots": [{"name": "Next", "components": [
      {"type": "AssetTest.Recorder", "fields": {"id": "next"}}]}]})");
  w.Write("Resources/Template.prefab.json", "{}");
  Ref<GameObject> cachedTemplate(Resources::Load<GameObject>("Template"));
  GameObject* old = GameObject::Create("Old");
  old->AddComponent<assettest::Recorder>()->id = "old";
  GameObject* kept = GameObject::Create("Kept");
  kept->AddComponent<assettest::Recorder>()->id = "kept";
  DontDestroyOnLoad(kept);
  Ref<GameObject> oldRef(old), keptRef(kept);
  // Drops whatever was logged during setup, so the comparison below covers just the load.
  w->Slot<EventLog>().lines.clear();
  std::vector<std::string> loaded;
  SceneManager::AddSceneLoaded([&](Scene& s, LoadSceneMode mode) {
    loaded.push_back(s.name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
  });

  ASSERT_TRUE(SceneManager::LoadScene("Next"));
  EXPECT_EQ(oldRef.get(), nullptr);
  ASSERT_NE(keptRef.get(), nullptr);
  // The kept object has moved to the persistent scene, which sceneCount() leaves out.
  EXPECT_EQ(kept->scene(), &w->persistentScene());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next");
  EXPECT_EQ(loaded, std::vector<std::string>{"Next single"});
  // The old scene goes before the new one wakes.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"OnDestroy old", "Awake next"}));

  // Loading the active scene's own name again replaces it; it is neither skipped nor added a
  // second time.
  ASSERT_TRUE(SceneManager::LoadScene("Next"));
  EXPECT_NE(keptRef.get(), nullptr);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_NE(cachedTemplate.get(), nullptr);  // templates are not scene objects
}

TEST(SceneManager, AsyncLoadHoldsAtNineTenthsUntilAllowedThenActivatesInALaterFrame) {
  test::TestWorld w;
  GameObject* old = GameObject::Create("OldRoot");
  Ref<GameObject> oldRef(old);
  std::vector<std::string> events;
  // Both callbacks write to one list, so their order can be checked too.
  SceneManager::AddSceneLoaded([&](Scene& s, LoadSceneMode) { events.push_back("loaded " + s.name()); });
  SceneManager::AddActiveSceneChanged(
      [&](Scene* previous, Scene& next) { events.push_back((previous ? "from old" : "to ") + next.name()); });

  auto op = SceneManager::LoadSceneAsync("LobbyScene_2");
  ASSERT_NE(op, nullptr);
  // Has to be set before the first steps, since an allowed load activates by itself in the second
  // one.
  op->SetAllowSceneActivation(false);
  int completed = 0;
  op->AddCompleted([&](AsyncOperation& done) {
    ++completed;
    // The operation already counts as done when its callbacks run, so they may use the new scene.
    EXPECT_TRUE(done.isDone());
  });
  EXPECT_FLOAT_EQ(op->progress(), 0.0f);
  // The first step builds the scene; from then on progress rests at 0.9 until activation is
  // allowed.
  w->Step();
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  w->StepFrames(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
  EXPECT_EQ(GameObject::Find("LobbyScene_2"), nullptr);  // built but not awake
  // The old scene stays in place and active for as long as the load is held.
  EXPECT_NE(oldRef.get(), nullptr);

  // Allowed during a frame: the scene activates in the next one.
  auto* allower = GameObject::Create("Allower")->AddComponent<Allower>();
  // A single load destroys the old scene's objects, and the component that allows the load has to
  // outlast that.
  DontDestroyOnLoad(allower);
  allower->op = op;
  // Two steps ahead: the first is used up by Start, the second reaches the chosen frame in Update.
  allower->frame = w->time().frameCount + 2;
  w->Step();  // Start
  w->Step();  // allows
  EXPECT_TRUE(op->allowSceneActivation());
  // Allowing the load inside a frame does not activate the scene in that same frame; it takes the
  // step below.
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(completed, 0);
  w->Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "LobbyScene_2");
  EXPECT_NE(GameObject::Find("LobbyScene_2"), nullptr);
  EXPECT_EQ(oldRef.get(), nullptr);
  // The change of active scene is reported before the load. "to" means the callback got a null
  // previous scene, the old one being gone by then.
  EXPECT_EQ(events, (std::vector<std::string>{"to LobbyScene_2", "loaded LobbyScene_2"}));

  op->AddCompleted([&](AsyncOperation&) { ++completed; });  // at once when done
  EXPECT_EQ(completed, 2);
}

TEST(SceneManager, AsyncLoadWithActivationAllowedFinishesTwoFramesLater) {
  test::TestWorld w;
  auto op = SceneManager::LoadSceneAsync("TitleScene");
  ASSERT_NE(op, nullptr);
  // The same building step as in the held case; activation follows in the next step without
  // another call.
  w->Step();
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  w->Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "TitleScene");
}

TEST(SceneManager, MissingOrBrokenScenesAreErrorsAtOnce) {
  ContentWorld w;
  w.Write("Scenes/Broken.scene.json", R"({"roots": [{"name": "Root", "components": [{"type": "AssetTest.AlertView",
      "fields": {"body": {"$ref": "Root/Missing"}}}]}]})");
  // Lies beside the Scenes folder and not in it; one case reaches for it by a relative name,
  // another through the link below.
  w.Write("Secret.scene.json", R"({"roots": []})");
  std::filesystem::create_symlink(w.content() / "Secret.scene.json", w.content() / "Scenes/Linked.scene.json");
  GameObject* survivor = GameObject::Create("Survivor");
  Ref<GameObject> survivorRef(survivor);

  // A case is tried with both kinds of load, and both have to log the same message.
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"NoSuchScene", "no scene \"NoSuchScene\""},
      {"../Secret", "refused scene name \"../Secret\""},
      {"", "refused scene name"},
      {"Linked", "refused scene \"Linked\": Scenes/Linked.scene.json resolves outside the scenes folder"},
      {"Broken", "Scenes/Broken.scene.json: Root:AlertView.body: unresolved reference \"Root/Missing\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The inner block ends this capture before the asynchronous attempt, so the first error
      // cannot pass for the second.
      LogCapture capture;
      EXPECT_FALSE(SceneManager::LoadScene(c.name));
      EXPECT_TRUE(LoggedError(capture, c.message));
    }
    LogCapture capture;
    // The error is reported by the call itself and no operation is returned, so a caller has to
    // expect null.
    EXPECT_EQ(SceneManager::LoadSceneAsync(c.name), nullptr);
    EXPECT_TRUE(LoggedError(capture, c.message));
  }
  // A load that fails leaves the running scene as it was. This includes "Broken", whose JSON is
  // readable and whose fault shows up only when its reference is resolved.
  EXPECT_NE(survivorRef.get(), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_FALSE(SceneManager::Exists("NoSuchScene"));
}

TEST(SceneManager, SceneReferencesStartAtARootAndObjectsWakeAfterTheWholeScene) {
  ContentWorld w;
  // Ui refers to objects of a root that comes after it, so references cannot be resolved while the
  // roots are still being read one by one. A path may begin with a slash or not; both start at a
  // root.
  w.Write("Scenes/Linked.scene.json", R"({"roots": [
      {"name": "Ui", "components": [{"type": "AssetTest.AlertView", "fields": {
          "title": {"$ref": "Labels/Title"}, "body": {"$ref": "/Labels"}}}]},
      {"name": "Labels", "children": [{"name": "Title", "components": [{"type": "AssetTest.Label"}]}]},
      {"name": "Hidden", "active": false, "components": [{"type": "AssetTest.Recorder", "fields": {"id": "hidden"}}]}]})");
  ASSERT_TRUE(SceneManager::LoadScene("Linked"));
  auto* view = FindObjectOfType<assettest::AlertView>();
  ASSERT_NE(view, nullptr);
  // The view recorded during its own Awake that the title was set, so the references were filled
  // in before any object woke.
  EXPECT_TRUE(view->titleSetAtAwake);
  EXPECT_EQ(view->body.get(), GameObject::Find("/Labels"));
  EXPECT_EQ(view->title->gameObject(), GameObject::Find("Labels/Title"));
  // Roots keep the order of the file, so the last one is Hidden. Going through the scene's roots
  // finds it although it is inactive.
  GameObject* hidden = SceneManager::GetActiveScene().GetRootGameObjects().back();
  EXPECT_EQ(hidden->name(), "Hidden");
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_TRUE(Lines().empty());  // an inactive root does not wake
}

TEST(SceneManager, AdditiveLoadAndUnload) {
  test::TestWorld w;
  ASSERT_TRUE(SceneManager::LoadScene("GlobalScene"));
  ASSERT_TRUE(SceneManager::LoadScene("Demo", LoadSceneMode::Additive));
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  // An additive load does not change the active scene; that takes SetActiveScene.
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "GlobalScene");
  ASSERT_NE(SceneManager::GetSceneByName("Demo"), nullptr);
  Ref<GameObject> demoRoot(GameObject::Find("Demo"));
  ASSERT_TRUE(demoRoot);

  std::vector<std::string> changes;
  SceneManager::AddActiveSceneChanged([&](Scene* previous, Scene& next) {
    changes.push_back((previous ? previous->name() : std::string("-")) + ">" + next.name());
  });
  EXPECT_TRUE(SceneManager::SetActiveScene(*SceneManager::GetSceneByName("Demo")));
  // The persistent scene cannot become active, and the refused call adds nothing to the list of
  // changes.
  EXPECT_FALSE(SceneManager::SetActiveScene(w->persistentScene()));
  EXPECT_TRUE(SceneManager::SetActiveScene(*SceneManager::GetSceneByName("GlobalScene")));
  EXPECT_EQ(changes, (std::vector<std::string>{"GlobalScene>Demo", "Demo>GlobalScene"}));

  auto op = SceneManager::UnloadSceneAsync("Demo");
  ASSERT_NE(op, nullptr);
  // Unloading takes a step as well; the scene's objects are gone once the operation is done.
  w->Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(demoRoot.get(), nullptr);
  EXPECT_EQ(SceneManager::sceneCount(), 1);

  LogCapture capture;
  EXPECT_EQ(SceneManager::UnloadSceneAsync("GlobalScene"), nullptr);  // the last one
  EXPECT_EQ(SceneManager::UnloadSceneAsync("Demo"), nullptr);         // not loaded
  // One error for each refused unload, and nothing else was logged.
  EXPECT_EQ(capture.entries().size(), 2u);
}
