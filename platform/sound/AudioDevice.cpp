#include "platform/sound/AudioDevice.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "platform/log/Log.h"
#include "platform/sound/MixerLibrary.h"

namespace qv {

namespace {
const MixerLibrary& mix() {
  return MixerLibrary::instance();
}
}  // namespace

AudioDevice::AudioDevice() {
  if (!mix().loaded()) return;  // the library said why; sounds decode to nothing
  if (openWithCurrentDriver()) return;
  Log::warn(std::string("audio: no device (") + SDL_GetError() + "), playing silently");
  closeSubsystem();
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (!openWithCurrentDriver()) {
    Log::error(std::string("audio: even the dummy driver failed: ") + SDL_GetError());
    closeSubsystem();
  }
}

AudioDevice::~AudioDevice() {
  if (open_) {
    mix().haltChannel(-1);
    mix().closeAudio();
    mix().quit();
  }
  closeSubsystem();
}

bool AudioDevice::openWithCurrentDriver() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystem_ = true;
  mix().init(MIX_INIT_MP3);
  // No format changes allowed: SDL converts to the device, and every buffer stays in one format.
  if (mix().openAudioDevice(PcmBuffer::kRate, AUDIO_S16SYS, PcmBuffer::kChannels, 1024, nullptr, 0) != 0)
    return false;
  mix().allocateChannels(kMixerChannels);
  open_ = true;
  const char* name = SDL_GetCurrentAudioDriver();
  driver_ = name ? name : "";
  return true;
}

void AudioDevice::closeSubsystem() {
  if (!subsystem_) return;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
  open_ = false;
  driver_.clear();
}

std::optional<PcmBuffer> AudioDevice::decode(std::span<const std::uint8_t> bytes) const {
  if (!open_ || bytes.empty() || bytes.size() > kMaxEncodedBytes) return std::nullopt;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return std::nullopt;
  // Closed here rather than by the decoder, which leaks it on some short inputs that are no audio.
  Mix_Chunk* chunk = mix().loadWavRw(source, 0);
  SDL_RWclose(source);
  if (!chunk) return std::nullopt;
  PcmBuffer pcm;
  std::size_t whole = chunk->alen - chunk->alen % PcmBuffer::kBytesPerFrame;
  pcm.samples.resize(whole / sizeof(std::int16_t));
  if (whole > 0) std::memcpy(pcm.samples.data(), chunk->abuf, whole);
  mix().freeChunk(chunk);
  if (pcm.samples.empty()) return std::nullopt;
  return pcm;
}

}  // namespace qv
