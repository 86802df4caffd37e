#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/pool/QrvPoolable.h"
#include "platform/log/Log.h"

namespace qv {

// Keeps every object it made, hands out the oldest free one before making a new one, and takes
// objects back. Only objects this pool made are taken back, so no object is ever handed out or
// destroyed by two pools.
template <class T>
requires std::is_base_of_v<QrvPoolable, T>
class ObjectPool : public ObjectPoolBase {
 public:
  using Factory = std::function<std::shared_ptr<T>(const Params& config)>;

  explicit ObjectPool(Factory factory) : factory_(std::move(factory)) {}
  ~ObjectPool() override { destroy(); }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  std::shared_ptr<T> getItem(const Params& config = {}) {
    if (!free_.empty()) {
      std::shared_ptr<T> item = free_.front();
      free_.pop_front();
      item->setupPoolObject(config);
      return item;
    }
    std::shared_ptr<T> item = factory_ ? factory_(config) : nullptr;
    if (!item) return nullptr;
    item->setObjectPool(this);
    items_.push_back(item);
    item->createPoolObject(config);
    return item;
  }

  // Returns false (and changes nothing) for an object this pool did not make.
  bool freeItem(const std::shared_ptr<T>& item) {
    if (!item || std::find(items_.begin(), items_.end(), item) == items_.end()) {
      Log::warn("object pool: refused an object it did not make");
      return false;
    }
    if (std::find(free_.begin(), free_.end(), item) != free_.end()) return true;
    item->freePoolObject();
    free_.push_back(item);
    return true;
  }

  void freeAll() {
    for (const auto& item : std::vector<std::shared_ptr<T>>(items_)) freeItem(item);
  }

  std::size_t busyLength() const { return items_.size() - free_.size(); }
  std::size_t freeLength() const { return free_.size(); }

  // Calls fn on every object, busy and free, in creation order.
  void call(const std::function<void(T&)>& fn) {
    for (const auto& item : std::vector<std::shared_ptr<T>>(items_)) fn(*item);
  }

  void destroy() {
    std::vector<std::shared_ptr<T>> items = std::move(items_);
    items_.clear();
    free_.clear();
    for (const auto& item : items) {
      item->destroy();
      item->setObjectPool(nullptr);
    }
  }

 private:
  Factory factory_;
  std::vector<std::shared_ptr<T>> items_;
  std::deque<std::shared_ptr<T>> free_;
};

}  // namespace qv
