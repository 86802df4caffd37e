/*
 * Keeps one tip for each registered display object, keyed by the object's address. Registering
 * resolves the text, replaces the earlier entry and listens for the target leaving the stage;
 * leaving starts a check on the next frame, which either drops the entry or stands down. An entry
 * owns its target, so its address cannot pass to another object while it serves as a key.
 */
#include "ui/messages/ToolTipManager.h"

#include "core/util/StringUtil.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/DisplayObject.h"
#include "platform/loop/Loop.h"
#include "ui/popups/ToolTip.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<ToolTipManager> ToolTipManager::create() {
  return std::shared_ptr<ToolTipManager>(new ToolTipManager);
}

ToolTipManager::~ToolTipManager() = default;

std::string ToolTipManager::tipText(const std::string& key) {
  return ClipUtil::languageText(key, 1);
}

std::optional<std::string> ToolTipManager::getTipText(const std::string& key) {
  std::string text = tipText(key);
  if (text.empty()) return std::nullopt;
  return text;
}

void ToolTipManager::tip(const std::shared_ptr<DisplayObject>& target, const std::string& key,
                         const std::string& fallback, const Json& args) {
  if (!target) return;
  std::string text = tipText(key);
  if (text.empty()) text = fallback;
  // One argument list: a list is spread into its items, none leaves every placeholder empty.
  text = StringUtil::sprintf(text, {args.is_null() ? Json::array() : args});
  // Returns before the removal below, so a tip registered earlier stays when the new text is
  // empty.
  if (text.empty()) return;
  removeTip(target);
  Entry entry;
  entry.target = target;
  // The listener captures a bare pointer, used just as a key, so it does not itself keep the
  // target alive.
  const DisplayObject* registered = target.get();
  entry.leaving = target->on(DisplayEvents::kRemovedFromStage, weak_from_this(),
                             [registered](ToolTipManager& self, Event&) { self.left(registered); });
  entry.tip = ToolTip::create({.content = text, .target = target});
  entries_[target.get()] = std::move(entry);
}

void ToolTipManager::removeTip(const std::shared_ptr<DisplayObject>& target) {
  if (target) forget(target.get());
}

void ToolTipManager::left(const DisplayObject* target) {
  auto found = entries_.find(target);
  // A check already pending also covers a target that leaves again before it runs.
  if (found == entries_.end() || found->second.recheck.active()) return;
  std::weak_ptr<ToolTipManager> weak = weak_from_this();
  found->second.recheck = Loop::main().onFrame([weak, target] {
    auto self = weak.lock();
    if (!self) return;
    // Looked up afresh, since the tip may have been removed between the event and this frame.
    auto entry = self->entries_.find(target);
    if (entry == self->entries_.end()) return;
    if (!entry->second.target->onStage()) {
      self->forget(target);
      return;
    }
    // The target is back on the stage; ending the check lets a later departure start a new one.
    entry->second.recheck.cancel();
  });
}

void ToolTipManager::forget(const DisplayObject* target) {
  auto found = entries_.find(target);
  if (found == entries_.end()) return;
  // The entry leaves the map before anything is cancelled or disposed, so a call back into the
  // registry finds it already gone. The local keeps the target alive until the end.
  Entry entry = std::move(found->second);
  entries_.erase(found);
  entry.leaving.cancel();
  entry.recheck.cancel();
  if (entry.tip) entry.tip->dispose();
}

std::shared_ptr<ToolTip> ToolTipManager::tipOf(const DisplayObject& target) const {
  auto found = entries_.find(&target);
  return found == entries_.end() ? nullptr : found->second.tip;
}

}  // namespace qv
