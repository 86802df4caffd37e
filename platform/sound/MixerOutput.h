#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "platform/event/Subscription.h"
#include "platform/lifetime/LifetimeToken.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/AudioThreadHold.h"

struct Mix_Chunk;

namespace qv {

class Loop;

// Plays on SDL_mixer's channels, one per slot. SDL_mixer reports a finished channel on its audio
// thread; the report is queued under a mutex, a descriptor the loop watches wakes it, and the
// report is handed to the finish handler there, so listeners always run on the loop's thread. A slot is
// reused only after its report was handed over, so a late report can never be taken for the next sound on the
// same channel. A stream plays as a short silent chunk looping on its channel, which a channel effect fills
// from the stream's decoder on the audio thread; when the decoder runs dry the effect plays
// silence and flags the slot, and the loop halts it, so its end is reported like any other.
// While no slot sounds, the audio thread is held asleep.
class MixerOutput : public AudioOutput {
 public:
  explicit MixerOutput(int slots, Loop& loop);
  ~MixerOutput() override;

  int slotCount() const override { return static_cast<int>(slots_.size()); }
  void setFinishHandler(FinishHandler handler) override { onFinish_ = std::move(handler); }
  bool start(int slot, std::shared_ptr<const PcmBuffer> pcm, std::size_t startFrame, double volume) override;
  bool startStream(int slot, std::unique_ptr<Mp3Stream> stream, double volume) override;
  void setVolume(int slot, double volume) override;
  void halt(int slot) override;

  // Halts the streams that ran dry and hands queued finish reports to the handler (the poller
  // calls it every turn).
  void drainFinished();

  // What a stream's channel effect reads on the audio thread.
  struct Feed {
    std::unique_ptr<Mp3Stream> stream;
    std::atomic<bool> dry{false};
  };

 private:
  struct Slot {
    // A view into pcm, which it keeps alive while it sounds, or a stream's looping silence.
    std::unique_ptr<Mix_Chunk> chunk;
    std::shared_ptr<const PcmBuffer> pcm;
    std::unique_ptr<Feed> feed;
  };

  bool valid(int slot) const { return slot >= 0 && slot < slotCount(); }
  bool play(int slot, std::unique_ptr<Mix_Chunk> chunk, int loops, double volume);
  void haltDryStreams();
  void holdWhileSilent();

  std::vector<Slot> slots_;
  FinishHandler onFinish_;
  Subscription poller_;
  Subscription wake_;
  AudioThreadHold hold_;
  LifetimeToken lifetime_;
};

}  // namespace qv
