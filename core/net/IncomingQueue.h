#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

// The server's numbered messages of one session, delivered strictly in id order: a message
// ahead of a gap is held back until the gap closes.
class IncomingQueue {
 public:
  struct Message {
    Json headers;
    Json body;
    bool hasBody = false;
  };

  enum class Verdict {
    Deliver,  // the next id: deliver it now, then takeReady()
    Hold,     // ahead of a gap: kept, acknowledged, and a resend will be asked for
    Again,    // already delivered: acknowledged again (the first "ack" may have been lost), not delivered
    Refuse,   // too many held already: not acknowledged, so the server sends it again later
  };

  static constexpr std::size_t kMaxHeld = 4096;

  Verdict accept(std::int64_t id, Message& message);
  // The held messages that now follow without a gap, in id order; they count as delivered.
  std::vector<Message> takeReady();
  void reset();

  // Delivered ids of this session (only the latest is kept: older ones are below nextId()).
  bool delivered(std::int64_t id) const { return executed_.count(id) != 0; }
  void markDelivered(std::int64_t id);

  std::int64_t nextId() const { return next_; }
  std::int64_t maxId() const { return max_; }
  std::int64_t resendToId() const { return resendTo_; }
  void setResendToId(std::int64_t id) { resendTo_ = id; }
  bool holding() const { return !held_.empty(); }
  std::int64_t firstHeldId() const { return held_.empty() ? 0 : held_.begin()->first; }
  std::size_t heldCount() const { return held_.size(); }

 private:
  std::int64_t next_ = 1;
  std::int64_t max_ = 0;
  std::int64_t resendTo_ = 0;
  std::map<std::int64_t, Message> held_;
  std::set<std::int64_t> executed_;
};

}  // namespace qv
