// The framework demos in their scenes, pressed like a person would: the local
// save keeps a changed level over a restart, the sound demo's mutes toggle and
// show it, the sequence demo's buttons run their spawn timer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "SampleWorld.h"
#include "framework/save/LocalSave.h"
#include "framework/sequences/Sequencer.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITest.h"
#include "samples/data/ExampleUserDataManager.h"
#include "samples/demos/ExampleSoundManager.h"
#include "samples/demos/LocalSaveDemo.h"
#include "samples/demos/SequenceObjectDemo.h"
#include "samples/demos/SoundDemo.h"

namespace Zindle::Demo {
namespace {

using sampletest::Click;
using sampletest::SampleWorld;
using sampletest::TextAt;

// A world on a data folder that outlives it, so that a second world restarts the demo.
class LocalSaveDemos : public ::testing::Test {
 protected:
  static constexpr const char* kLevel = "/SaveDemos/LocalSaveDemo/Level";
  // The label is called Level and prints the Lv: prefix, but the number it shows is the sample
  // user's gold.
  static constexpr const char* kGold = "/SaveDemos/UserDataDemo/Level";

  // Each call makes a new world on the same data folder, which is what a restart looks like to the
  // demo. The caller owns the world; the fixture holds the scope that makes it current.
  std::unique_ptr<platform::World> Start() {
    auto world = std::make_unique<platform::World>(test::OptionsFor(data_.path(), "demo"));
    // Ends the old scope first. The assignment below builds its new scope before it lets go of the
    // old one, so without this line the two would overlap and the older would end last.
    scope_.reset();
    scope_ = std::make_unique<platform::World::Scope>(*world);
    // An ASSERT cannot be used here, since it returns without a value and this method returns the
    // world.
    EXPECT_TRUE(platform::SceneManager::LoadScene("SampleLocalSaveDemo"));
    // One frame runs before a test reads its first label.
    world->Step();
    return world;
  }
  void TearDown() override { scope_.reset(); }

