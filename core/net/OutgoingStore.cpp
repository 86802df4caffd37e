#include "core/net/OutgoingStore.h"

namespace qv {

std::vector<const OutgoingStore::Frame*> OutgoingStore::range(std::int64_t from, std::int64_t to) const {
  std::vector<const Frame*> result;
  // Walk the map, not the numbers: the range comes from the server and may be huge.
  for (auto it = frames_.lower_bound(from); it != frames_.end() && it->first <= to; ++it)
    result.push_back(&it->second);
  return result;
}

bool OutgoingStore::holdsCall(std::int64_t rpcId) const {
  for (const auto& [id, frame] : frames_)
    if (frame.rpcId == rpcId) return true;
  return false;
}

std::vector<std::int64_t> OutgoingStore::reset() {
  std::vector<std::int64_t> calls;
  for (const auto& [id, frame] : frames_)
    if (frame.rpcId) calls.push_back(frame.rpcId);
  frames_.clear();
  nextId_ = 1;
  return calls;
}

}  // namespace qv
