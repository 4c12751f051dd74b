// The game's sound manager on the audio system's record: music that does not
// restart, effects switched off, fades, the device-change restart, one-shot
// counting, and a framework button heard through the manager.
#include "gamedata/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "framework/sound/SoundHook.h"
#include "framework/sound/SoundPlayer.h"
#include "framework/widgets/ButtonSound.h"
#include "gamedata/Data.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/tasks/Timing.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITest.h"
#include "tables/TableSound.h"
#include "tables/TableView.h"

// An integer in the loop flag's place does not compile; the flag does.
template <class Loop>
concept PlaySfxTakes = requires(Zindle::SoundPlayer& player, Loop loop) {
  // The expression is checked, not run: the concept holds when a call with a value of type Loop as
  // second argument finds a usable overload. No player needs to exist for it.
  player.PlaySfx("key", loop, 0.0f);
};
static_assert(PlaySfxTakes<bool>);
// An int converts to bool implicitly, so a plain bool parameter would take it. This assertion
// breaks the build if PlaySfx is changed to such a signature, where a number meant for another
// argument could pass as the loop flag.
static_assert(!PlaySfxTakes<int>);
static_assert(!PlaySfxTakes<long>);

namespace {

using platform::AudioSystem;

constexpr const char* kLobbyMusic = "SND_BGM_LobbyScene_1";  // Lobby_SunnyPlaza, 0.55
constexpr const char* kRaceMusic = "SND_BGM_PvPScene_1";     // Race_CandyCircuit, 0.55
constexpr const char* kClick = "SND_SFX_UI_1";               // Button_Click, 0.15 s, one-shot
constexpr const char* kLoopKey = "SND_TEST_Loop";            // added here: a PlaySFX row

class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    // The sheet has no PlaySFX row; this world's own copy of the table gets one.
    Zindle::Table::TableSoundData row;
    // The cells are text in the column order of the table. The third one makes this a PlaySFX row,
    // and the last is the row's volume as a string, as the sheet would hold it.
    row.SetData({std::string(kLoopKey), std::string("2"), std::string("PlaySFX"),
                 std::string("Sound/SFX/Action/Wheel_Roll"), std::string("0.5")});
    // The fixture's world is a member, so it exists before this body runs and the row lands in its
    // table. The row must be there before a test plays kLoopKey, since a key without a row plays
    // nothing.
    Zindle::Table::TableView::Current().Own<Zindle::Table::TableSound>()->tableDatas()[kLoopKey] = row;
    sound = SoundManager::Instance();
    sound->Initialize();
    // Drops what the set-up may have started, so the counts in the tests begin at zero.
    AudioSystem::Current().ClearStarted();
  }

  // How many times a clip started, and whether a voice of it sounds now.
  static int Starts(const std::string& clip) {
    // The record keeps voices that have already ended, so this counts starts since the last
    // ClearStarted. Sounding() below asks about the present moment instead.
    const auto& started = AudioSystem::Current().started();
    return static_cast<int>(
        std::count_if(started.begin(), started.end(), [&](const auto& s) { return s.clip == clip; }));
  }
  static bool Sounding(const std::string& clip) {
    // The list is held in a local so that begin and end come from the same container.
    auto now = AudioSystem::Current().Sounding();
    return std::any_of(now.begin(), now.end(), [&](const auto& s) { return s.clip == clip; });
  }
  void Seconds(double s) { w->StepSeconds(s); }

  test::TestWorld w;
  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, MakingTheManagerMakesTheDataRootAndThreeSources) {
  EXPECT_TRUE(Data::IsValid());
  EXPECT_NE(sound->audioSourceBGM.get(), nullptr);
  EXPECT_NE(sound->audioSourceSFX.get(), nullptr);
  EXPECT_NE(sound->audioSourceOneShot.get(), nullptr);
  EXPECT_TRUE(AudioSystem::Current().HasActiveListener());
  EXPECT_FALSE(sound->IsBGMMute());
  EXPECT_FALSE(sound->IsSoundEffectMute());
}

