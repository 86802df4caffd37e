#pragma once

#include <memory>
#include <string>

#include "platform/loop/TimerHandle.h"

namespace qv {

class Animation;
class TextField;

// The bottom bar's line of incoming chat messages, newest first, shown 5 s after the latest one
// and then faded out (0.5 s) and emptied. A message that arrives during the fade stops it, so the
// line shows at full opacity for its own 5 s.
class WhisperLine {
 public:
  static constexpr double kShownMs = 5000;
  static constexpr double kFadeSeconds = 0.5;

  WhisperLine();
  ~WhisperLine();
  WhisperLine(const WhisperLine&) = delete;
  WhisperLine& operator=(const WhisperLine&) = delete;

  void add(const std::string& line);
  void clear();
  const std::shared_ptr<TextField>& field() const { return field_; }

 private:
  void expire();

  std::shared_ptr<TextField> field_;
  TimerHandle timer_;
  std::shared_ptr<Animation> fade_;
};

}  // namespace qv