  // A member of the fixture, so the folder outlives each world made in a test, while the next test
  // gets a new folder.
  test::TempDir data_;
  std::unique_ptr<platform::World::Scope> scope_;
};

TEST_F(LocalSaveDemos, TheLevelStartsAtTenAndAChangeSavedShowsElevenAfterARestart) {
  auto first = Start();
  EXPECT_EQ(TextAt(kLevel), "Lv:10");
  Click("/SaveDemos/LocalSaveDemo/ChangeButton");
  EXPECT_EQ(TextAt(kLevel), "Lv:11");
  Click("/SaveDemos/LocalSaveDemo/SaveButton");
  // The scope refers to the first world, so it ends before that world does. The folder stays, with
  // the saved file in it.
  scope_.reset();
  first.reset();

  auto second = Start();
  EXPECT_EQ(TextAt(kLevel), "Lv:11");
  auto* demo = platform::FindObjectOfType<LocalSaveDemo>();
  ASSERT_NE(demo, nullptr);
  // Text outside ASCII has to come through the file unchanged.
  EXPECT_EQ(demo->data.str, "가나다라마바사");
  EXPECT_EQ(demo->data.attendances.key, "A");
  // Takes the level to 12 in memory only; the load then brings back the 11 from the file.
  Click("/SaveDemos/LocalSaveDemo/ChangeButton");
  Click("/SaveDemos/LocalSaveDemo/LoadButton");  // back to what the file holds
  EXPECT_EQ(TextAt(kLevel), "Lv:11");
}

TEST_F(LocalSaveDemos, AFileOfAnotherVersionIsDeletedAndALoadWithoutAFileKeepsTheShownData) {
  {
    // The writer world lives in its own block, so it and its scope are gone before Start opens the
    // demo's world on the same folder.
    platform::World writer(test::OptionsFor(data_.path(), "writer"));
    platform::World::Scope scope(writer);
    LocalSave old;
    old.Open(LocalSaveDemo::FILE_NAME, "00", false);
    ASSERT_TRUE(old.SaveFile(R"({"lv": 99})"));
  }
  auto world = Start();
  // Had the file been accepted, the label would read 99. The demo falls back to its own 10 and the
  // file is gone.
  EXPECT_EQ(TextAt(kLevel), "Lv:10");
  EXPECT_FALSE(std::filesystem::exists(data_.path() / LocalSaveDemo::FILE_NAME));

  Click("/SaveDemos/LocalSaveDemo/ChangeButton");
  platform::LogCapture log;
  Click("/SaveDemos/LocalSaveDemo/LoadButton");
  // With no file to load, the unsaved step from 10 to 11 must stay on show, and the failed load
  // gives one warning.
  EXPECT_EQ(TextAt(kLevel), "Lv:11");
  EXPECT_EQ(log.Count(platform::LogType::Warning, "TestData not loaded"), 1);
}

TEST_F(LocalSaveDemos, TheUserDataDemoShowsTheSampleGoldAndSavesItInTheSampleFile) {
  auto first = Start();
  EXPECT_EQ(TextAt(kGold), "Lv:100");
  Click("/SaveDemos/UserDataDemo/ChangeButton");
  // Each press adds one to the gold, so the default 100 becomes 102.
  Click("/SaveDemos/UserDataDemo/ChangeButton");
  EXPECT_EQ(TextAt(kGold), "Lv:102");
  {
    platform::LogCapture log;
    Click("/SaveDemos/UserDataDemo/LoadButton");  // no file yet: the records stay
    EXPECT_EQ(TextAt(kGold), "Lv:102");
  }
  Click("/SaveDemos/UserDataDemo/SaveButton");
  EXPECT_TRUE(std::filesystem::exists(data_.path() / UserData::ExampleUserDatas::FILE_NAME));
  // Makes 103 in memory without saving; the load must return to the 102 in the file.
  Click("/SaveDemos/UserDataDemo/ChangeButton");
  Click("/SaveDemos/UserDataDemo/LoadButton");
  EXPECT_EQ(TextAt(kGold), "Lv:102");
}

class SoundDemoScene : public ::testing::Test {
 protected:
  // A fatal failure in here keeps the test body from running, so the tests can use the sound
  // manager, its player and the demo without checking them again.
  void SetUp() override {
    ASSERT_TRUE(platform::SceneManager::LoadScene("SampleSoundDemo"));
    w->Step();
    sound = ExampleSoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->soundPlayer.get(), nullptr);
    demo = platform::FindObjectOfType<SoundDemo>();
    ASSERT_NE(demo, nullptr);
  }
  SampleWorld w;
  ExampleSoundManager* sound = nullptr;
  SoundDemo* demo = nullptr;
};

TEST_F(SoundDemoScene, MutingTwiceRestoresTheFlagAndTheImagesColour) {
  // The tint of a muted button's image. The flag and the colour are checked together after each
  // press, because either could change without the other.
  const platform::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
  EXPECT_FALSE(sound->soundPlayer->muteBgm());
  EXPECT_EQ(demo->imgMuteBgm->color(), platform::Color::white());
  Click("/SoundDemo/MuteBgmButton");
  EXPECT_TRUE(sound->soundPlayer->muteBgm());
  // The mute is written to the preferences by the press itself, with no separate save.
  EXPECT_EQ(platform::PlayerPrefs::GetInt("Sound_BgmMute"), 1);
  EXPECT_EQ(demo->imgMuteBgm->color(), grey);
  // Muting the music must leave the image for the effects alone.
  EXPECT_EQ(demo->imgMuteSfx->color(), platform::Color::white());
  Click("/SoundDemo/MuteBgmButton");
  EXPECT_FALSE(sound->soundPlayer->muteBgm());
  EXPECT_EQ(demo->imgMuteBgm->color(), platform::Color::white());

  Click("/SoundDemo/MuteSfxButton");
  EXPECT_TRUE(sound->soundPlayer->muteSfx());
  EXPECT_EQ(demo->imgMuteSfx->color(), grey);
}

TEST_F(SoundDemoScene, TheButtonsPlayTheSampleSoundsAndSwitchTheSnapshots) {
  Click("/SoundDemo/PlayBgmButton");
  EXPECT_EQ(sound->soundPlayer->playingBgmId(), SoundDemo::BGM_ID);
  ASSERT_NE(sound->soundPlayer->bgmSource()->clip(), nullptr);
  EXPECT_EQ(sound->soundPlayer->bgmSource()->clip()->name(), "Sample_Bgm");
  EXPECT_TRUE(sound->soundPlayer->IsPlayingBgm());
  Click("/SoundDemo/StopBgmButton");
  EXPECT_FALSE(sound->soundPlayer->IsPlayingBgm());

  Click("/SoundDemo/PlaySfxDelayButton");
  // The count is read straight after the press, so an effect that was asked for with a delay
  // already counts as playing.
  EXPECT_EQ(sound->soundPlayer->PlayingCount(SoundDemo::SFX_ID), 1);

  // The volumes are stored as the sliders move, and the snapshots reach the master mixer.
  platform::FindObjectOfType<SoundDemo>()->sliderMaster->SetValue(1.0f);
  EXPECT_EQ(sound->soundPlayer->volumeMaster(), 1.0f);
  // volumeMaster is the slider's own value and GetVolumeMaster the mixer's level in decibels: a
  // full slider of 1.0 gives 0.0.
  EXPECT_EQ(sound->soundPlayer->GetVolumeMaster(), 0.0f);
  // A volume set by the player pins the mixer's parameter; unpinned, it follows the snapshot.
  platform::AudioMixer* master = sound->soundPlayer->GetMixer("Master")->mixer.get();
  ASSERT_NE(master, nullptr);
  // The slider move above pinned this parameter at 0.0. Without the clear, the paused snapshot
  // could not bring it down to -80.0.
  master->ClearFloat("MasterVol");
  const auto masterVolume = [master] {
    // Starts at 1.0, which neither check expects, so a read that leaves the variable untouched
    // cannot pass for a level of 0.0.
    float db = 1.0f;
    EXPECT_TRUE(master->GetFloat("MasterVol", db));
    return db;
  };
  Click("/SoundDemo/PausedButton");
  // The snapshot needs a frame to reach the mixer before the level is read.
  w->Step();
  EXPECT_EQ(masterVolume(), -80.0f);
  Click("/SoundDemo/UnpausedButton");
  w->Step();
  EXPECT_EQ(masterVolume(), 0.0f);
}

TEST_F(SoundDemoScene, TheSlidersShowTheStoredVolumesAtStart) {
  // The sample's three mixers are the ones the player drives.
  EXPECT_EQ(sound->soundPlayer->mixerPath, "Sample/Sound/Mixers/");
  EXPECT_EQ(sound->soundPlayer->GetVolumeBgm(), -80.0f);
  EXPECT_EQ(sound->soundPlayer->GetVolumeSfx(), -80.0f);
  // SetValue tells the listeners, so the player stores the new volume as it would for a dragged
  // slider.
  demo->sliderVolumeBgm->SetValue(0.25f);
  demo->sliderVolumeSfx->SetValue(0.75f);
  EXPECT_EQ(sound->soundPlayer->volumeBgm(), 0.25f);
  // Moves the slider without telling the player, so it shows 1.0 while 0.25 is stored. Only
  // Refresh, which reads the stored volume, can bring them together again.
  demo->sliderVolumeBgm->SetValueWithoutNotify(1.0f);
  demo->Refresh();
  EXPECT_EQ(demo->sliderVolumeBgm->value(), 0.25f);
  EXPECT_EQ(demo->sliderVolumeSfx->value(), 0.75f);
  EXPECT_EQ(demo->sliderMaster->value(), 0.0f);
  // An unknown id gives an empty result, so callers have to test it before they read the data.
  EXPECT_EQ(ExampleSoundDataBinder().GetData("Sound_404"), std::nullopt);
  const auto click = ExampleSoundDataBinder().GetData(SoundDemo::SFX_ID);
  ASSERT_TRUE(click);
  EXPECT_EQ(click->resourceName, "Sample_Click");
  EXPECT_EQ(click->overlapMax, 3);
}

class SequenceDemoScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::SceneManager::LoadScene("SampleSequenceDemo"));
    w->Step();
    demo = platform::FindObjectOfType<SequenceObjectDemo>();
    ASSERT_NE(demo, nullptr);
  }
  SampleWorld w;
  SequenceObjectDemo* demo = nullptr;
};

