#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/sound/PcmBuffer.h"

namespace qv {

class Mp3Stream;

// Where the mixer's channels sound: SDL_mixer (MixerOutput) or a model on the loop's clock
// (VirtualOutput). Slots are numbered from 0; the mixer decides which slot plays what.
class AudioOutput {
 public:
  // Reports, on the loop's thread, that a slot has stopped sounding (its end, or after halt).
  using FinishHandler = std::function<void(int slot)>;

  virtual ~AudioOutput() = default;

  virtual int slotCount() const = 0;
  virtual void setFinishHandler(FinishHandler handler) = 0;
  // Plays the buffer from startFrame to its end on a free slot at a volume of 0 to 1.
  virtual bool start(int slot, std::shared_ptr<const PcmBuffer> pcm, std::size_t startFrame,
                     double volume) = 0;
  // Plays the stream from where it stands to its end, or until its data runs dry.
  virtual bool startStream(int slot, std::unique_ptr<Mp3Stream> stream, double volume) = 0;
  virtual void setVolume(int slot, double volume) = 0;
  // Silences the slot at once; its finish is reported like an end, now or on a later turn.
  virtual void halt(int slot) = 0;
};

}  // namespace qv
