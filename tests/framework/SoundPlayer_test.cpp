/*
 * These tests drive a sound player through a binder that maps keys to clip entries, inside a test
 * world whose time is stepped by hand. Effects run either as untracked one-shots or as tracked
 * sources that are counted per key and limited in overlap. Music has one source and one current
 * key. Volumes and mute flags are kept in PlayerPrefs and read when a player is initialised.
 */
#include "framework/sound/SoundPlayer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "TestWorld.h"
#include "platform/core/PlayerPrefs.h"

namespace {

using Zindle::BaseSoundBindData;
using Zindle::SoundPlayer;

// The shipped clips: Bgm/BGM_Title (loops), Bgm/BGM_Lobby, Sfx/SFX_Click (0.2 s), Sfx/SFX_Coin (0.5 s).
struct Binder : Zindle::ISoundData {
  // Some resource paths end in a slash and some do not, so both spellings go through loading.
  std::map<std::string, BaseSoundBindData> entries{
      {"title", {"BGM_Title", "Bgm", "Bgm", "Bgm", 0.8f, 0}},
      {"lobby", {"BGM_Lobby", "Bgm/", "Bgm", "Bgm", 1.0f, 0}},
      {"click", {"SFX_Click", "Sfx", "Sfx", "Sfx", 1.0f, 0}},
      {"coin", {"SFX_Coin", "Sfx/", "Sfx", "Sfx", 0.5f, 1}},
  };
  // Counts the lookups that reach the binder, which makes the player's caching visible.
  int asked = 0;
  std::optional<BaseSoundBindData> GetData(const std::string& key) override {
    ++asked;
    auto it = entries.find(key);
    if (it == entries.end()) return std::nullopt;
    return it->second;
  }
};

class SoundPlayerTest : public ::testing::Test {
 protected:
  std::shared_ptr<Binder> binder = std::make_shared<Binder>();
  test::TestWorld w;
  SoundPlayer* player = nullptr;

