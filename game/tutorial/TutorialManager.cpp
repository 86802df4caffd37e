/*
 * Decides which tips may be shown, queues them and runs the bubble that shows the current one. A
 * request passes through tip(), which holds it back while the server's closed list is missing,
 * then files its target and configuration by code and starts the queue. showTip() builds one
 * bubble at a time, and the bubble's callbacks lead back into nextTip(), prevTip(), closeTip() and
 * stopQueue(). Removing the shown tip or closing it ends the whole queue. Events go out after the
 * queue has been changed, as listeners may call back in.
 */
#include "game/tutorial/TutorialManager.h"

#include <algorithm>

#include "core/app/AppManager.h"
#include "core/lang/LangManager.h"
#include "core/net/Rpc.h"
#include "core/storage/StorageManager.h"
#include "game/tutorial/TipEvent.h"
#include "game/tutorial/TutorialPopup.h"
#include "platform/display/DisplayEvents.h"
#include "ui/base/UiContext.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

// Adapts Rpc to the Caller form: failure and a null reply both reach done as a null pointer. An
// empty done is allowed, for calls whose answer nobody needs.
TutorialManager::Caller remoteCall() {
  return [](const std::string& procedure, const Json& params, std::function<void(const Json*)> done) {
    Rpc::execute({.procedure = procedure, .params = params, .complete = [done](RpcEvent& event) {
                    if (!done) return;
                    done(event.success && !event.data.is_null() ? &event.data : nullptr);
                  }});
  };
}

// Another text source than LangManager cannot be asked directly, so a code counts as present when
// its header (0) or its text (1) is not empty.
bool languageHas(const std::string& code) {
  auto source = UiContext::current().textSource();
  if (!source) return false;
  if (auto lang = std::dynamic_pointer_cast<const LangManager>(source)) return lang->has(code);
  return !source->text(code, 0).empty() || !source->text(code, 1).empty();
}

}  // namespace

TipConfig TipConfig::fromJson(const Json& config) {
  TipConfig tip;
  if (!config.is_object()) return tip;
  if (auto closable = config.find("closable"); closable != config.end() && closable->is_boolean())
    tip.closable = closable->get<bool>();
  if (auto image = config.find("image"); image != config.end() && image->is_string())
    tip.image = image->get<std::string>();
  if (auto delay = config.find("openDelay"); delay != config.end() && delay->is_number())
    tip.openDelay = delay->get<double>();
  if (auto button = config.find("continueButton"); button != config.end() && button->is_boolean())
    tip.continueButton = button->get<bool>();
  return tip;
}

TutorialManager::TutorialManager(std::shared_ptr<StorageManager> storage)
    : TutorialManager(Config{.storage = std::move(storage)}) {}

TutorialManager::TutorialManager(Config config) : config_(std::move(config)) {
  // The defaults fill only what the caller left empty, so each dependency can be replaced on its
  // own.
  if (!config_.signedIn) config_.signedIn = [] { return AppManager::instance().logedIn(); };
  if (!config_.hasEntry) config_.hasEntry = languageHas;
  if (!config_.call) config_.call = remoteCall();
  if (!config_.storage) return;
  Json stored = config_.storage->setVarUnlessDefined(kClosedTipsKey, Json::object());
  // Anything stored that is not an object is ignored, since closedLocalTips_ is searched and
  // written by key.
  if (stored.is_object()) closedLocalTips_ = stored;
}

TutorialManager::~TutorialManager() {
  // Ended before the popup is destroyed, so a bubble callback fired from there finds the token
  // dead and does not enter a half-destroyed manager.
  lifetime_.end();
  if (auto popup = std::exchange(smallPopup_, nullptr); popup && !popup->destroyed()) popup->destroy();
}

bool TutorialManager::signedIn() const {
  return config_.signedIn && config_.signedIn();
}

bool TutorialManager::tip(const std::string& code, const PopupTarget& target, const Json& config) {
  return tip(code, target, config.is_object() ? std::optional(TipConfig::fromJson(config)) : std::nullopt);
}

bool TutorialManager::tip(const std::string& code, const PopupTarget& target,
                          std::optional<TipConfig> config) {
  // Without the server's list nobody can tell whether a signed-in player has closed the tip, so
  // the request waits in the cache. Further requests join it without a second fetch.
  if (!closedTips_ && signedIn()) {
    cache_.push_back({code, target, std::move(config)});
    if (!loadingClosed_) loadClosedTips();
    return false;
  }
  // targets_ holds only tips that have a target, so this test stops a targeted tip from being
  // queued twice but lets one without a target through again. skips_ holds the codes closed
  // through closeTip().
  if (code.empty() || targets_.contains(code) || skips_.contains(code) || !hasTip(code) || isClosed(code))
    return false;
  watchRemoval(code, target);
  queue_.push_back({code, target});
  // An open bubble must count the new tip; startQueue() below does nothing while the queue runs.
  if (smallPopup_) smallPopup_->updateCount();
  if (config) configs_[code] = std::move(*config);
  if (target) {
    targets_[code] = target;
    targets2tip_[target.key()] = code;
  }
  startQueue();
  return true;
}

