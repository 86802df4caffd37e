#pragma once

#include <functional>
#include <vector>

#include "platform/event/Subscription.h"

namespace qv {

// The notices after which a log-in or a registration sent to the server will get no answer: the
// link's drop, error, time-out or an unreachable server, a refused registration, a database error
// and the server's error push. A form waiting on the server listens to all of them and leaves its
// busy state on any.
class UnansweredWait {
 public:
  UnansweredWait() = delete;

  [[nodiscard]] static std::vector<Subscription> listen(std::function<void()> ended);
};

}  // namespace qv
