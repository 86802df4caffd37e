#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace qv {

// A list of objects that holds none of them: entries whose object is gone drop out by themselves.
// Registries of what is open (windows, overlays, close-ups) keep their order in one of these.
template <class T>
class LiveList {
 public:
  using Ptr = std::shared_ptr<T>;

  void add(const Ptr& item) {
    if (item) entries_.push_back(item);
  }
  // Adds at the end unless the object is listed already.
  void addOnce(const Ptr& item) {
    if (!contains(item.get())) add(item);
  }
  // Removes the first entry of the object; false when it was not listed.
  bool remove(const T* item) {
    prune();
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const auto& weak) { return weak.lock().get() == item; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }
  // Drops the entries of the objects the predicate accepts (it is given a live Ptr).
  template <class Pred>
  void removeIf(Pred pred) {
    std::erase_if(entries_, [&](const auto& weak) {
      auto item = weak.lock();
      return !item || pred(item);
    });
  }
  void clear() { entries_.clear(); }

  bool contains(const T* item) const {
    return item && std::any_of(entries_.begin(), entries_.end(),
                               [&](const auto& weak) { return weak.lock().get() == item; });
  }
  // The live objects, oldest first.
  std::vector<Ptr> items() const {
    prune();
    std::vector<Ptr> live;
    live.reserve(entries_.size());
    for (const auto& weak : entries_)
      if (auto item = weak.lock()) live.push_back(std::move(item));
    return live;
  }
  Ptr newest() const {
    prune();
    return entries_.empty() ? nullptr : entries_.back().lock();
  }
  // Empties the list and hands back what was in it, so closing them all cannot meet a changing list.
  std::vector<Ptr> take() {
    auto live = items();
    entries_.clear();
    return live;
  }
  std::size_t size() const {
    prune();
    return entries_.size();
  }
  bool empty() const { return size() == 0; }

 private:
  void prune() const {
    std::erase_if(entries_, [](const auto& weak) { return weak.expired(); });
  }

  mutable std::vector<std::weak_ptr<T>> entries_;
};

}  // namespace qv
