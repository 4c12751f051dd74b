/*
 * Checks how Resources turns a path without extension into an object. A test writes files into the
 * content folder of its own ContentWorld, loads them and compares values, object identity or
 * logged errors. The cache belongs to the current world, so a second world, or the destruction of
 * an asset, leads to a fresh object. References between assets are followed during the load, and
 * they also decide what UnloadUnusedAssets may free. Failures come back as null with an error in
 * the log, which LogCapture collects.
 */
#include "platform/assets/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AssetTestTypes.h"
#include "platform/assets/AnimationClip.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"

using namespace platform;
using assettest::ContentWorld;

namespace {

// Matches error entries alone, so the same text logged as a warning would not pass. A substring is
// enough, which lets a test name just the part of the message it cares about.
bool Logged(const LogCapture& capture, const std::string& part) {
  for (const LogEntry& e : capture.entries())
    if (e.type == LogType::Error && e.message.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(Resources, FindsEachFileKindByPathWithoutExtension) {
  ContentWorld w;
  // The end of the file name decides the kind: Rows.json loads as plain text although it holds
  // JSON, while .prefab.json builds a template and .asset.json an asset object.
  w.Write("Resources/zindle_version.txt", R"({"versionCode": 102003})");
  w.Write("Resources/Data/Rows.json", "[1,2]");
  w.Write("Resources/Popup/Plain.prefab.json", R"({"components": [{"type": "AssetTest.Label"}]})");
  w.Write("Resources/GlobalData/GlobalData.asset.json",
          R"({"type": "AssetTest.Settings", "fields": {"level": 7, "testMode": true}})");

  auto* text = Resources::Load<TextAsset>("zindle_version");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), R"({"versionCode": 102003})");
  EXPECT_EQ(text->name(), "zindle_version");
  ASSERT_NE(Resources::Load<TextAsset>("Data/Rows"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("Data/Rows")->text(), "[1,2]");

  auto* popup = Resources::Load<GameObject>("Popup/Plain");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->name(), "Plain");  // a template root is named after its file
  // Asking for a component type gives the component on the template's root. Pointer equality also
  // shows that both loads share one cached template.
  EXPECT_EQ(Resources::Load<assettest::Label>("Popup/Plain"), popup->GetComponent<assettest::Label>());

  auto* settings = Resources::Load<assettest::Settings>("GlobalData/GlobalData");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->level, 7);
  EXPECT_TRUE(settings->testMode);
  EXPECT_EQ(settings->resourcePath(), "GlobalData/GlobalData");
  // PathOf gives the path back in the form Load accepts, without folder prefix or extension, for
  // assets and templates alike.
  EXPECT_EQ(Resources::PathOf(settings), "GlobalData/GlobalData");
  EXPECT_EQ(Resources::PathOf(popup), "Popup/Plain");
}

TEST(Resources, TypedLoadTestsTheType) {
  ContentWorld w;
  // Two files share the load path "Both"; the requested type picks between them.
  w.Write("Resources/Both.prefab.json", "{}");
  w.Write("Resources/Both.txt", "text");
  w.Write("Resources/Settings.asset.json", R"({"type": "AssetTest.Settings"})");

  EXPECT_NE(dynamic_cast<GameObject*>(Resources::Load("Both")), nullptr);  // templates come first
  EXPECT_NE(Resources::Load<TextAsset>("Both"), nullptr);                  // the text file of the same path
  EXPECT_EQ(Resources::Load<assettest::Label>("Both"), nullptr);           // no such component on the root
  // The file exists and loads, so null here comes from the type test and not from a missing file.
  EXPECT_EQ(Resources::Load<GameObject>("Settings"), nullptr);
  EXPECT_EQ(Resources::Load<assettest::ContextBase>("Settings"), nullptr);
  EXPECT_NE(Resources::Load<ScriptableObject>("Settings"), nullptr);  // same-or-subclass
}

