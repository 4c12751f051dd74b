/*
 * Plays clips on a stepped 60 fps clock and checks what the audio system reports: the voices
 * sounding now, and a log of every sound started. Each source has one main voice and any number of
 * one-shots, and the loudness heard combines their volumes with the listener's. Later tests cover
 * configuration resets, which stop sounds and call handlers, and mixer parameters driven by
 * snapshots or set by hand. Time moves only when the world is stepped, so clip ends fall on exact
 * frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/assets/AudioMixer.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {

// A listener and a source on the default 60 fps clock, with clips of 1 s and 0.5 s.
struct AudioTest : ::testing::Test {
  // Comes first so that a world is current when the constructor creates its objects.
  test::TestWorld w;
  AudioClip hit{1.0f, 44100, 1};
  AudioClip music{0.5f, 44100, 2};
  GameObject* sound = nullptr;
  AudioSource* source = nullptr;

  AudioTest() {
    // The names matter: the system reports sounds by clip name and object name.
    hit.SetName("SND_Hit");
    music.SetName("BGM_Lobby");
    // Without an active listener the reported volumes would be 0.
    GameObject::Create("Listener")->AddComponent<AudioListener>();
    sound = GameObject::Create("SoundManager");
    source = sound->AddComponent<AudioSource>();
  }
  AudioSystem& audio() { return AudioSystem::Current(); }
};

}  // namespace

TEST_F(AudioTest, OneShotPlaysForItsClipLengthAtItsPitch) {
  struct Case {
    float pitch;
    int frames;
  };
  // Frames are clip length * 60 / pitch, so the 1 s clip lasts 30 frames at pitch 2.
  for (Case c : {Case{1.0f, 60}, Case{2.0f, 30}, Case{0.5f, 120}}) {
    SCOPED_TRACE(c.pitch);
    source->SetPitch(c.pitch);
    source->SetVolume(0.8f);
    source->PlayOneShot(&hit, 0.5f);
    // Stops one frame short, so the pair of checks pins the end to a single frame.
    w->StepFrames(c.frames - 1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 1);
    w->Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 0);
  }
  // The log keeps sounds that have finished; its front is the one played at pitch 1.
  const HeardSound& first = audio().started().front();
  EXPECT_EQ(first.clip, "SND_Hit");
  EXPECT_EQ(first.source, "SoundManager");
  EXPECT_TRUE(first.oneShot);
  // Source volume times the one-shot's own scale: 0.8 * 0.5.
  EXPECT_FLOAT_EQ(first.volume, 0.4f);

  // One-shots overlap and are tracked apart from the main voice; Stop cuts them all.
  source->SetPitch(1);
  source->PlayOneShot(&hit);
  w->StepFrames(30);
  source->PlayOneShot(&hit);
  source->SetClip(&music);
  source->Play();
  // The main voice is not in this count but is among the three sounding.
  EXPECT_EQ(source->oneShotCount(), 2);
  EXPECT_EQ(audio().Sounding().size(), 3u);
  w->StepFrames(30);
  // The first one-shot has had its 60 frames and the 0.5 s main voice its 30, so isPlaying below
  // rests on the second one-shot alone.
  EXPECT_EQ(source->oneShotCount(), 1);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio().Sounding().empty());
}

TEST_F(AudioTest, MainVoiceEndsAtTheClipEndUnlessItLoops) {
  source->SetClip(&music);
  source->Play();
  w->StepFrames(15);
  EXPECT_NEAR(source->time(), 0.25f, 1e-5);
  w->StepFrames(15);
  EXPECT_FALSE(source->isPlaying());
  // Reaching the end puts the position back to 0 instead of leaving it at the clip's length.
  EXPECT_EQ(source->time(), 0.0f);

  source->SetLoop(true);
  source->Play();
  w->StepFrames(200);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GE(source->time(), 0.0f);
  EXPECT_LT(source->time(), 0.5f);
  // 200 frames are 3.333 s. Six whole passes of 0.5 s take off 3 s, leaving 0.333 s.
  EXPECT_NEAR(source->time(), 200 / 60.0f - 3.0f, 1e-4);

  // Time runs on unscaled time; pause holds it.
  Time::SetTimeScale(0);
  // Seeking keeps the voice playing, so the next 6 frames count from 0.
  source->SetTime(0);
  w->StepFrames(6);
  EXPECT_NEAR(source->time(), 0.1f, 1e-5);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  w->StepFrames(6);
  source->UnPause();
  // The 6 frames spent paused add nothing.
  EXPECT_NEAR(source->time(), 0.1f, 1e-5);
  EXPECT_TRUE(source->isPlaying());

  // Another clip stops the main voice.
  source->SetClip(&hit);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, DelayedPlayCountsAsPlayingAndStartsAfterItsDelay) {
  source->SetClip(&music);
  source->PlayDelayed(0.5f);
  EXPECT_TRUE(source->isPlaying());
  w->StepFrames(29);
  // The log is written when the sound begins, not when PlayDelayed is called.
  EXPECT_TRUE(audio().started().empty());
  EXPECT_TRUE(audio().Sounding().empty());
  w->Step();
  ASSERT_EQ(audio().started().size(), 1u);
  EXPECT_EQ(audio().started()[0].clip, "BGM_Lobby");
  // The clip gets its full 30 frames after the delay, so the source counts as playing for 60 in
  // all.
  w->StepFrames(29);
  EXPECT_TRUE(source->isPlaying());
  w->Step();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, WhatTheListenerHears) {
  AudioMixer* sfx = Resources::Load<AudioMixer>("Sound/Mixers/Sfx");
  ASSERT_NE(sfx, nullptr);
  auto groups = sfx->FindMatchingGroups("Sfx");
  ASSERT_EQ(groups.size(), 1u);
  source->SetOutputAudioMixerGroup(groups[0]);
  source->SetClip(&music);
  source->SetLoop(true);
  source->SetVolume(0.5f);
  source->Play();

  // Asks the system again at each call, so every check sees the volume of that moment. It needs a
  // voice in the list, which holds here because silenced voices stay listed at volume 0.
  auto heard = [&] { return audio().Sounding().at(0); };
  EXPECT_EQ(heard().mixer, "Sfx");
  EXPECT_EQ(heard().group, "Sfx");
  EXPECT_TRUE(heard().loop);
  EXPECT_FLOAT_EQ(heard().volume, 0.5f);
  AudioListener::SetVolume(0.5f);
  // Source 0.5 * listener 0.5.
  EXPECT_FLOAT_EQ(heard().volume, 0.25f);
  source->SetMute(true);
  EXPECT_EQ(heard().volume, 0.0f);
  source->SetMute(false);

  // A paused listener hears nothing and holds every voice.
  AudioListener::SetPause(true);
  EXPECT_EQ(heard().volume, 0.0f);
  float at = source->time();
  w->StepFrames(10);
  EXPECT_EQ(source->time(), at);
  AudioListener::SetPause(false);
  // Volume and pause are back to normal, so the zero below can come only from the inactive
  // listener.
  AudioListener::SetVolume(1);

  // Without an active listener nothing is heard; a disabled source plays nothing.
  GameObject::Find("Listener")->SetActive(false);
  EXPECT_EQ(heard().volume, 0.0f);
  LogCapture capture;
  sound->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  // Deactivating the object stopped the voice without a log entry; only this refused Play writes
  // one.
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  ASSERT_EQ(capture.entries().size(), 1u);
  EXPECT_EQ(capture.entries()[0].message, "Can not play a disabled audio source");
}

TEST_F(AudioTest, SourcesFromTemplatesPlayOnAwakeAndFadeWithTweens) {
  GameObject* original = GameObject::Create("Jingle");
  // Set up while inactive, so playing on awake waits until the clone is activated.
  original->SetActive(false);
  auto* s = original->AddComponent<AudioSource>();
  s->SetClip(&hit);
  s->SetVolume(0.6f);
  s->SetPitch(2);
  GameObject* clone = Instantiate(original);
  ASSERT_NE(clone, nullptr);
  clone->SetActive(true);
  auto* cloned = clone->GetComponent<AudioSource>();
  ASSERT_NE(cloned, nullptr);
  EXPECT_TRUE(cloned->isPlaying());
  EXPECT_EQ(cloned->pitch(), 2.0f);
  EXPECT_EQ(cloned->volume(), 0.6f);

  // At pitch 2 the 1 s clip lasts 30 frames, so the 15-frame fade ends while it still sounds.
  TweenFade(cloned, 0, 0.25f).SetEase(Ease::Linear);
  w->StepFrames(15);
  EXPECT_EQ(cloned->volume(), 0.0f);
  // Fading no source gives an inactive tween, and chaining or asking it stays possible.
  EXPECT_FALSE(TweenFade(nullptr, 1, 1).IsActive());
}

TEST_F(AudioTest, ConfigurationResetStopsSoundsAndTellsTheHandlers) {
  std::vector<bool> told;
  int id = AudioSettings::AddConfigurationChangedHandler([&](bool deviceWasChanged) {
    told.push_back(deviceWasChanged);
    // Reset calls the handlers again, this time with false. The condition keeps that inner call
    // from resetting once more and recursing.
    if (deviceWasChanged) AudioSettings::Reset(AudioSettings::GetConfiguration());
  });
  source->SetClip(&music);
  source->SetLoop(true);
  source->Play();
  AudioConfiguration config = AudioSettings::GetConfiguration();
  EXPECT_EQ(config.speakerMode, AudioSpeakerMode::Stereo);

  AudioSettings::RaiseConfigurationChanged(true);  // headphones plugged in
  // True from the device change, then false from the reset made inside the handler.
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(AudioSettings::resetCount(), 1);
  EXPECT_EQ(AudioSettings::GetConfiguration(), config);

  config.sampleRate = 0;
  // A sample rate of 0 is refused. The handler is still registered at this point, so the final
  // count of 2 also shows that a refused reset tells nobody.
  EXPECT_FALSE(AudioSettings::Reset(config));
  config.sampleRate = 24000;
  AudioSettings::RemoveConfigurationChangedHandler(id);
  EXPECT_TRUE(AudioSettings::Reset(config));
  EXPECT_EQ(AudioSettings::outputSampleRate(), 24000);
  EXPECT_EQ(told.size(), 2u);
}

TEST_F(AudioTest, MixerParametersAndSnapshotTransitions) {
  AudioMixer* master = Resources::Load<AudioMixer>("Sound/Mixers/Master");
  ASSERT_NE(master, nullptr);
  ASSERT_EQ(master->FindMatchingGroups("Master").size(), 1u);
  for (const char* name : {"Snapshot", "Slow", "Fast", "Paused", "Unpaused"})
    EXPECT_NE(master->FindSnapshot(name), nullptr) << name;
  // Snapshot names must match whole: "Pause" does not find "Paused".
  EXPECT_EQ(master->FindSnapshot("Pause"), nullptr);
  // Starts at 1 so that the 0 read below must have been written by GetFloat.
  float value = 1;
  ASSERT_TRUE(master->GetFloat("MasterVol", value));
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(master->GetFloat("SfxVol", value));
  EXPECT_FALSE(master->SetFloat("SfxVol", -10));

  // Paused takes -80 dB: linear in dB, halfway at half the time.
  master->FindSnapshot("Paused")->TransitionTo(2);
  // One second of the two-second transition.
  w->StepFrames(60);
  master->GetFloat("MasterVol", value);
  EXPECT_NEAR(value, -40.0f, 1e-3);
  w->StepFrames(60);
  master->GetFloat("MasterVol", value);
  EXPECT_EQ(value, -80.0f);
  // A transition of length 0 applies at once, without a step.
  master->FindSnapshot("Unpaused")->TransitionTo(0);
  master->GetFloat("MasterVol", value);
  EXPECT_EQ(value, 0.0f);

  // A value set by hand holds against snapshots until it is cleared.
  EXPECT_TRUE(master->SetFloat("MasterVol", -20));
  master->GetFloat("MasterVol", value);
  EXPECT_EQ(value, -20.0f);
  master->FindSnapshot("Slow")->TransitionTo(0);
  master->GetFloat("MasterVol", value);
  EXPECT_EQ(value, -20.0f);
  EXPECT_TRUE(master->ClearFloat("MasterVol"));
  master->GetFloat("MasterVol", value);
  // Slow was applied underneath while the hand-set value hid it, so clearing reveals its -6
  // without another transition.
  EXPECT_EQ(value, -6.0f);

  // Groups match by whole path parts, their sub-groups included.
  AudioMixer* sfx = Resources::Load<AudioMixer>("Sound/Mixers/Sfx");
  ASSERT_NE(sfx, nullptr);
  // The root "Master" and its child "Master/Sfx".
  EXPECT_EQ(sfx->FindMatchingGroups("Master").size(), 2u);
  EXPECT_EQ(sfx->FindMatchingGroups("Sf").size(), 0u);
  ASSERT_EQ(sfx->FindMatchingGroups("Master/Sfx").size(), 1u);
  EXPECT_EQ(sfx->FindMatchingGroups("Sfx")[0]->path(), "Master/Sfx");
  EXPECT_NE(sfx->FindSnapshot("Pause"), nullptr);
  AudioMixer* bgm = Resources::Load<AudioMixer>("Sound/Mixers/Bgm");
  ASSERT_NE(bgm, nullptr);
  EXPECT_TRUE(bgm->SetFloat("BgmVol", -40));
}
