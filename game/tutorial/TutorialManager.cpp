#include "game/tutorial/TutorialManager.h"

#include "core/storage/StorageManager.h"

namespace qv {

TutorialManager::TutorialManager(std::shared_ptr<StorageManager> storage) {
  if (!storage) return;
  Json stored = storage->setVarUnlessDefined(kClosedTipsKey, Json::object());
  if (stored.is_object()) closedTips_ = stored;
}

bool TutorialManager::tip(const std::string& code, const std::shared_ptr<DisplayObject>& target,
                          const Json&) {
  if (code.empty() || queued(code) || closedTips_.contains(code)) return false;
  queue_.push_back({code, target});
  return true;
}

bool TutorialManager::queued(const std::string& code) const {
  for (const auto& entry : queue_)
    if (entry.code == code) return true;
  return false;
}

void TutorialManager::reset() {
  queue_.clear();
}

}  // namespace qv
