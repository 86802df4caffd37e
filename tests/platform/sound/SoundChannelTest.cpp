/*
 * Checks the rules of a channel's life: start, position, volume, stop, completion and the return
 * of its slot. The fixture puts a virtual output into a fresh mixer, and the tests read from it
 * what was started and how loud each slot is. Nothing ends until a test advances the loop, so many
 * tests stop 1 ms before an expected end and then step over it.
 */
#include <gtest/gtest.h>

#include "SoundFixtures.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/VirtualOutput.h"
#include "support/VirtualLoopTest.h"

namespace qv::test {
namespace {

// Channel rules on the virtual output: time is the loop's, so ends, positions and fades are exact.
class SoundChannelTest : public VirtualLoopTest {
 protected:
  SoundChannelTest() {
    auto recording = std::make_unique<VirtualOutput>();
    // The raw pointer is taken before the mixer receives ownership. It is good only while this
    // mixer is in use.
    output_ = recording.get();
    mixer_ = &AudioMixer::resetForTesting(std::move(recording));
  }

  // Counts completions of a channel.
  struct Completions {
    int count = 0;
    Subscription subscription;
  };
  // The listener keeps a raw pointer to the counter. The counter therefore lives on the heap,
  // where its address stays the same when the result is returned, and the caller must hold the
  // result for as long as it counts.
  std::unique_ptr<Completions> countCompletions(SoundChannel& channel) {
    auto completions = std::make_unique<Completions>();
    completions->subscription =
        channel.on(SoundChannel::ON_COMPLETE, [c = completions.get()](Event&) { ++c->count; });
    return completions;
  }