TEST(Resources, CachesPerWorldAndRetriesMisses) {
  ContentWorld w;
  EXPECT_EQ(Resources::Load("Late"), nullptr);
  w.Write("Resources/Late.txt", "now here");
  Object* late = Resources::Load("Late");  // a miss is not cached
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(Resources::Load("Late"), late);
  // The path is normalised before the cache lookup; otherwise the same file would give a second
  // object with its own state.
  EXPECT_EQ(Resources::Load("./Late"), late);  // one file, one object

  // Creating a second world makes it the current one. The first stays alive to the end of the
  // test, so `late` is still a live object and the pointers cannot match through reused memory.
  ContentWorld other("other");
  other.Write("Resources/Late.txt", "now here");
  EXPECT_NE(Resources::Load("Late"), late);  // `other` is current now
}

// What was loaded is served from memory, as from a built game, while a file
// not loaded yet is still looked for on disk.
TEST(Resources, LoadedFilesStayWithoutTheirFiles) {
  ContentWorld w;
  w.Write("Resources/Kept.txt", "kept");
  w.Write("Resources/Both.prefab.json", "{}");
  w.Write("Resources/Both.txt", "text");
  Object* kept = Resources::Load("Kept");
  Object* both = Resources::Load("Both");
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(both, nullptr);
  // Only files that were already loaded are removed; Both.txt stays on disk for the typed load
  // below.
  std::filesystem::remove(w.content() / "Resources/Kept.txt");
  std::filesystem::remove(w.content() / "Resources/Both.prefab.json");
  EXPECT_EQ(Resources::Load("Kept"), kept);
  EXPECT_EQ(Resources::Load("Both"), both);
  auto* text = Resources::Load<TextAsset>("Both");  // the next kind, never loaded, comes from disk
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "text");
}

TEST(Resources, RefusesPathsLeavingTheResourcesFolder) {
  ContentWorld w;
  w.Write("Secret.txt", "outside");
  w.Write("Resources/Inside.txt", "inside");
  // Both links lie inside the Resources folder but lead out of it: Link.txt to a file, Up to the
  // content root, so that "Up/Secret" ends at Secret.txt.
  std::filesystem::create_symlink(w.content() / "Secret.txt", w.content() / "Resources/Link.txt");
  std::filesystem::create_directory_symlink(w.content(), w.content() / "Resources/Up");
  // The extension is left off as for any load path, so the refusal is about the place and not
  // about a malformed name.
  const std::string absolute = (w.content() / "Secret").string();

  // The braced list needs one element type, hence c_str() beside the literals; `absolute` outlives
  // the loop, so the pointer stays valid. "Inside/../../Secret" begins inside the folder and
  // climbs out of it.
  for (std::string path : {"../Secret", "Inside/../../Secret", absolute.c_str(), "Link", "Up/Secret"}) {
    SCOPED_TRACE(path);
    // A new capture for each path keeps an earlier refusal from satisfying this check.
    LogCapture capture;
    EXPECT_EQ(Resources::Load(path), nullptr);
    EXPECT_TRUE(Logged(capture, "refused")) << (capture.entries().empty() ? "" : capture.entries()[0].message);
  }
  EXPECT_NE(Resources::Load("Inside"), nullptr);
}

TEST(Resources, SettingsAssetsReferenceOtherAssetsPolymorphically) {
  ContentWorld w;
  // A settings asset is read as a record: a member it has no field for is skipped.
  w.Write("Resources/Admin.asset.json",
          R"({"type": "AssetTest.ContextAdmin", "fields": {"label": "core", "retired": true}})");
  w.Write("Resources/Sound/Clips/Click.asset.json",
          R"({"type": "AudioClip", "fields": {"length": 0.25, "frequency": 22050}})");
  w.Write("Resources/Context.asset.json", R"({"type": "AssetTest.Settings", "fields": {
      "context": {"$asset": "Admin"}, "clip": {"$asset": "Sound/Clips/Click"}}})");

  // Loading this one asset pulls in both referenced ones; neither has been loaded by itself yet.
  auto* settings = Resources::Load<assettest::Settings>("Context");
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(settings->context.get(), nullptr);
  // The field is typed as the base, yet the object behind it is the ContextAdmin named in its
  // file, so the derived Describe answers.
  EXPECT_EQ(settings->context->Describe(), "admin:core");
  // A reference and a direct load lead to the same cached object, so a change made through one is
  // seen through the other.
  EXPECT_EQ(settings->context.get(), Resources::Load<assettest::ContextBase>("Admin"));
  ASSERT_NE(settings->clip.get(), nullptr);
  EXPECT_FLOAT_EQ(settings->clip->length(), 0.25f);
  EXPECT_EQ(settings->clip->frequency(), 22050);
  EXPECT_EQ(settings->clip->channels(), 2);  // default kept
}

