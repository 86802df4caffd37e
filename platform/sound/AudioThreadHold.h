#pragma once

#include <cstdint>

namespace qv {

// Keeps SDL's audio thread asleep while nothing plays: a paused device is still fed silence
// buffer after buffer, so the thread is held on the device's lock instead until a sound starts.
// Released before the device closes (closing waits for the thread).
class AudioThreadHold {
 public:
  AudioThreadHold() = default;
  ~AudioThreadHold() { release(); }
  AudioThreadHold(const AudioThreadHold&) = delete;
  AudioThreadHold& operator=(const AudioThreadHold&) = delete;

  void hold();
  void release();
  bool held() const { return device_ != 0; }

 private:
  std::uint32_t device_ = 0;  // the device whose lock is taken, 0 while none is
};

}  // namespace qv
