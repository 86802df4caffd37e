#include "core/net/IncomingQueue.h"

namespace qv {

IncomingQueue::Verdict IncomingQueue::accept(std::int64_t id, Message& message) {
  if (id > max_) max_ = id;
  if (id == next_) {
    ++next_;
    return Verdict::Deliver;
  }
  if (id < next_) return Verdict::Again;
  if (held_.size() >= kMaxHeld && !held_.count(id)) return Verdict::Refuse;
  resendTo_ = id - 1;
  held_[id] = std::move(message);
  return Verdict::Hold;
}

std::vector<IncomingQueue::Message> IncomingQueue::takeReady() {
  // Everything held right behind the next id goes out at once; the rest waits for its gap.
  std::vector<Message> ready;
  for (auto it = held_.begin(); it != held_.end() && it->first == next_; it = held_.erase(it)) {
    ready.push_back(std::move(it->second));
    ++next_;
  }
  return ready;
}

void IncomingQueue::markDelivered(std::int64_t id) {
  executed_.erase(executed_.begin(), executed_.lower_bound(next_ - 1));
  executed_.insert(id);
}

void IncomingQueue::reset() {
  next_ = 1;
  max_ = 0;
  resendTo_ = 0;
  held_.clear();
  executed_.clear();
}

}  // namespace qv