TEST(Resources, SettingsStayMutableInMemoryAndReloadOnceDestroyed) {
  ContentWorld w;
  const std::string file = R"({"type": "AssetTest.Settings", "fields": {"level": 3}})";
  w.Write("Resources/GlobalData/GlobalData.asset.json", file);
  auto* settings = Resources::Load<assettest::Settings>("GlobalData/GlobalData");
  ASSERT_NE(settings, nullptr);
  // The Ref turns null once its object is destroyed, which a raw pointer could not show.
  Ref<assettest::Settings> held(settings);
  settings->level = 99;
  EXPECT_EQ(Resources::Load<assettest::Settings>("GlobalData/GlobalData")->level, 99);
  w->StepFrames(2);
  EXPECT_EQ(held->level, 99);

  Destroy(settings);
  // Destroy takes effect during the step; without it the asset would still be alive and cached,
  // and the load below would return level 99.
  w->Step();
  EXPECT_EQ(held.get(), nullptr);
  auto* again = Resources::Load<assettest::Settings>("GlobalData/GlobalData");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->level, 3);  // read from the file, which was never written
  // The bytes on disk are compared with the text first written, so a save of the changed level
  // would be caught.
  std::ifstream in(w.content() / "Resources/GlobalData/GlobalData.asset.json");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), file);
}

TEST(Resources, BrokenFilesAreErrorsNamingFileAndPath) {
  // Each message is a part of the expected log text. The table goes from unreadable JSON through a
  // wrong type and a wrong field value to references that cannot be resolved; in the last row the
  // asset names itself while it is still loading.
  struct Case {
    const char* file;
    const char* text;
    const char* message;
  } cases[] = {
      {"Bad.asset.json", "{not json", "Bad.asset.json: "},
      {"Bad.asset.json", R"({"fields": {}})", "Bad.asset.json: expected {\"type\""},
      {"Bad.asset.json", R"({"type": "NoSuchType"})", "unknown asset type \"NoSuchType\""},
      {"Bad.asset.json", R"({"type": "AssetTest.Label"})", "is not an asset type"},
      {"Bad.asset.json", R"({"type": "AssetTest.Settings", "fields": {"level": "high"}})",
       "Bad.asset.json: Settings.level: expected Int32, got string"},
      {"Bad.asset.json", R"({"type": "AssetTest.Settings", "fields": {"context": {"$asset": "Nowhere"}}})",
       "Bad.asset.json: Settings.context: no resource \"Nowhere\""},
      {"Bad.asset.json", R"({"type": "AssetTest.Settings", "fields": {"context": {"$ref": "Body"}}})",
       "Settings.context: a reference by path is only read inside a scene or template"},
      {"Bad.asset.json", R"({"type": "AssetTest.Settings", "fields": {"context": {"$asset": "Bad"}}})",
       "circular reference"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new world per case gives an empty cache, so the same file name can be used again with
    // other content.
    ContentWorld w;
    w.Write(std::string("Resources/") + c.file, c.text);
    LogCapture capture;
    EXPECT_EQ(Resources::Load("Bad"), nullptr);
    // One broken file gives one entry, even where the cause is a nested reference. The assert also
    // guards the index below.
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_NE(capture.entries()[0].message.find(c.message), std::string::npos) << capture.entries()[0].message;
  }
}

TEST(Resources, DescriptorAssetsCarryWhatCodeReads) {
  ContentWorld w;
  w.Write("Resources/UI/Atlas.asset.json", R"({"type": "SpriteAtlas", "fields": {"sprites": [
      {"name": "icon_gold", "rect": {"x": 0, "y": 0, "width": 64, "height": 32}},
      {"name": "icon_gem", "rect": {"x": 64, "y": 0, "width": 16, "height": 16}, "pivot": {"x": 0, "y": 1}}]}})");
  w.Write("Resources/Anim/Jump.asset.json", R"({"type": "AnimationClip", "fields": {"length": 1.5,
      "isLooping": true, "events": [{"time": 0.5, "functionName": "OnLand", "intParameter": 2}]}})");

  auto* atlas = Resources::Load<SpriteAtlas>("UI/Atlas");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->spriteCount(), 2);
  Sprite* gem = atlas->GetSprite("icon_gem");
  ASSERT_NE(gem, nullptr);
  // The atlas hands out a named copy rather than its own sprite, but makes it once: asking again
  // gives the same pointer.
  EXPECT_EQ(gem->name(), "icon_gem(Clone)");
  EXPECT_FLOAT_EQ(gem->size().x, 16.0f);
  EXPECT_FLOAT_EQ(gem->pivot().y, 1.0f);
  EXPECT_EQ(atlas->GetSprite("icon_gem"), gem);
  EXPECT_EQ(atlas->GetSprite("missing"), nullptr);

  auto* jump = Resources::Load<AnimationClip>("Anim/Jump");
  ASSERT_NE(jump, nullptr);
  EXPECT_FLOAT_EQ(jump->length(), 1.5f);
  EXPECT_TRUE(jump->isLooping());
  // Stops the test before the indexing below if the events were not read.
  ASSERT_EQ(jump->events().size(), 1u);
  EXPECT_EQ(jump->events()[0].functionName, "OnLand");
  EXPECT_EQ(jump->events()[0].intParameter, 2);
}

