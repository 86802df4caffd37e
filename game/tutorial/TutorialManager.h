#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/tutorial/TipConfig.h"
#include "platform/event/EventDispatcher.h"
#include "platform/lifetime/LifetimeToken.h"
#include "platform/value/Json.h"
#include "ui/popups/PopupTarget.h"

namespace qv {

class StorageManager;
class TutorialPopup;

// The tip queue. Screens ask for context tips by code; the queue shows them one at a time in a
// bubble with a counter and arrows, and remembers the tips the player closed: on the server for a
// signed-in player (its list is fetched on the first request, which waits until it arrives), in
// local storage otherwise. A tip with a target is queued once; one without is queued each time.
// Each queued tip that leaves the queue, however it leaves, raises TipEvent::ON_TIP_CLOSED.
class TutorialManager : public EventDispatcher {
 public:
  static constexpr const char* kClosedTipsKey = "closedTips";

  // A remote call: the procedure, its parameters, and what to do with the reply's data (null
  // when the call failed or came back without data).
  using Caller = std::function<void(const std::string& procedure, const Json& params,
                                    std::function<void(const Json* data)> done)>;

  struct Config {
    std::shared_ptr<StorageManager> storage;
    std::function<bool()> signedIn;                    // default: the application's sign-in
    std::function<bool(const std::string&)> hasEntry;  // default: the loaded language
    Caller call;                                       // default: a remote call on the socket
  };

  struct QueuedTip {
    std::string code;
    PopupTarget target;
  };

  struct ClosedTip {
    std::string name;
    std::string description;
  };

  explicit TutorialManager(Config config);
  // Takes the stored closed tips, storing an empty set when there is none.
  explicit TutorialManager(std::shared_ptr<StorageManager> storage = nullptr);
  ~TutorialManager() override;
  TutorialManager(const TutorialManager&) = delete;
  TutorialManager& operator=(const TutorialManager&) = delete;

  // Queues a tip; true when it was queued now. A request made while the signed-in player's list
  // is loading is held back (false) and decided when the list arrives.
  bool tip(const std::string& code, const PopupTarget& target = {},
           std::optional<TipConfig> config = std::nullopt);
  bool tip(const std::string& code, const PopupTarget& target, const Json& config);
  void removeTip(const std::string& code);
  void startQueue();
  void stopQueue();
  // On sign-out: the queue stops and the server's list is forgotten.
  void reset();
  void nextTip();
  void prevTip();
  void showTip();

  bool isClosed(const std::string& code) const;
  bool hasTip(const std::string& code) const;
  int queueLength() const { return static_cast<int>(queue_.size()); }
  int currentPosition() const { return currentIndex_ + 1; }
  std::vector<std::string> getClosedTipCodes() const;
  std::vector<ClosedTip> getClosedTips() const;
  void resetAllTips();

  const std::vector<QueuedTip>& queue() const { return queue_; }
  bool queued(const std::string& code) const;
  bool queueStarted() const { return queueStarted_; }
  bool closedListLoaded() const { return closedTips_.has_value(); }
  bool loadingClosed() const { return loadingClosed_; }
  const std::string& currentTipName() const { return currentTipName_; }
  const std::shared_ptr<TutorialPopup>& popup() const { return smallPopup_; }

 private:
  struct Cached {
    std::string code;
    PopupTarget target;
    std::optional<TipConfig> config;
  };

  void loadClosedTips();
  void closedTipsArrived(const Json* data);
  void closeTip(const std::string& code);
  void watchRemoval(const std::string& code, const PopupTarget& target);
  void storeLocal();
  void announceClosed(const std::vector<std::string>& codes);
  void removeQueued(const std::string& code);
  bool signedIn() const;
  std::string entry(const std::string& code, int selector) const;

  Config config_;
  std::vector<QueuedTip> queue_;
  int currentIndex_ = 0;
  bool queueStarted_ = false;
  std::shared_ptr<TutorialPopup> smallPopup_;
  std::string currentTipName_;
  std::map<std::string, PopupTarget> targets_;
  std::map<const void*, std::string> targets2tip_;
  std::map<std::string, Subscription> removalWatch_;
  std::map<std::string, TipConfig> configs_;
  std::set<std::string> skips_;
  std::optional<std::vector<std::string>> closedTips_;
  Json closedLocalTips_ = Json::object();
  bool loadingClosed_ = false;
  std::vector<Cached> cache_;
  LifetimeToken lifetime_;
};

}  // namespace qv
