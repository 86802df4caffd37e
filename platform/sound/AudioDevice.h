#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/sound/PcmBuffer.h"

namespace qv {

// The opened audio device and SDL_mixer. Sounds decode through it into PcmBuffer's format.
// When the chosen driver cannot open (no sound card, no server), it falls back to SDL's dummy
// driver, so decoding, channels and completions keep working in silence.
class AudioDevice {
 public:
  static constexpr std::size_t kMaxEncodedBytes = 16u << 20;
  static constexpr int kMixerChannels = 32;

  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool isOpen() const { return open_; }
  // The SDL driver in use ("pulseaudio", "alsa", "dummy"), empty when closed.
  const std::string& driver() const { return driver_; }

  // Decodes MP3, WAV or any format SDL_mixer reads; nothing for unreadable or oversized input.
  std::optional<PcmBuffer> decode(std::span<const std::uint8_t> bytes) const;

 private:
  bool openWithCurrentDriver();
  void closeSubsystem();

  bool open_ = false;
  bool subsystem_ = false;
  std::string driver_;
};

}  // namespace qv
