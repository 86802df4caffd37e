#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

struct mpg123_handle_struct;

namespace qv {

class EncodedAudio;

// One channel's decoder over compressed MP3 bytes: hands out the mixer's format (44.1 kHz
// signed 16-bit stereo; other rates resampled, mono doubled) a small chunk at a time. Opened and
// placed on the loop's thread, then read by the audio thread alone. Damaged data never crashes
// it: the stream goes dry where the decoder gives up.
class Mp3Stream {
 public:
  // An ID3 tag or an MPEG audio frame sync at the start.
  static bool looksLikeMp3(std::span<const std::uint8_t> bytes);
  // The length in the mixer's frames of MP3 bytes, from a scan of every frame header; nothing
  // when the bytes are not MP3 or do not decode to the mixer's format.
  static std::optional<std::size_t> scanFrames(std::span<const std::uint8_t> bytes);
  // A decoder placed at the start frame; nullptr when it cannot open or seek there.
  static std::unique_ptr<Mp3Stream> open(std::shared_ptr<const EncodedAudio> audio,
                                         std::size_t startFrame = 0);

  ~Mp3Stream();
  Mp3Stream(const Mp3Stream&) = delete;
  Mp3Stream& operator=(const Mp3Stream&) = delete;

  const std::shared_ptr<const EncodedAudio>& audio() const { return audio_; }
  std::size_t startFrame() const { return startFrame_; }
  // Decodes up to `frames` frames into out (interleaved stereo); fewer only once it runs dry.
  std::size_t read(std::int16_t* out, std::size_t frames);
  bool dry() const { return dry_; }

  // The bytes mpg123 reads through its replaced reader.
  struct Source {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
  };

 private:
  explicit Mp3Stream(std::span<const std::uint8_t> bytes);
  bool openDecoder();

  std::shared_ptr<const EncodedAudio> audio_;
  Source source_;
  mpg123_handle_struct* handle_ = nullptr;
  std::size_t startFrame_ = 0;
  bool dry_ = false;
};

}  // namespace qv