// Playing a key that is already the current music is ignored. After 1 s, a second OnPlay and 1 s
// more, the clip stands near 2 s; a restart would leave it near 1 s, which is why the bound is
// 1.5.
TEST_F(SoundManagerTest, TheCurrentMusicDoesNotRestartEvenWhenStopped) {
  sound->OnPlay(kLobbyMusic);
  Seconds(1);
  sound->OnPlay(kLobbyMusic);
  Seconds(1);
  EXPECT_EQ(Starts("Lobby_SunnyPlaza"), 1);
  EXPECT_GT(sound->audioSourceBGM->time(), 1.5f);
  EXPECT_EQ(sound->GetBGMName(), "Lobby_SunnyPlaza");
  EXPECT_TRUE(sound->audioSourceBGM->loop());
  EXPECT_FLOAT_EQ(sound->audioSourceBGM->volume(), 0.55f);

  sound->OnStopBGM();
  // Stopping does not clear the current key, so the same key is still taken as "already playing"
  // and stays silent. A different key gets music going again.
  sound->OnPlay(kLobbyMusic);
  Seconds(0.1);
  EXPECT_FALSE(Sounding("Lobby_SunnyPlaza"));

  sound->OnPlay(kRaceMusic);
  Seconds(0.1);
  EXPECT_TRUE(Sounding("Race_CandyCircuit"));
  EXPECT_EQ(sound->GetBGMName(), "Race_CandyCircuit");
}

TEST_F(SoundManagerTest, WithEffectsOffEffectsPlayNothingAndStartNoCounterButMusicStillChanges) {
  Data::User::Option()->isSFX = false;
  // The option was changed after the fixture's Initialize, so the manager is initialized again to
  // take it up.
  sound->Initialize();
  EXPECT_TRUE(sound->IsSoundEffectMute());
  // Baseline of the tasks in the Update segment. A one-shot that gets through would raise
  // playOneShotCount and add a task to count it down, so both are compared after the three calls.
  const int tasks = static_cast<int>(platform::Timing::Current().FindBySegment(platform::Segment::Update).size());
  sound->OnPlay(kClick);
  sound->OnPlay(kClick, 0.5f);
  sound->OnPlay(kLoopKey);
  EXPECT_EQ(sound->playOneShotCount, 0);
  EXPECT_EQ(static_cast<int>(platform::Timing::Current().FindBySegment(platform::Segment::Update).size()), tasks);
  // One second is longer than the 0.5 s delay of the second click, so a delayed start that slipped
  // past the switch would show in the counts.
  Seconds(1);
  EXPECT_EQ(Starts("Button_Click"), 0);
  EXPECT_EQ(Starts("Wheel_Roll"), 0);

  Data::User::Option()->isBGM = false;
  sound->Initialize();
  sound->OnPlay(kLobbyMusic);
  EXPECT_EQ(sound->GetBGMName(), "Lobby_SunnyPlaza") << "muted music still takes its clip";
  EXPECT_TRUE(sound->IsBGMMute());
}

TEST_F(SoundManagerTest, OneShotsOverlapAndAreCountedForTheirClipLength) {
  sound->OnPlay(kClick);
  sound->OnPlay(kClick);
  // The count rises inside OnPlay, before a frame has passed. It falls by the clip's length: at
  // 0.05 s both 0.15 s clicks still sound, at 0.25 s both are over and the count is back at zero.
  EXPECT_EQ(sound->playOneShotCount, 2);
  Seconds(0.05);
  EXPECT_EQ(sound->audioSourceOneShot->oneShotCount(), 2);
  Seconds(0.2);
  EXPECT_EQ(sound->playOneShotCount, 0);

  sound->OnPlay(kClick, 0.5f);
  // At 0.4 s the 0.5 s delay still runs, so the record holds just the first two clicks. The next
  // 0.2 s carries the clock to 0.6 s and the third one starts.
  Seconds(0.4);
  EXPECT_EQ(Starts("Button_Click"), 2);
  Seconds(0.2);
  EXPECT_EQ(Starts("Button_Click"), 3) << "after its delay";
}

