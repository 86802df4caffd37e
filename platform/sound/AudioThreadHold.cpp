#include "platform/sound/AudioThreadHold.h"

#include <SDL2/SDL.h>

namespace qv {

namespace {
// SDL_mixer keeps its device's id to itself; it is the one device this process opens.
SDL_AudioDeviceID openDevice() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return 0;
  constexpr SDL_AudioDeviceID kIdsLooked = 16;
  for (SDL_AudioDeviceID id = 1; id <= kIdsLooked; ++id)
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
  return 0;
}
}  // namespace

void AudioThreadHold::hold() {
  if (held()) return;
  device_ = openDevice();
  if (device_ != 0) SDL_LockAudioDevice(device_);
}

void AudioThreadHold::release() {
  if (!held()) return;
  SDL_UnlockAudioDevice(device_);
  device_ = 0;
}

}  // namespace qv
