/*
 * Exercises MP3 music that stays compressed in memory and is decoded as it is read, first through
 * the decoder stream on its own and then through channels on a mixer. The fixture loads one
 * packaged track and installs a fresh mixer with a virtual output for each test, so a test can
 * inspect which slots were started and at what volume. Decoder tests pull samples directly,
 * without the mixer. Playback tests move time by advancing the virtual loop, then compare
 * positions, completions and free slots.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SoundFixtures.h"
#include "platform/sound/Mp3Stream.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/VirtualOutput.h"
#include "support/VirtualLoopTest.h"

namespace qv::test {
namespace {

constexpr const char* kTrack = "/data/music/menu/menu_field.mp3";

// Music kept compressed: the decoder itself, and streamed channels on the virtual output.
class StreamedSoundTest : public VirtualLoopTest {
 protected:
  // The raw pointer is taken before the move because the mixer takes over the output and
  // `recording` is null afterwards. `output_` is therefore a borrowed view, to be used while that
  // mixer is in place.
  StreamedSoundTest() : bytes_(packagedFile(kTrack)) {
    auto recording = std::make_unique<VirtualOutput>();
    output_ = recording.get();
    mixer_ = &AudioMixer::resetForTesting(std::move(recording));
  }
  // A fatal failure in SetUp makes the framework skip the test body, so the bodies may slice and
  // index the track without checking it again. The constructor can't do this, since ASSERT macros
  // need a function that returns void.
  void SetUp() override { ASSERT_FALSE(bytes_.empty()) << "the content target generates " << kTrack; }

  // Every frame a stream gives from its start point, read in small chunks as the mixer asks.
  static std::vector<std::int16_t> readAll(Mp3Stream& stream) {
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> chunk(1024 * PcmBuffer::kChannels);
    // A read of zero frames ends the loop. `read` counts frames while the vector counts samples,
    // hence the factor, and a short read copies just its own part because the rest of the reused
    // chunk still holds samples from the read before.
    while (std::size_t frames = stream.read(chunk.data(), 1024))
      samples.insert(samples.end(), chunk.begin(), chunk.begin() + frames * PcmBuffer::kChannels);
    return samples;
  }

  std::vector<std::uint8_t> bytes_;
  VirtualOutput* output_ = nullptr;
  AudioMixer* mixer_ = nullptr;
};

TEST_F(StreamedSoundTest, HoldsTheCompressedBytesAndKnowsItsLengthUpFront) {
  auto streamed = Sound::streamFromMemory(bytes_);
  auto whole = Sound::fromMemory(bytes_);
  ASSERT_TRUE(streamed && whole);
  EXPECT_TRUE(streamed->streamed());
  EXPECT_FALSE(whole->streamed());
  EXPECT_FALSE(streamed->pcm());
  EXPECT_EQ(streamed->byteSize(), bytes_.size());
  // The size reported for a streamed sound is that of the compressed bytes, so a memory budget
  // based on it sees less than a tenth of the decoded size.
  EXPECT_LT(streamed->byteSize() * 10, whole->byteSize());
  EXPECT_NEAR(streamed->durationMs(), whole->durationMs(), 60);
  // Sharing gives a second sound over the same encoded object. The handles are compared here, not
  // the bytes.
  auto copy = streamed->share();
  EXPECT_EQ(copy->encoded(), streamed->encoded());

  auto stream = Mp3Stream::open(streamed->encoded());
  ASSERT_TRUE(stream);
  // The frame count announced before decoding must match exactly what a full read delivers, and
  // after that the stream has to report itself dry.
  EXPECT_EQ(readAll(*stream).size(), streamed->encoded()->frames() * PcmBuffer::kChannels);
  EXPECT_TRUE(stream->dry());
}

TEST_F(StreamedSoundTest, AStartPointGivesTheSameSamplesAsReadingUpToIt) {
  auto audio = EncodedAudio::fromMp3(bytes_);
  ASSERT_TRUE(audio);
  auto full = Mp3Stream::open(audio);
  auto all = readAll(*full);
  // The starts cover the second frame, an uneven position (1152 * 3 + 17 = 3473), one far into the
  // track, and one with 100 frames left to read.
  for (std::size_t start :
       {std::size_t{1}, std::size_t{1152 * 3 + 17}, std::size_t{441'000}, audio->frames() - 100}) {
    auto stream = Mp3Stream::open(audio, start);
    ASSERT_TRUE(stream) << start;
    EXPECT_EQ(stream->startFrame(), start);
    auto rest = readAll(*stream);
    // This has to be a fatal check before the comparison below: `std::equal` with three iterators
    // walks `all` for as long as `rest` lasts and doesn't know where `all` ends.
    ASSERT_EQ(rest.size(), all.size() - start * PcmBuffer::kChannels) << start;
    // The decoder's warm-up after a seek may round a sample differently, never more.
    auto near = [](std::int16_t a, std::int16_t b) { return std::abs(a - b) <= 2; };
    EXPECT_TRUE(std::equal(rest.begin(), rest.end(), all.begin() + start * PcmBuffer::kChannels, near))
        << start;
  }
}

TEST_F(StreamedSoundTest, MalformedBytesGiveNothingOrAShortStreamNeverACrash) {
  std::vector<std::uint8_t> noise(64 * 1024);
  // The filler is computed, not random, so a failing case can be repeated. For i = 1 the product
  // 2654435761 shifted right by 13 is 324027, whose low byte is 187.
  for (std::size_t i = 0; i < noise.size(); ++i)
    noise[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 13);
  auto withHead = [&](std::vector<std::uint8_t> head) {
    head.insert(head.end(), noise.begin(), noise.end());
    return head;
  };
  auto cut = [&](std::size_t length) {
    return std::vector<std::uint8_t>(bytes_.begin(), bytes_.begin() + length);
  };
  auto damaged = bytes_;
  // XOR with a nonzero value changes each byte it touches. The last index hit is 59,998, so the
  // track must be longer than that.
  for (std::size_t i = 20'000; i < 60'000; i += 7) damaged[i] ^= 0x5A;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // The first tag head announces a body of 2048 bytes, which fits in the noise behind it. The
  // oversized one sets all 28 size bits and so claims 268,435,455 bytes while nothing follows.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"noise", noise},
      {"a frame sync before noise", withHead({0xFF, 0xFB, 0x90, 0x64})},
      {"a tag head before noise", withHead({'I', 'D', '3', 4, 0, 0, 0, 0, 0x10, 0})},
      {"a tag that claims more than there is", {'I', 'D', '3', 4, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F}},
      {"a few header bytes", cut(8)},
      {"cut inside the first frames", cut(700)},
      {"cut in the middle", cut(bytes_.size() / 2 + 333)},
      {"damaged in the middle", damaged},
  };
  // Refusing the bytes, as a sound or as a stream, is an accepted result and skips the rest of the
  // case. Whatever does open must come to an end: a stream that kept giving frames would hang in
  // `readAll` instead of failing a check.
  for (const auto& test : cases) {
    auto sound = Sound::streamFromMemory(test.bytes);
    if (!sound) continue;
    ASSERT_TRUE(sound->streamed()) << test.name;
    auto stream = Mp3Stream::open(sound->encoded());
    if (!stream) continue;
    EXPECT_LE(readAll(*stream).size(), bytes_.size() * 20) << test.name;  // ends, at most a track's worth
    EXPECT_TRUE(stream->dry()) << test.name;
  }
  auto half = Sound::streamFromMemory(cut(bytes_.size() / 2));
  ASSERT_TRUE(half);
  // The length has to follow the bytes that are present. If it were taken from the size of the
  // whole track, half the file would report about double the expected time.
  EXPECT_NEAR(half->durationMs(), Sound::streamFromMemory(bytes_)->durationMs() / 2, 500);
}

TEST_F(StreamedSoundTest, OtherFormatsAreDecodedWhole) {
  // The streaming entry point also accepts formats it doesn't stream and hands back an ordinary
  // decoded sound, so a caller has to ask `streamed()` before relying on `encoded()`.
  auto sound = Sound::streamFromMemory(wavFile(300));
  ASSERT_TRUE(sound);
  EXPECT_FALSE(sound->streamed());
  EXPECT_NEAR(sound->durationMs(), 300, 2);
}

TEST_F(StreamedSoundTest, AStreamedChannelPlaysFromItsStartPointToTheEndAndCompletes) {
  auto sound = Sound::streamFromMemory(bytes_);
  ASSERT_TRUE(sound);
  double duration = sound->durationMs();
  // Starting 1500 ms before the end lets the test reach completion quickly and also proves that
  // the start point reaches the output.
  auto channel = sound->play({.startMs = duration - 1500, .volume = 0.4, .group = ChannelGroup::Music});
  ASSERT_TRUE(channel);
  int completions = 0;
  auto subscription = channel->on(SoundChannel::ON_COMPLETE, [&](Event&) { ++completions; });
  ASSERT_EQ(output_->starts().size(), 1u);
  const auto& start = output_->starts()[0];
  EXPECT_EQ(start.encoded, sound->encoded());
  EXPECT_NEAR(start.fromMs, duration - 1500, 0.1);
  EXPECT_DOUBLE_EQ(start.volume, 0.4);
  EXPECT_EQ(mixer_->freeSlots(ChannelGroup::Music), AudioMixer::kMusicSlots - 1);

  loop().advance(1000ms);
  EXPECT_NEAR(channel->positionMs(), duration - 500, 0.1);
  EXPECT_EQ(completions, 0);
  // 500 ms are left at this point. The extra millisecond leaves room for a duration that isn't a
  // whole number.
  loop().advance(501ms);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(channel->playing());
  // A finished channel keeps reporting the end of the track as its position, and its mixer slot is
  // free again.
  EXPECT_DOUBLE_EQ(channel->positionMs(), duration);
  EXPECT_EQ(mixer_->freeSlots(ChannelGroup::Music), AudioMixer::kMusicSlots);
  // A start point exactly at the end leaves nothing to play, so no channel is given and the result
  // must be checked.
  EXPECT_FALSE(sound->play({.startMs = duration}));
}

TEST_F(StreamedSoundTest, TwoStreamsOfOneTrackSoundAtOnce) {
  auto sound = Sound::streamFromMemory(bytes_);
  ASSERT_TRUE(sound);
  auto fading = sound->play({.startMs = 20'000, .group = ChannelGroup::Music});
  // The two channels share the compressed bytes but take separate slots and read positions, which
  // is what a crossfade needs.
  auto next = sound->share()->play({.volume = 0.5, .group = ChannelGroup::Music});
  ASSERT_TRUE(fading && next);
  EXPECT_EQ(output_->soundingCount(), 2);
  // Volume belongs to the slot, not to the sound, so fading one channel leaves the other at 0.5.
  fading->setVolume(0.1);
  EXPECT_DOUBLE_EQ(output_->slot(fading->slot()).volume, 0.1);
  EXPECT_DOUBLE_EQ(output_->slot(next->slot()).volume, 0.5);
  fading->stop();
  EXPECT_EQ(output_->soundingCount(), 1);
  EXPECT_TRUE(next->playing());
}

}  // namespace
}  // namespace qv::test