TEST_F(SoundManagerTest, AnEffectRowLoopsByKeyAndANewOneStopsTheLast) {
  sound->OnPlay(kLoopKey);
  Seconds(0.1);
  EXPECT_TRUE(sound->audioSourceSFX->loop());
  EXPECT_TRUE(Sounding("Wheel_Roll"));
  // The arguments are key, delay and loop. Without the third the key's row looped above; an
  // explicit false overrides that. The second start is recorded at once, with no frame in between,
  // on the same source.
  sound->OnPlay(kLoopKey, 0.0f, false);
  EXPECT_FALSE(sound->audioSourceSFX->loop());
  EXPECT_EQ(Starts("Wheel_Roll"), 2);
  sound->OnStopSFX(1.0f);
  Seconds(0.1);
  EXPECT_FALSE(Sounding("Wheel_Roll"));
}

TEST_F(SoundManagerTest, AfterAFadeOutTheMusicStaysSilentUntilANewMusicKey) {
  sound->OnPlay(kLobbyMusic);
  sound->OnBGMFadeOut(1);
  // The fade lasts 1 s, so at 1.5 s it is over. The source then still plays at volume 0, which
  // keeps the lobby key current and makes the next OnPlay of it do nothing, not even restore the
  // volume.
  Seconds(1.5);
  EXPECT_FLOAT_EQ(sound->audioSourceBGM->volume(), 0.0f);
  EXPECT_TRUE(sound->audioSourceBGM->isPlaying());
  sound->OnPlay(kLobbyMusic);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(sound->audioSourceBGM->volume(), 0.0f);

  // A new key sets the row's volume in the call itself, so the check needs no frame.
  sound->OnPlay(kRaceMusic);
  EXPECT_FLOAT_EQ(sound->audioSourceBGM->volume(), 0.55f);

  // New music during a fade keeps its volume: the fade ends with the old music.
  sound->OnBGMFadeOut(2);
  // Half a second into the 2 s fade the music changes, then 2 s pass, well beyond the fade's end.
  // A fade that was still running would have brought the new music down to 0.
  Seconds(0.5);
  sound->OnPlay(kLobbyMusic);
  Seconds(2);
  EXPECT_FLOAT_EQ(sound->audioSourceBGM->volume(), 0.55f);
}

TEST_F(SoundManagerTest, ADeviceChangeRestartsTheMusicFromItsStart) {
  sound->OnPlay(kLobbyMusic);
  Seconds(5);
  // The handler runs within this call: the reset is counted and the music plays again before the
  // next frame. Half a second later the clip time is below 1 s, where uninterrupted music would be
  // at 5.5 s.
  platform::AudioSettings::RaiseConfigurationChanged(true);
  EXPECT_EQ(platform::AudioSettings::resetCount(), 1);
  EXPECT_TRUE(sound->audioSourceBGM->isPlaying());
  Seconds(0.5);
  EXPECT_LT(sound->audioSourceBGM->time(), 1.0f);

  // With music switched off the reset leaves it stopped.
  Data::User::Option()->isBGM = false;
  // No Initialize comes between the option and this call, so the handler must read the option
  // itself when the device changes.
  platform::AudioSettings::RaiseConfigurationChanged(true);
  EXPECT_FALSE(sound->audioSourceBGM->isPlaying());
}

