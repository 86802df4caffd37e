#pragma once

#include <memory>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/EncodedAudio.h"
#include "platform/sound/Mp3Stream.h"

namespace qv {

// An output that sounds nothing and follows the loop's clock: a slot ends when its remaining
// frames have played in loop time (a stream's by the length its scan found). It records what was
// started, so tests (and a machine without audio) can see what plays, from where and how loud.
class VirtualOutput : public AudioOutput {
 public:
  struct Start {
    int slot;
    std::shared_ptr<const PcmBuffer> pcm;
    double fromMs;
    double volume;
    std::int64_t atMs;                                      // loop time of the start
    std::shared_ptr<const EncodedAudio> encoded = nullptr;  // a streamed sound's (pcm is null)
  };
  struct SlotState {
    bool sounding = false;
    double volume = 0;
    std::shared_ptr<const PcmBuffer> pcm;
    std::shared_ptr<const EncodedAudio> encoded = nullptr;
  };

  explicit VirtualOutput(int slots = 32, Loop& loop = Loop::main());
  ~VirtualOutput() override;

  int slotCount() const override { return static_cast<int>(slots_.size()); }
  void setFinishHandler(FinishHandler handler) override { onFinish_ = std::move(handler); }
  bool start(int slot, std::shared_ptr<const PcmBuffer> pcm, std::size_t startFrame, double volume) override;
  bool startStream(int slot, std::unique_ptr<Mp3Stream> stream, double volume) override;
  void setVolume(int slot, double volume) override;
  void halt(int slot) override;

  const std::vector<Start>& starts() const { return starts_; }
  SlotState slot(int index) const;
  int soundingCount() const;

 private:
  struct Slot {
    SlotState state;
    std::unique_ptr<Mp3Stream> stream;
    TimerHandle end;
  };
  bool valid(int slot) const { return slot >= 0 && slot < slotCount(); }
  bool available(int slot) const { return valid(slot) && !slots_[slot].state.sounding; }
  void sound(int slot, SlotState state, double fromMs, double remainingMs);
  void finish(int slot);

  Loop& loop_;
  std::vector<Slot> slots_;
  std::vector<Start> starts_;
  FinishHandler onFinish_;
};

}  // namespace qv