void TutorialManager::watchRemoval(const std::string& code, const PopupTarget& target) {
  if (!target.displayObject()) return;
  const void* key = target.key();
  removalWatch_[code] = target.displayObject()->on(
      DisplayEvents::kRemovedFromStage, [this, alive = lifetime_.watch(), key](Event&) {
        if (!alive) return;
        // The code is copied because removeTip() erases the map entry that owns the string.
        if (auto found = targets2tip_.find(key); found != targets2tip_.end())
          removeTip(std::string(found->second));
      });
}

void TutorialManager::loadClosedTips() {
  loadingClosed_ = true;
  // The reply can come after the manager is gone, hence the lifetime guard.
  config_.call("tip.getClosedTips", Json::object(),
               lifetime_.guard([this](const Json* data) { closedTipsArrived(data); }));
}

void TutorialManager::closedTipsArrived(const Json* data) {
  // A failed call or one without a list counts as an empty list, so the held requests are decided
  // once, by the local list, and never go back into the cache.
  std::vector<std::string> list;
  if (data && data->is_array())
    for (const auto& code : *data)
      if (code.is_string()) list.push_back(code.get<std::string>());
  closedTips_ = std::move(list);
  loadingClosed_ = false;
  // Taken out before the replay, so the loop does not run over a vector that a new request could
  // change.
  auto held = std::exchange(cache_, {});
  for (auto& request : held) tip(request.code, request.target, std::move(request.config));
}

void TutorialManager::startQueue() {
  if (queueStarted_) return;
  queueStarted_ = true;
  currentIndex_ = 0;
  showTip();
}

void TutorialManager::showTip() {
  if (queue_.empty()) return;
  currentIndex_ = std::clamp(currentIndex_, 0, queueLength() - 1);
  const std::string code = queue_[currentIndex_].code;
  // Detached before it is closed, so code that runs during the close no longer finds it as the
  // current bubble.
  if (auto open = std::exchange(smallPopup_, nullptr); open && !open->destroyed()) open->close();
  TipConfig config;
  if (auto filed = configs_.find(code); filed != configs_.end()) config = filed->second;
  auto guarded = [this](auto fn) {
    return CallbackSpec{Callback([this, alive = lifetime_.watch(), fn] {
      if (alive) fn(*this);
    })};
  };
  // These four names are set on a copy of the filed configuration and replace entries of the same
  // name. The bubble's arrows fire "nextTip" and "prevTip".
  config.callbacks["closeTip"] = guarded([code](TutorialManager& self) { self.closeTip(code); });
  config.callbacks["hideTip"] = guarded([](TutorialManager& self) { self.stopQueue(); });
  config.callbacks["nextTip"] = guarded([](TutorialManager& self) { self.nextTip(); });
  config.callbacks["prevTip"] = guarded([](TutorialManager& self) { self.prevTip(); });
  PopupTarget target;
  if (auto filed = targets_.find(code); filed != targets_.end()) target = filed->second;
  currentTipName_ = code;
  smallPopup_ = TutorialPopup::create(
      TutorialPopup::fromTip(entry(code, 0), entry(code, 1), target, config, code, this));
  smallPopup_->doLayout();
}

std::string TutorialManager::entry(const std::string& code, int selector) const {
  return ClipUtil::languageText(code, selector);
}

void TutorialManager::nextTip() {
  // The ends do not wrap: at 3/3 the call does nothing.
  if (currentIndex_ >= queueLength() - 1) return;
  ++currentIndex_;
  showTip();
}

void TutorialManager::prevTip() {
  if (currentIndex_ <= 0) return;
  --currentIndex_;
  showTip();
}

void TutorialManager::closeTip(const std::string& code) {
  if (signedIn()) {
    // Every queued tip counts as read: the player dismissed the whole sequence.
    Json codes = Json::array();
    // Codes are collected and marked as closed before stopQueue(), which empties the queue and
    // raises the events; a listener that asks for one of these tips again then finds it closed.
    for (const auto& queued : queue_) codes.push_back(queued.code);
    config_.call("tip.hideTip", Json{{"tipCodes", codes}}, nullptr);
    if (!closedTips_) closedTips_.emplace();
    for (const auto& queued : queue_) closedTips_->push_back(queued.code);
  } else {
    // Signed out, only the tip that was closed is remembered, not the rest of the queue.
    closedLocalTips_[code] = 1;
    storeLocal();
  }
  stopQueue();
  skips_.insert(code);
}

void TutorialManager::storeLocal() {
  if (config_.storage) config_.storage->setVar(kClosedTipsKey, closedLocalTips_);
}

