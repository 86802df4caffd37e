/*
 * Accepts MP3 bytes only after a full scan finds at least one frame, then copies them, so the
 * caller's buffer may go once fromMp3 returns.
 */
#include "platform/sound/EncodedAudio.h"

#include "platform/sound/AudioDevice.h"
#include "platform/sound/Mp3Stream.h"
#include "platform/sound/PcmBuffer.h"

namespace qv {

std::shared_ptr<const EncodedAudio> EncodedAudio::fromMp3(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > AudioDevice::kMaxEncodedBytes) return nullptr;
  auto frames = Mp3Stream::scanFrames(bytes);
  if (!frames || *frames == 0) return nullptr;
  return std::make_shared<const EncodedAudio>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), *frames);
}

double EncodedAudio::durationMs() const {
  // Frames count at the mixer's rate, not the file's: 88200 frames last 2000 ms.
  return static_cast<double>(frames_) * 1000.0 / PcmBuffer::kRate;
}

std::size_t EncodedAudio::frameAt(double ms) const {
  return PcmBuffer::frameAt(ms, frames_);
}

}  // namespace qv