  VirtualOutput* output_ = nullptr;
  AudioMixer* mixer_ = nullptr;
};

TEST_F(SoundChannelTest, PlaysToTheEndAndReportsCompletionOnce) {
  auto sound = tone(1000);
  auto channel = sound->play({.volume = 0.5});
  ASSERT_TRUE(channel);
  auto completions = countCompletions(*channel);
  ASSERT_EQ(output_->starts().size(), 1u);
  // The output gets the sound's own buffer, not a copy.
  EXPECT_EQ(output_->starts()[0].pcm, sound->pcm());
  EXPECT_DOUBLE_EQ(output_->starts()[0].volume, 0.5);
  EXPECT_EQ(output_->soundingCount(), 1);

  loop().advance(999ms);
  EXPECT_TRUE(channel->playing());
  EXPECT_NEAR(channel->positionMs(), 999, 0.01);
  EXPECT_EQ(completions->count, 0);

  loop().advance(1ms);
  EXPECT_FALSE(channel->playing());
  EXPECT_EQ(completions->count, 1);
  EXPECT_DOUBLE_EQ(channel->positionMs(), 1000);
  EXPECT_EQ(mixer_->freeSlots(ChannelGroup::Effects), AudioMixer::kEffectSlots);

  // Time well past the end would bring out a second completion.
  loop().advance(5s);
  EXPECT_EQ(completions->count, 1);
}

TEST_F(SoundChannelTest, PlaysOnWhenTheCallerDropsItsHandle) {
  int completions = 0;
  {
    auto channel = tone(200)->play();
    ASSERT_TRUE(channel);
    // The subscription is released rather than kept, so the listener outlives this scope along
    // with the channel.
    channel->on(SoundChannel::ON_COMPLETE, [&](Event&) { ++completions; }).release();
  }
  // The mixer holds the playing channel itself and lets go of it at the end.
  EXPECT_EQ(mixer_->channels().size(), 1u);
  loop().advance(200ms);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(mixer_->channels().empty());
}

TEST_F(SoundChannelTest, StopSilencesAtOnceWithoutCompletionAndKeepsThePosition) {
  auto channel = tone(1000)->play();
  auto completions = countCompletions(*channel);
  loop().advance(400ms);
  channel->stop();
  EXPECT_FALSE(channel->playing());
  EXPECT_EQ(output_->soundingCount(), 0);
  EXPECT_NEAR(channel->positionMs(), 400, 0.01);
  // Goes past the natural end at 1000 ms, where a stopped channel must neither complete nor move
  // its position.
  loop().advance(2s);
  EXPECT_EQ(completions->count, 0);
  EXPECT_NEAR(channel->positionMs(), 400, 0.01);
  channel->stop();  // a second stop changes nothing
  EXPECT_EQ(mixer_->freeSlots(ChannelGroup::Effects), AudioMixer::kEffectSlots);
}

TEST_F(SoundChannelTest, VolumeChangesReachThePlayingSlotOnly) {
  auto channel = tone(1000)->play({.volume = 1});
  int slot = channel->slot();
  channel->setVolume(0.25);
  EXPECT_DOUBLE_EQ(output_->slot(slot).volume, 0.25);
  // Volumes are clamped to the range 0 to 1: 3 becomes 1, and -1 becomes 0.
  channel->setVolume(3);
  EXPECT_DOUBLE_EQ(channel->volume(), 1);
  channel->setVolume(-1);
  EXPECT_DOUBLE_EQ(output_->slot(slot).volume, 0);

  loop().advance(1s);
  auto next = tone(1000)->play({.volume = 0.8});
  ASSERT_EQ(next->slot(), slot);  // the freed slot is taken again
  channel->setVolume(0.1);        // the old handle must not touch the new sound
  EXPECT_DOUBLE_EQ(output_->slot(slot).volume, 0.8);
  // Stopping the finished channel must not stop the new sound in the same slot.
  channel->stop();
  EXPECT_TRUE(next->playing());
}

TEST_F(SoundChannelTest, StartsAtAPositionAndEndsAfterTheRest) {
  auto sound = tone(3000);
  auto channel = sound->play({.startMs = 1200});
  ASSERT_TRUE(channel);
  EXPECT_NEAR(output_->starts().back().fromMs, 1200, 0.05);
  EXPECT_NEAR(channel->positionMs(), 1200, 0.05);
  auto completions = countCompletions(*channel);
  // The rest is 3000 - 1200 = 1800 ms, so one millisecond is left after this.
  loop().advance(1799ms);
  EXPECT_EQ(completions->count, 0);
  EXPECT_NEAR(channel->positionMs(), 2999, 0.05);
  loop().advance(1ms);
  EXPECT_EQ(completions->count, 1);

  // A start at or beyond the end gives no channel at all, rather than one that completes at once.
  EXPECT_FALSE(sound->play({.startMs = 3000}));
  EXPECT_FALSE(sound->play({.startMs = 9000}));
  EXPECT_TRUE(sound->play({.startMs = -50}));  // before the start means from the start
  EXPECT_DOUBLE_EQ(output_->starts().back().fromMs, 0);
}

TEST_F(SoundChannelTest, PauseAndResumeAtThePositionContinuesTheSound) {
  auto sound = tone(10'000);
  auto first = sound->play({.group = ChannelGroup::Music});
  loop().advance(4250ms);
  double paused = first->positionMs();
  first->stop();
  // The length of the pause must not count: after 4250 of 10,000 ms, 5750 remain however long the
  // wait was.
  loop().advance(60s);
  auto resumed = sound->play({.startMs = paused, .group = ChannelGroup::Music});
  ASSERT_TRUE(resumed);
  auto completions = countCompletions(*resumed);
  loop().advance(5749ms);
  EXPECT_EQ(completions->count, 0);
  loop().advance(1ms);
  EXPECT_EQ(completions->count, 1);
}

TEST_F(SoundChannelTest, TwoMusicTracksOverlapDuringACrossFade) {
  auto outgoing = tone(30'000)->play({.volume = 0.5, .group = ChannelGroup::Music});
  loop().advance(10s);
  auto incoming = tone(30'000)->play({.volume = 0.5, .group = ChannelGroup::Music});
  ASSERT_TRUE(outgoing && incoming);
  EXPECT_NE(outgoing->slot(), incoming->slot());
  for (int step = 1; step <= 20; ++step) {  // a 2 s fade in 100 ms steps
    loop().advance(100ms);
    // Falls in even steps: 0.25 at step 10 and exactly 0 at step 20.
    outgoing->setVolume(0.5 * (1 - step / 20.0));
    // A channel faded to zero still sounds and keeps its slot until it is stopped.
    EXPECT_EQ(output_->soundingCount(), 2);
  }
  EXPECT_DOUBLE_EQ(output_->slot(outgoing->slot()).volume, 0);
  EXPECT_DOUBLE_EQ(output_->slot(incoming->slot()).volume, 0.5);
  outgoing->stop();
  EXPECT_EQ(output_->soundingCount(), 1);
  EXPECT_NEAR(incoming->positionMs(), 2000, 0.01);
}

TEST_F(SoundChannelTest, GroupsHaveSlotsOfTheirOwn) {
  auto effect = tone(5000);
  std::vector<std::shared_ptr<SoundChannel>> effects;
  for (int i = 0; i < AudioMixer::kEffectSlots; ++i) effects.push_back(effect->play());
  EXPECT_TRUE(std::all_of(effects.begin(), effects.end(), [](const auto& c) { return c != nullptr; }));
  // A full group refuses the sound instead of cutting off an older one. The music slots below are
  // still all free.
  EXPECT_FALSE(effect->play());  // every effect slot is busy

  std::vector<std::shared_ptr<SoundChannel>> music;
  for (int i = 0; i < AudioMixer::kMusicSlots; ++i)
    music.push_back(tone(5000)->play({.group = ChannelGroup::Music}));
  EXPECT_TRUE(std::all_of(music.begin(), music.end(), [](const auto& c) { return c != nullptr; }));
  EXPECT_FALSE(tone(5000)->play({.group = ChannelGroup::Music}));

  // One stopped channel makes room at once, without the loop running.
  effects[3]->stop();
  EXPECT_TRUE(effect->play());
}

TEST_F(SoundChannelTest, ACompletionListenerMayPlayTheNextSound) {
  auto sound = tone(500);
  int plays = 0;
  std::function<void()> playNext;
  std::vector<std::shared_ptr<SoundChannel>> channels;
  // Kept to the end of the test so that the listeners stay attached.
  std::vector<Subscription> subscriptions;
  playNext = [&] {
    // The count rises before the check, so the fourth call only counts and returns. That gives 4
    // plays but 3 starts.
    if (++plays > 3) return;
    channels.push_back(sound->play({.group = ChannelGroup::Music}));
    subscriptions.push_back(channels.back()->on(SoundChannel::ON_COMPLETE, [&](Event&) { playNext(); }));
  };
  playNext();
  // One advance covers all three sounds. Each starts at the exact end of the one before, at 0, 500
  // and 1000 ms.
  loop().advance(1500ms);
  EXPECT_EQ(plays, 4);
  EXPECT_EQ(output_->starts().size(), 3u);
  EXPECT_EQ(output_->starts()[2].atMs, 1000);
}

TEST_F(SoundChannelTest, ChannelsOfAReplacedMixerGoInert) {
  auto channel = tone(1000)->play();
  auto completions = countCompletions(*channel);
  // From here output_ and mixer_ refer to the replaced mixer and must not be used. The old channel
  // handle stays valid, but its calls have no effect.
  AudioMixer::resetForTesting(std::make_unique<VirtualOutput>());
  EXPECT_FALSE(channel->playing());
  channel->setVolume(0.3);
  channel->stop();
  loop().advance(2s);
  EXPECT_EQ(completions->count, 0);
}

TEST_F(SoundChannelTest, SharedSoundsUseOneBuffer) {
  auto sound = tone(100);
  auto copy = sound->share();
  EXPECT_NE(copy, sound);
  EXPECT_EQ(copy->pcm(), sound->pcm());
  // 100 ms at 44,100 frames per second is 4410 frames, each of two 16-bit samples, or 4 bytes.
  EXPECT_EQ(sound->byteSize(), 4410u * 4);
  // An empty buffer makes no sound object.
  EXPECT_FALSE(Sound::fromPcm(PcmBuffer{}));
}

}  // namespace
}  // namespace qv::test