TEST_F(SoundManagerTest, MutesToggleAndReturnToTheOptions) {
  // The music goes from unmuted to muted. The one-shot source gets the opposite of the music's
  // former state, false turned into true, so here both end up muted.
  EXPECT_TRUE(sound->OnToggleSound());
  EXPECT_TRUE(sound->IsBGMMute());
  EXPECT_TRUE(sound->IsSoundEffectMute()) << "one-shots take the music's old mute, inverted";
  EXPECT_FALSE(sound->audioSourceSFX->mute()) << "the SFX source is not toggled";
  sound->SetSoundMute(true);
  EXPECT_TRUE(sound->audioSourceSFX->mute());
  // Paused by hand so that UpdateSoundMute has a pause to lift. The options were left on in this
  // test, so the update also clears the mutes set above.
  platform::AudioSystem::Current().SetListenerPaused(true);
  sound->UpdateSoundMute();
  EXPECT_FALSE(sound->IsBGMMute());
  EXPECT_FALSE(sound->IsSoundEffectMute());
  EXPECT_FALSE(platform::AudioSystem::Current().listenerPaused());
  EXPECT_FALSE(sound->IsMute());
}

// The first four calls cover an empty key, an unknown key, a condition that returns false and an
// empty list. None may leave a trace in the record.
TEST_F(SoundManagerTest, KeysWithoutARowAndFalseConditionsPlayNothing) {
  sound->OnPlay("");
  sound->OnPlay("SND_NOT_A_KEY");
  sound->OnPlay(kClick, [] { return false; });
  sound->OnPlay(std::vector<std::string>{});
  Seconds(0.1);
  EXPECT_TRUE(AudioSystem::Current().started().empty());
  // An empty function means "no condition", so the sound plays. Calling it unchecked would throw
  // std::bad_function_call. The one-element list on the next line gives the second of the two
  // starts.
  sound->OnPlay(kClick, std::function<bool()>{});
  sound->OnPlay(std::vector<std::string>{kClick});
  Seconds(0.1);
  EXPECT_EQ(Starts("Button_Click"), 2);
}

TEST_F(SoundManagerTest, TheRandomRotationDoesNotRestartAKeyDrawnTwice) {
  // With a single key in the list the draw can have but one result, which makes the random
  // rotation predictable here.
  sound->OnBGMRandomPlay({kRaceMusic});
  Seconds(0.5);
  EXPECT_TRUE(Sounding("Race_CandyCircuit"));
  // The rotation moves on when a clip ends, so the source must not loop.
  EXPECT_FALSE(sound->audioSourceBGM->loop());
  Seconds(98);  // past the clip's 98 s: drawn again, not restarted
  EXPECT_FALSE(Sounding("Race_CandyCircuit"));
  EXPECT_EQ(Starts("Race_CandyCircuit"), 1);
}

TEST_F(SoundManagerTest, FrameworkSoundsAndButtonsPlayThroughTheManager) {
  LocalizeManager::Instance()->Initialize();  // gives the framework context the game's user context
  Zindle::SoundHook::OnPlay(kClick);
  Seconds(0.05);
  EXPECT_EQ(Starts("Button_Click"), 1);

  w->application().screen.width = 1000;
  w->application().screen.height = 1000;
  platform::GameObject* canvas = platform::GameObject::CreateWith<platform::RectTransform>("Canvas");
  canvas->AddComponent<platform::Canvas>();
  platform::GameObject* go = platform::GameObject::CreateWith<platform::RectTransform>("Button");
  auto* rect = static_cast<platform::RectTransform*>(go->transform());
  // The tree is built by hand because no scene is loaded here. UITest::Click finds the button by
  // the object names, so "/Canvas/Button" below must match the names given at creation.
  rect->SetParent(canvas->transform(), false);
  rect->SetSizeDelta({200, 100});
  go->AddComponent<platform::Image>();
  auto* button = go->AddComponent<platform::Button>();
  auto* buttonSound = go->AddComponent<Zindle::ButtonSound>();
  buttonSound->button = button;  // no key of its own: the default button sound
  ASSERT_TRUE(platform::UITest::Click("/Canvas/Button"));
  Seconds(0.05);
  // One start came through the hook and one from the button, both through the same manager.
  EXPECT_EQ(Starts("Button_Click"), 2);
}

}  // namespace
