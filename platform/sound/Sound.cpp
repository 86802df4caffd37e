/*
 * Wraps decoded or compressed audio in a Sound and hands playback to the mixer. The factories
 * return null instead of a sound without audio, so what they build holds either samples or
 * compressed bytes.
 */
#include "platform/sound/Sound.h"

#include "platform/sound/Mp3Stream.h"
#include "platform/sound/SoundChannel.h"

namespace qv {

std::shared_ptr<Sound> Sound::fromMemory(std::span<const std::uint8_t> bytes) {
  auto pcm = AudioMixer::instance().device().decode(bytes);
  if (!pcm) return nullptr;
  return fromPcm(std::move(*pcm));
}

std::shared_ptr<Sound> Sound::streamFromMemory(std::span<const std::uint8_t> bytes) {
  if (!Mp3Stream::looksLikeMp3(bytes)) return fromMemory(bytes);
  // Bytes that look like MP3 but fail the scan end as null here; they are not passed on to
  // fromMemory.
  return fromEncoded(EncodedAudio::fromMp3(bytes));
}

std::shared_ptr<Sound> Sound::fromPcm(PcmBuffer pcm) {
  if (pcm.frames() == 0) return nullptr;
  return std::make_shared<Sound>(std::make_shared<const PcmBuffer>(std::move(pcm)));
}

std::shared_ptr<Sound> Sound::fromEncoded(std::shared_ptr<const EncodedAudio> encoded) {
  if (!encoded) return nullptr;
  return std::make_shared<Sound>(nullptr, std::move(encoded));
}

std::shared_ptr<Sound> Sound::share() const {
  return std::make_shared<Sound>(pcm_, encoded_);
}

std::shared_ptr<SoundChannel> Sound::play(const PlayOptions& options) const {
  // The mixer receives shared ownership, so this object must already be held by a shared_ptr.
  return AudioMixer::instance().play(shared_from_this(), options);
}

}  // namespace qv