TEST_F(SequenceDemoScene, AButtonRunsItsSpawnTimerTenTimesAndAnotherRestartsIt) {
  EXPECT_EQ(demo->buttons.size(), 12u);
  Click("/SequenceObjectDemo/btnCurve");
  // Four to six spawns in 0.55 seconds means roughly one every tenth of a second. The range leaves
  // room for how the time falls into frames.
  w->StepSeconds(0.55);
  EXPECT_GE(demo->spawnsWaited, 4);
  EXPECT_LE(demo->spawnsWaited, 6);
  Click("/SequenceObjectDemo/btnStraight");  // the running timer stops, a new one starts
  // The count goes back to 0 with the new press, so spawns of the stopped timer are not added to
  // the new run.
  EXPECT_EQ(demo->spawnsWaited, 0);
  // Two seconds is well over what ten spawns need at that pace, so the count must have stopped at
  // its limit and the routine ended.
  w->StepSeconds(2.0);
  EXPECT_EQ(demo->spawnsWaited, SequenceObjectDemo::kSpawnCount);
  EXPECT_FALSE(platform::IsRoutineRunning(demo->spawnRoutine));

  Click("/SequenceObjectDemo/btnBurstJump");  // no delay: one spawn a frame
  // Ten spawns at one a frame take ten frames; the two extra show that it does not run past the
  // limit.
  w->StepFrames(12);
  EXPECT_EQ(demo->spawnsWaited, SequenceObjectDemo::kSpawnCount);
  EXPECT_TRUE(demo->objects.empty());  // nothing flies in this demo

  // Switching the object off must empty the button list and take the listeners away. The button
  // itself is still there, as the last check reads it.
  demo->gameObject()->SetActive(false);
  EXPECT_TRUE(demo->buttons.empty());
  EXPECT_EQ(demo->btnCurve->onClick().listenerCount(), 0);
}