TEST(Resources, UnloadUnusedAssetsFreesWhatNothingHolds) {
  ContentWorld w;
  w.Write("Resources/Held.txt", "held");
  w.Write("Resources/Loose.txt", "loose");
  w.Write("Resources/Clip.asset.json", R"({"type": "AudioClip", "fields": {"length": 2}})");
  w.Write("Resources/Settings.asset.json", R"({"type": "AssetTest.Settings", "fields": {"clip": {"$asset": "Clip"}}})");
  w.Write("Resources/Pop.prefab.json", R"({"components": [{"type": "AssetTest.AlertView",
      "fields": {"body": {"$ref": "Body"}}}], "children": [{"name": "Body"}]})");
  // Ids are compared instead of pointers because a freed object's address may be used again by the
  // next one. The helper loads the path as a side effect and dereferences the result, so the file
  // has to exist.
  auto id = [](const char* path) { return Resources::Load(path)->GetInstanceID(); };

  Ref<Object> held(Resources::Load("Held"));
  Ref<Object> settings(Resources::Load("Settings"));  // holds the clip
  // Plain ids keep nothing alive: Loose and Pop have no holder from here on, while Clip is still
  // reached through the settings asset.
  const int looseId = id("Loose"), clipId = id("Clip"), popId = id("Pop");
  Ref<GameObject> clone(Instantiate(Resources::Load<GameObject>("Pop")));  // holds nothing of its template
  ASSERT_TRUE(held && settings && clone);

  auto op = Resources::UnloadUnusedAssets();
  ASSERT_NE(op, nullptr);
  // The call only starts the operation; the freeing happens while the world steps.
  EXPECT_FALSE(op->isDone());
  // The limit of three steps turns an operation that never ends into a failed check instead of a
  // hang.
  for (int i = 0; i < 3 && !op->isDone(); ++i) w->Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(held && settings && clone);
  EXPECT_EQ(id("Clip"), clipId);    // still referenced by the settings asset
  EXPECT_NE(id("Loose"), looseId);  // freed, so loaded afresh
  EXPECT_NE(id("Pop"), popId);
  // The clone's body refers to its own child and not to the template's, so it outlives the freed
  // template.
  EXPECT_NE(clone->GetComponent<assettest::AlertView>()->body.get(), nullptr);

  // Freeing the settings asset releases the clip within the same operation.
  const int settingsId = id("Settings");
  // Drops the last holder of the settings asset, and with it the last path to the clip.
  settings.Reset();
  op = Resources::UnloadUnusedAssets();
  for (int i = 0; i < 3 && !op->isDone(); ++i) w->Step();
  EXPECT_TRUE(op->isDone());
  // This load brings back Settings together with a new clip, so the next line compares that new
  // clip's id with the old one.
  EXPECT_NE(id("Settings"), settingsId);
  EXPECT_NE(id("Clip"), clipId);
}