  void SetUp() override { player = Make(); }
  // Each call builds a separate player in the same world, so a second one starts from the settings
  // the first has stored.
  SoundPlayer* Make() {
    auto* made = platform::GameObject::Create("SoundPlayer")->AddComponent<SoundPlayer>();
    made->Initialize(binder);
    return made;
  }
};

TEST_F(SoundPlayerTest, AFreshDeviceStartsSilentAtMinus80Decibels) {
  EXPECT_FALSE(player->muteBgm());
  EXPECT_FALSE(player->muteSfx());
  EXPECT_EQ(player->volumeMaster(), 0.0f);
  EXPECT_EQ(player->GetVolumeMaster(), -80.0f);
  EXPECT_EQ(player->GetVolumeBgm(), -80.0f);
  EXPECT_EQ(player->GetVolumeSfx(), -80.0f);
  EXPECT_EQ(player->mixerPath, "Sound/Mixers/");
  EXPECT_EQ(player->clipPath, "Sound/Clips");
  ASSERT_NE(SoundPlayer::FindChild(player->gameObject(), "Bgm"), nullptr);
  EXPECT_TRUE(player->bgmSource()->loop());
}

TEST_F(SoundPlayerTest, VolumesMapToDecibelsAndAreStored) {
  const std::pair<float, float> cases[] = {{0.0f, -80.0f}, {0.5f, -40.0f}, {1.0f, 0.0f}};
  for (auto [volume, db] : cases) EXPECT_FLOAT_EQ(player->ConvertToMixerVolume(volume), db);
  player->useVolumeBooster = true;
  EXPECT_FLOAT_EQ(player->ConvertToMixerVolume(1.0f), 20.0f);
  player->useVolumeBooster = false;

  player->StoreVolumeBgm(0.5f);
  EXPECT_FLOAT_EQ(player->volumeBgm(), 0.5f);
  EXPECT_FLOAT_EQ(*player->GetVolumeBgm(), -40.0f);
  // Writing the preference directly does not go through the first player, so the new value can
  // only reach the second one through Initialize.
  platform::PlayerPrefs::SetFloat(SoundPlayer::SFX_VOLUME_KEY, 1.0f);
  SoundPlayer* second = Make();  // the stored settings apply at Initialize
  EXPECT_FLOAT_EQ(*second->GetVolumeSfx(), 0.0f);
}

TEST_F(SoundPlayerTest, TrackedSoundsStopAtTheOverlapLimit) {
  // A start is refused only when more sounds play than the limit allows. With a limit of 1 the
  // counts before each call are 0, 1 and 2, so two start and the third does not.
  EXPECT_NE(player->PlaySfx("coin", 1, 1.0f, false, 0.01f), nullptr);
  EXPECT_NE(player->PlaySfx("coin", 1, 1.0f, false, 0.01f), nullptr);
  EXPECT_EQ(player->PlaySfx("coin", 1, 1.0f, false, 0.01f), nullptr);  // two play: beyond overlapMax
  EXPECT_EQ(player->PlayingCount("coin"), 2);
  w->StepSeconds(1.0);  // clip length and delay passed
  EXPECT_EQ(player->PlayingCount("coin"), 0);
  EXPECT_NE(player->PlaySfx("coin", false, 0.01f), nullptr);
  w->StepSeconds(1.0);

  auto loop = player->PlaySfx("coin", 0, 1.0f, true, 0);
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(player->PlaySfx("coin", 0, 1.0f, true, 0), nullptr);  // overlapMax 0: only while none plays
  w->StepSeconds(2.0);
  EXPECT_TRUE(loop->audioSource->isPlaying());
  player->StopLoop("coin");
  // The source is gone only after a world step, so the check has to wait for one.
  w->Step();
  EXPECT_FALSE(static_cast<bool>(loop->audioSource));  // destroyed
  EXPECT_EQ(player->PlayingCount("coin"), 0);
}

TEST_F(SoundPlayerTest, UntrackedOneShotsOverlapFreelyAndMutedEffectsDoNotStart) {
  // With limit 0, no loop and no delay, the clip plays as a one-shot on the shared source. Null
  // here means that there is nothing to track and not that the sound failed, as the count of 4
  // shows.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(player->PlaySfx("click", 0, 1.0f, false, 0), nullptr);
  EXPECT_EQ(player->sfxSource()->oneShotCount(), 4);
  EXPECT_EQ(player->PlayingCount("click"), 0);
  player->StopOneshot();
  EXPECT_EQ(player->sfxSource()->oneShotCount(), 0);

  player->SetMuteSfx(true);
  EXPECT_TRUE(player->sfxSource()->mute());
  // While effects are muted, even a looping sound is not started, so it cannot be heard later when
  // the mute is lifted.
  EXPECT_EQ(player->PlaySfx("coin", 1, 1.0f, true, 0), nullptr);
  EXPECT_EQ(player->PlayingCount("coin"), 0);
  EXPECT_EQ(player->PlaySfx("unknown", 1, 1.0f, true, 0), nullptr);
}

TEST_F(SoundPlayerTest, MusicPlaysOnceAndStaysOffWhileMuted) {
  player->PlayBgm("title");
  ASSERT_TRUE(player->IsPlayingBgm());
  EXPECT_EQ(player->playingBgmId(), "title");
  EXPECT_FLOAT_EQ(player->bgmSource()->volume(), 0.8f);
  w->StepSeconds(1.0);
  const float time = player->bgmSource()->time();
  player->PlayBgm("title");  // the same key does not restart
  EXPECT_FLOAT_EQ(player->bgmSource()->time(), time);
  player->PlayBgmFadeInOut("title", 1, 1);  // nor does a fade to it
  w->StepSeconds(0.5);
  EXPECT_FLOAT_EQ(player->bgmSource()->volume(), 0.8f);

  player->SetMuteBgm(true);
  EXPECT_TRUE(player->bgmSource()->mute());
  player->StopBgm();
  // A request made while muted is dropped and not remembered, so the key stays empty and the music
  // has to be requested again after unmuting.
  player->PlayBgm("lobby");
  EXPECT_FALSE(player->IsPlayingBgm());
  EXPECT_EQ(player->playingBgmId(), "");
  player->SetMuteBgm(false);
  player->PlayBgm("lobby");
  EXPECT_EQ(player->playingBgmId(), "lobby");
}

TEST_F(SoundPlayerTest, FadesMoveTheMusicVolume) {
  player->PlayBgm("lobby");
  player->FadeBgmCR(false, 2.0f, true);
  w->StepSeconds(1.0);
  // One second into a two-second fade from 1.0 the volume is about half. The tolerance allows for
  // the size of a step.
  EXPECT_NEAR(player->bgmSource()->volume(), 0.5f, 0.05f);
  // After 2.2 seconds in total the fade is over, the music has stopped and its key is cleared.
  w->StepSeconds(1.2);
  EXPECT_FALSE(player->IsPlayingBgm());
  EXPECT_EQ(player->playingBgmId(), "");

  player->PlayBgm("lobby");
  player->PlayBgmFadeInOut("title", 0.5f, 0.5f);
  // Halfway through the half-second fade-out the old key still counts as playing. The next second
  // covers the rest of it and the whole fade-in.
  w->StepSeconds(0.25);
  EXPECT_EQ(player->playingBgmId(), "lobby");  // fading out
  w->StepSeconds(1.0);
  EXPECT_EQ(player->playingBgmId(), "title");
  EXPECT_NEAR(player->bgmSource()->volume(), 1.0f, 0.01f);
}

TEST_F(SoundPlayerTest, ClipPathsAndCachedLookups) {
  BaseSoundBindData entry{"SFX_Coin", "Sfx", "Sfx", "Sfx", 1, 0};
  EXPECT_EQ(player->GetResouceLoadPath(entry), "Sound/Clips/Sfx/SFX_Coin");
  entry.resoucePath = "Sfx/";
  // The trailing slash makes no difference: the parts are joined with exactly one slash either
  // way.
  EXPECT_EQ(player->GetResouceLoadPath(entry), "Sound/Clips/Sfx/SFX_Coin");
  EXPECT_EQ(Zindle::SoundPlayerStringEx::AddSlash("a/"), "a/");
  EXPECT_EQ(Zindle::SoundPlayerStringEx::RemoveSlash("a/"), "a");

  ASSERT_NE(player->LoadClip("coin"), nullptr);
  EXPECT_EQ(player->LoadClip("coin"), player->LoadClip("coin"));
  EXPECT_NE(player->GetMixerGroup("coin"), nullptr);
  // Read after the earlier lookups, so that the difference below counts only those for "nothing".
  const int asked = binder->asked;
  EXPECT_EQ(player->GetData("nothing"), nullptr);
  EXPECT_EQ(player->GetData("nothing"), nullptr);
  EXPECT_EQ(binder->asked, asked + 1);  // a missing entry is cached too
}

}  // namespace
