#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

class DisplayObject;
class StorageManager;

// The tip queue. Tips are queued by code, each at most once, with the object it points at; the
// tip popup that shows them one at a time joins it with the game logic.
class TutorialManager {
 public:
  static constexpr const char* kClosedTipsKey = "closedTips";

  struct QueuedTip {
    std::string code;
    std::weak_ptr<DisplayObject> target;
  };

  // Takes the stored closed tips, storing an empty set when there is none.
  explicit TutorialManager(std::shared_ptr<StorageManager> storage = nullptr);

  // Queues the tip unless it is queued already or the player closed it before; true when queued.
  bool tip(const std::string& code, const std::shared_ptr<DisplayObject>& target = nullptr,
           const Json& config = nullptr);
  // On sign-out: the queue is emptied and the closed-tip list loaded from the server forgotten.
  void reset();

  const std::vector<QueuedTip>& queue() const { return queue_; }
  bool queued(const std::string& code) const;

 private:
  Json closedTips_ = Json::object();
  std::vector<QueuedTip> queue_;
};

}  // namespace qv
