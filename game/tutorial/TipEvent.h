#pragma once

#include <memory>
#include <string>

#include "platform/event/Event.h"
#include "platform/event/EventType.h"

namespace qv {

// Raised on the tip queue when a queued tip leaves the queue for any reason: its bubble was
// closed, the queue was stopped, or the tip was taken out. Whoever waits on a tip it queued
// goes on from here.
class TipEvent : public Event {
 public:
  static constexpr EventType<TipEvent> ON_TIP_CLOSED{"onTipClosed"};

  TipEvent(std::string type, std::string code);

  const std::string& code() const { return code_; }
  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;

 private:
  std::string code_;
};

}  // namespace qv
