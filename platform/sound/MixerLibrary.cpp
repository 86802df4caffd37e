/*
 * Fills a table of SDL_mixer function pointers on first use, looking each one up by name in the
 * shared library, and records whether that worked.
 */
#include "platform/sound/MixerLibrary.h"

#include "platform/native/SharedLibrary.h"

namespace qv {

const MixerLibrary& MixerLibrary::instance() {
  static const MixerLibrary library;
  return library;
}

MixerLibrary::MixerLibrary() {
  // Static, so the library object outlives this constructor along with the pointers taken from it.
  static SharedLibrary shared({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
  // The pointer's type comes from the member's own declaration in the header, while the name is
  // plain text the compiler cannot check against it.
  init = shared.function<decltype(init)>("Mix_Init");
  quit = shared.function<decltype(quit)>("Mix_Quit");
  openAudioDevice = shared.function<decltype(openAudioDevice)>("Mix_OpenAudioDevice");
  closeAudio = shared.function<decltype(closeAudio)>("Mix_CloseAudio");
  allocateChannels = shared.function<decltype(allocateChannels)>("Mix_AllocateChannels");
  loadWavRw = shared.function<decltype(loadWavRw)>("Mix_LoadWAV_RW");
  freeChunk = shared.function<decltype(freeChunk)>("Mix_FreeChunk");
  channelFinished = shared.function<decltype(channelFinished)>("Mix_ChannelFinished");
  registerEffect = shared.function<decltype(registerEffect)>("Mix_RegisterEffect");
  unregisterAllEffects = shared.function<decltype(unregisterAllEffects)>("Mix_UnregisterAllEffects");
  playChannel = shared.function<decltype(playChannel)>("Mix_PlayChannel");
  volume = shared.function<decltype(volume)>("Mix_Volume");
  haltChannel = shared.function<decltype(haltChannel)>("Mix_HaltChannel");
  playing = shared.function<decltype(playing)>("Mix_Playing");
  setPostMix = shared.function<decltype(setPostMix)>("Mix_SetPostMix");
  // Taken after the last lookup; an empty text is what counts as loaded.
  error_ = shared.failure("the sound library");
  loaded_ = error_.empty();
}

}  // namespace qv
