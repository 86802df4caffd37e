#pragma once

#include <memory>
#include <string>

#include "platform/event/Subscription.h"
#include "platform/loop/TimerHandle.h"

namespace qv {

class TextField;

// The bottom bar's gamble hourglass: the current hero's cool-down as hours and minutes ("06:00"),
// taken whole from each announcement and counted down a minute at a time; "00:00" once it is over.
class GambleHourglass {
 public:
  static constexpr int kStepSeconds = 60;

  explicit GambleHourglass(std::shared_ptr<TextField> label);
  ~GambleHourglass();

  int remainSeconds() const { return remainSeconds_; }
  std::string text() const;
  static std::string format(int seconds);

 private:
  void take(int seconds);
  void tick();
  void show();

  std::shared_ptr<TextField> label_;
  int remainSeconds_ = 0;
  Subscription announcements_;
  TimerHandle step_;
};

}  // namespace qv
