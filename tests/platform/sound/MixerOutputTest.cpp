/*
 * Plays sounds through the real mixer and checks decoding, slots, volumes and completions. The
 * fixture resets the mixer for each test, which then starts channels and looks at them both
 * through their handles and through the library's own per-slot state. Whatever depends on the
 * audio thread is awaited by running the main loop for at most a few seconds. PeakSink listens to
 * the final mix, on the audio thread, so it must be unhooked before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

#include "SoundFixtures.h"
#include "platform/loop/Loop.h"
#include "platform/sound/MixerLibrary.h"
#include "platform/sound/SoundChannel.h"

namespace qv::test {
namespace {

const MixerLibrary& mixer() {
  return MixerLibrary::instance();
}

using namespace std::chrono_literals;

// The real SDL_mixer on SDL's dummy driver (CTest sets SDL_AUDIODRIVER=dummy): the driver's
// thread pulls mixed audio in real time, so these tests wait on the real loop with a bound.
class MixerOutputTest : public ::testing::Test {
 protected:
  // Completion comes from the mixer's own thread in real time, whichever test ran before.
  MixerOutputTest() : mixer_((Loop::startReal(), AudioMixer::resetForTesting())) {}

  // Records the loudest sample of everything mixed from now on (SDL_mixer's post-mix hook).
  struct PeakSink {
    // Atomic because the audio thread writes them while the test thread reads them.
    std::atomic<int> peak{0};
    std::atomic<int> buffers{0};
    // A static function, as the C hook needs; self is the sink handed to setPostMix. The length is
    // in bytes, so length / 2 is the number of 16-bit samples over both channels.
    static void record(void* self, Uint8* stream, int length) {
      auto* sink = static_cast<PeakSink*>(self);
      auto* samples = reinterpret_cast<const std::int16_t*>(stream);
      int loudest = 0;
      for (int i = 0; i < length / 2; ++i)
        loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
      // Load and store are separate steps, which is enough because this callback is the only
      // writer.
      sink->peak = std::max(sink->peak.load(), loudest);
      ++sink->buffers;
    }
  };

  AudioMixer& mixer_;
};

TEST_F(MixerOutputTest, OpensADeviceAndDecodesFilesInTheMixerFormat) {
  ASSERT_TRUE(mixer_.device().isOpen());
  EXPECT_FALSE(mixer_.device().driver().empty());
  auto sound = Sound::fromMemory(wavFile(500, 22050));  // resampled to the mixer's rate
  ASSERT_TRUE(sound);
  EXPECT_NEAR(sound->durationMs(), 500, 2);
  // Stereo samples are interleaved, so an odd count would mean half a frame.
  EXPECT_EQ(sound->pcm()->samples.size() % 2, 0u);
}

TEST_F(MixerOutputTest, RefusesInputThatIsNotSound) {
  std::vector<std::uint8_t> garbage(4096);
  // Runs 3, 10, 17 and on, wrapping at 256, so the input is the same in every run.
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 7 + 3);
  EXPECT_FALSE(Sound::fromMemory(garbage));
  EXPECT_FALSE(Sound::fromMemory({}));
  auto truncated = wavFile(100);
  // Cuts the file inside its 44-byte header, before any sample data.
  truncated.resize(30);
  EXPECT_FALSE(Sound::fromMemory(truncated));
}

TEST_F(MixerOutputTest, DecodesTheGeneratedInterfaceSound) {
  std::ifstream file(QUARVYN_BINARY_DIR "/content/packaged/data/sound/click.mp3", std::ios::binary);
  ASSERT_TRUE(file) << "the content target generates it";
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  auto sound = Sound::fromMemory(bytes);
  ASSERT_TRUE(sound);
  EXPECT_GT(sound->durationMs(), 20);
  EXPECT_LT(sound->durationMs(), 1000);
}

TEST_F(MixerOutputTest, CompletionArrivesOnTheLoopThread) {
  auto channel = tone(60)->play();
  ASSERT_TRUE(channel);
  EXPECT_EQ(mixer().playing(channel->slot()), 1);
  // A default id stands for no thread, so it doubles as "not completed yet" in the wait below.
  std::thread::id completedOn;
  auto subscription =
      channel->on(SoundChannel::ON_COMPLETE, [&](Event&) { completedOn = std::this_thread::get_id(); });
  ASSERT_TRUE(Loop::main().runUntil([&] { return completedOn != std::thread::id(); }, 3s));
  EXPECT_EQ(completedOn, std::this_thread::get_id());
  EXPECT_FALSE(channel->playing());
  EXPECT_EQ(mixer_.freeSlots(ChannelGroup::Effects), AudioMixer::kEffectSlots);
}

TEST_F(MixerOutputTest, AStoppedChannelFreesItsSlotWithoutCompletion) {
  // Longer than the 3 s wait, so a freed slot can only come from the stop and not from the natural
  // end.
  auto channel = tone(5000)->play();
  int completions = 0;
  auto subscription = channel->on(SoundChannel::ON_COMPLETE, [&](Event&) { ++completions; });
  channel->stop();
  EXPECT_EQ(mixer().playing(channel->slot()), 0);
  ASSERT_TRUE(Loop::main().runUntil(
      [&] { return mixer_.freeSlots(ChannelGroup::Effects) == AudioMixer::kEffectSlots; }, 3s));
  EXPECT_EQ(completions, 0);
}

TEST_F(MixerOutputTest, TheMixedOutputCarriesEachChannelAtItsVolume) {
  PeakSink sink;
  mixer().setPostMix(&PeakSink::record, &sink);
  auto channel = tone(2000, 0.8)->play({.volume = 0.25});
  ASSERT_TRUE(channel);
  // A square wave is at full level from its first sample, so the first buffer with sound in it
  // already shows the peak.
  bool heard = Loop::main().runUntil([&] { return sink.peak > 0; }, 3s);
  // Unhooked before the assertion, whose early return would otherwise leave the audio thread
  // writing to a dead sink.
  mixer().setPostMix(nullptr, nullptr);
  ASSERT_TRUE(heard);
  // The expected peak is 0.8 * 32767 * 0.25, about 6553.
  EXPECT_NEAR(sink.peak.load(), 0.8 * 32767 * 0.25, 300);
}

TEST_F(MixerOutputTest, TwoMusicChannelsSoundTogether) {
  auto first = tone(3000)->play({.volume = 0.5, .group = ChannelGroup::Music});
  auto second = tone(3000)->play({.volume = 0.5, .group = ChannelGroup::Music});
  ASSERT_TRUE(first && second);
  EXPECT_EQ(mixer().playing(first->slot()), 1);
  EXPECT_EQ(mixer().playing(second->slot()), 1);
  first->setVolume(0.1);
  // The library counts volume from 0 to 128 and a volume of -1 only queries it: 0.1 * 128 = 12.8
  // is rounded to 13, and 0.5 gives 64.
  EXPECT_EQ(mixer().volume(first->slot(), -1), 13);
  EXPECT_EQ(mixer().volume(second->slot(), -1), 64);
  mixer_.stopAll();
  // Slot -1 asks for the number of all playing channels.
  EXPECT_EQ(mixer().playing(-1), 0);
}

TEST_F(MixerOutputTest, TwoStreamedTracksSoundTogetherFromTheirStartPoints) {
  auto track = Sound::streamFromMemory(packagedFile("/data/music/menu/menu_field.mp3"));
  ASSERT_TRUE(track && track->streamed());
  PeakSink sink;
  mixer().setPostMix(&PeakSink::record, &sink);
  // Starts 300 ms before the end, so this track completes well within the wait while the other
  // plays on.
  auto fading =
      track->play({.startMs = track->durationMs() - 300, .volume = 0.5, .group = ChannelGroup::Music});
  auto next = track->share()->play({.startMs = 15'000, .volume = 0.5, .group = ChannelGroup::Music});
  ASSERT_TRUE(fading && next);
  EXPECT_EQ(mixer().playing(fading->slot()), 1);
  EXPECT_EQ(mixer().playing(next->slot()), 1);
  // Subscribing after play() misses nothing, as completions are delivered by the loop, which has
  // not run since.
  int completions = 0;
  auto subscription = fading->on(SoundChannel::ON_COMPLETE, [&](Event&) { ++completions; });
  bool done = Loop::main().runUntil([&] { return completions == 1 && sink.peak > 1000; }, 5s);
  mixer().setPostMix(nullptr, nullptr);
  ASSERT_TRUE(done) << "peak " << sink.peak << ", completions " << completions;
  EXPECT_TRUE(next->playing());  // the effect fills the silent chunk from the decoder
  // Only the second track still holds a music slot.
  EXPECT_EQ(mixer_.freeSlots(ChannelGroup::Music), AudioMixer::kMusicSlots - 1);
  next->stop();
  EXPECT_EQ(mixer().playing(-1), 0);
}

TEST_F(MixerOutputTest, AStreamWhoseDataRunsOutEndsThereWithItsCompletion) {
  auto bytes = packagedFile("/data/music/menu/menu_field.mp3");
  ASSERT_FALSE(bytes.empty());
  // The frame count is taken from the full data before the cut. The shortened bytes then claim the
  // whole length, and the channel has to end where the data does.
  auto whole = EncodedAudio::fromMp3(bytes);
  ASSERT_TRUE(whole);
  bytes.resize(3000);  // about half a second of the track, though it claims the whole length
  auto sound = Sound::fromEncoded(std::make_shared<const EncodedAudio>(bytes, whole->frames()));
  auto channel = sound->play({.group = ChannelGroup::Music});
  ASSERT_TRUE(channel);
  int completions = 0;
  auto subscription = channel->on(SoundChannel::ON_COMPLETE, [&](Event&) { ++completions; });
  ASSERT_TRUE(Loop::main().runUntil([&] { return completions == 1; }, 5s));
  EXPECT_FALSE(channel->playing());
  EXPECT_EQ(mixer_.freeSlots(ChannelGroup::Music), AudioMixer::kMusicSlots);
}

}  // namespace
}  // namespace qv::test
