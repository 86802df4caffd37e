#pragma once

#include <SDL2/SDL_mixer.h>

#include <string>

namespace qv {

// The sound library's functions, opened when the audio device first opens rather than at the
// start: it brings two dozen codec and synthesiser libraries the first frame has no use for.
// A device that finds it missing plays in silence.
class MixerLibrary {
 public:
  // Opened once; check loaded() before any call.
  static const MixerLibrary& instance();

  bool loaded() const { return loaded_; }
  const std::string& error() const { return error_; }

  decltype(&::Mix_Init) init = nullptr;
  decltype(&::Mix_Quit) quit = nullptr;
  decltype(&::Mix_OpenAudioDevice) openAudioDevice = nullptr;
  decltype(&::Mix_CloseAudio) closeAudio = nullptr;
  decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&::Mix_LoadWAV_RW) loadWavRw = nullptr;
  decltype(&::Mix_FreeChunk) freeChunk = nullptr;
  decltype(&::Mix_ChannelFinished) channelFinished = nullptr;
  decltype(&::Mix_RegisterEffect) registerEffect = nullptr;
  decltype(&::Mix_UnregisterAllEffects) unregisterAllEffects = nullptr;
  decltype(&::Mix_PlayChannel) playChannel = nullptr;
  decltype(&::Mix_Volume) volume = nullptr;
  decltype(&::Mix_HaltChannel) haltChannel = nullptr;
  // What is playing and what is mixed, as a test hears it.
  decltype(&::Mix_Playing) playing = nullptr;
  decltype(&::Mix_SetPostMix) setPostMix = nullptr;

 private:
  MixerLibrary();

  bool loaded_ = false;
  std::string error_;
};

}  // namespace qv