void TutorialManager::stopQueue() {
  if (auto popup = std::exchange(smallPopup_, nullptr); popup && !popup->destroyed()) popup->close();
  queueStarted_ = false;
  targets_.clear();
  removalWatch_.clear();
  std::vector<std::string> left;
  // The queue is emptied before any event goes out. With three tips queued, three events follow in
  // queue order.
  for (const auto& tip : std::exchange(queue_, {})) left.push_back(tip.code);
  announceClosed(left);
}

// After the queue's state is settled, so a listener may queue the next tip at once.
void TutorialManager::announceClosed(const std::vector<std::string>& codes) {
  // A listener may destroy the manager, so the token is checked before each event.
  const auto alive = lifetime_.watch();
  for (const auto& code : codes) {
    if (!alive) return;
    TipEvent event(TipEvent::ON_TIP_CLOSED, code);
    dispatchEvent(event);
  }
}

void TutorialManager::removeTip(const std::string& code) {
  // Asked before the removal, which would make the answer false. The code is out of the queue when
  // stopQueue() announces the rest, so it is announced once, here.
  const bool wasQueued = queued(code);
  removeQueued(code);
  if (wasQueued) announceClosed({code});
}

// Takes out every entry with this code, along with its target, watch and configuration. Example:
// with a, b, c queued and c shown (index 2), removing a counts one entry before it, the index
// becomes 1 and the counter goes from 3/3 to 2/2.
void TutorialManager::removeQueued(const std::string& code) {
  // The shown tip keeps its place: every removed tip before it moves the counter back by one.
  const auto before =
      std::count_if(queue_.begin(), queue_.begin() + std::min<std::ptrdiff_t>(currentIndex_, queueLength()),
                    [&](const QueuedTip& queued) { return queued.code == code; });
  std::erase_if(queue_, [&](const QueuedTip& queued) { return queued.code == code; });
  if (code != currentTipName_) currentIndex_ -= static_cast<int>(before);
  removalWatch_.erase(code);
  if (auto target = targets_.find(code); target != targets_.end()) {
    // The reverse entry goes first, because its key is read from the entry erased next.
    targets2tip_.erase(target->second.key());
    targets_.erase(target);
  }
  configs_.erase(code);
  if (!smallPopup_) return;
  // Removing the shown tip closes the bubble and drops the tips still waiting; it does not move on
  // to the next one.
  if (code == currentTipName_) {
    stopQueue();
    return;
  }
  if (currentIndex_ >= queueLength()) currentIndex_ = std::max(0, queueLength() - 1);
  smallPopup_->updateCount();
}

void TutorialManager::reset() {
  stopQueue();
  // With no list held, the next request of a signed-in player fetches it anew. The locally closed
  // tips stay.
  closedTips_.reset();
  loadingClosed_ = false;
}

bool TutorialManager::isClosed(const std::string& code) const {
  // Until the server's list is there, or when signed out, the local record decides. A value above
  // 0, such as the 1 that closeTip() writes, means closed; 0 or a non-number means open.
  if (!closedTips_ || !signedIn()) {
    auto local = closedLocalTips_.find(code);
    return local != closedLocalTips_.end() && local->is_number() && local->get<double>() > 0;
  }
  return std::find(closedTips_->begin(), closedTips_->end(), code) != closedTips_->end();
}

bool TutorialManager::hasTip(const std::string& code) const {
  return config_.hasEntry && config_.hasEntry(code);
}

bool TutorialManager::queued(const std::string& code) const {
  return std::any_of(queue_.begin(), queue_.end(), [&](const QueuedTip& tip) { return tip.code == code; });
}

// Joins the local and the server's codes without merging them, so a code in both comes twice.
std::vector<std::string> TutorialManager::getClosedTipCodes() const {
  std::vector<std::string> codes;
  for (const auto& [code, value] : closedLocalTips_.items())
    if (value.is_number() && value.get<double>() > 0) codes.push_back(code);
  if (closedTips_) codes.insert(codes.end(), closedTips_->begin(), closedTips_->end());
  return codes;
}

std::vector<TutorialManager::ClosedTip> TutorialManager::getClosedTips() const {
  std::vector<ClosedTip> tips;
  for (const auto& code : getClosedTipCodes()) {
    ClosedTip tip{entry(code, 0), entry(code, 1)};
    // A tip whose header is empty in the current language is left out.
    if (!tip.name.empty()) tips.push_back(std::move(tip));
  }
  return tips;
}

void TutorialManager::resetAllTips() {
  closedLocalTips_ = Json::object();
  storeLocal();
  config_.call("tip.resetAll", Json::object(), nullptr);
  // An empty list is not the same as none: it counts as loaded, so requests are decided at once
  // instead of waiting for a fetch.
  closedTips_.emplace();
}

}  // namespace qv
