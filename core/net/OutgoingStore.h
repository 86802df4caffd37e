#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qv {

// The client's numbered frames of one session, kept byte for byte until the server
// acknowledges them, so that they can be written again after a resend request or a renewal.
class OutgoingStore {
 public:
  struct Frame {
    std::string bytes;
    std::int64_t rpcId = 0;  // the remote call the frame carries, 0 for none
  };
  using Frames = std::map<std::int64_t, Frame>;

  std::int64_t nextId() const { return nextId_; }
  // The id for the next frame.
  std::int64_t take() { return nextId_++; }
  void store(std::int64_t id, std::string bytes, std::int64_t rpcId) {
    frames_[id] = {std::move(bytes), rpcId};
  }
  void acknowledge(std::int64_t id) { frames_.erase(id); }

  const Frames& frames() const { return frames_; }
  // The stored frames with ids from..to inclusive, in id order.
  std::vector<const Frame*> range(std::int64_t from, std::int64_t to) const;
  bool holdsCall(std::int64_t rpcId) const;

  // Starts over from id 1; returns the remote calls whose frames were dropped.
  std::vector<std::int64_t> reset();

 private:
  std::int64_t nextId_ = 1;
  Frames frames_;
};

}  // namespace qv