TEST_F(SequenceDemoScene, EveryFlyingTemplateIsASequencedObject) {
  for (SequenceObject* prefab :
       {demo->straight.get(), demo->straightScale.get(), demo->spreadStraight.get(), demo->curve.get(),
        demo->curveRand.get(), demo->spreadCurve.get(), demo->jumpStraight.get(), demo->jumpCurve.get(),
        demo->jumpDelayCurve.get(), demo->sequenceCustom.get(), demo->burstSpread.get(), demo->burstJump.get()}) {
    // Checked before the trace, which already reads the template's name.
    ASSERT_NE(prefab, nullptr);
    SCOPED_TRACE(prefab->gameObject()->name());
    EXPECT_NE(prefab->GetComponent<Sequencer>(), nullptr);
    EXPECT_FALSE(prefab->GetComponents<Sequence>().empty());
  }
  // An arriving object punches the target and goes.
  platform::GameObject* flying = platform::GameObject::Create("Flying");
  // A reference that turns false once the object is destroyed, so the test can ask about it after
  // the raw pointer has gone stale.
  platform::Ref<platform::GameObject> kept(flying);
  // Entered by hand, since the demo launches nothing itself and the arrival has to find the object
  // in the list to remove it.
  demo->objects.emplace_back(flying);
  demo->OnArrivedAsset(flying);
  // The list is emptied within the call, while the object's end is looked for only after a frame
  // has run.
  EXPECT_TRUE(demo->objects.empty());
  EXPECT_TRUE(platform::Tweens::IsTweening(demo->targetImage->transform()));
  w->Step();
  EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace Zindle::Demo
