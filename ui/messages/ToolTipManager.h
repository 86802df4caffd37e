#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/event/Subscription.h"
#include "platform/value/Json.h"

namespace qv {

class DisplayObject;
class ToolTip;

// The registry of tool tips: one per target display object, its text a language key (position
// 1 of a list entry, or the entry itself). The registry holds a target until its tip is removed,
// by removeTip or when the target has left the stage and is still off it a frame later (a layout
// laying itself out again takes its items off the stage for a moment). A target given a new tip
// loses its old one.
class ToolTipManager : public std::enable_shared_from_this<ToolTipManager> {
 public:
  static std::shared_ptr<ToolTipManager> create();
  ~ToolTipManager();

  // The key's tool-tip text: position 1 of a list entry, or a plain entry itself.
  static std::string tipText(const std::string& key);
  static std::optional<std::string> getTipText(const std::string& key);

  // The key's text (else the fallback) with its placeholders filled from args (a list is spread;
  // none empties them). An empty text gives no tip.
  void tip(const std::shared_ptr<DisplayObject>& target, const std::string& key,
           const std::string& fallback = {}, const Json& args = nullptr);
  void removeTip(const std::shared_ptr<DisplayObject>& target);
  std::shared_ptr<ToolTip> tipOf(const DisplayObject& target) const;
  std::size_t size() const { return entries_.size(); }

 private:
  ToolTipManager() = default;
  struct Entry {
    std::shared_ptr<DisplayObject> target;
    std::shared_ptr<ToolTip> tip;
    Subscription leaving;
    Subscription recheck;  // the frame after the target left the stage
  };
  void left(const DisplayObject* target);
  void forget(const DisplayObject* target);

  std::map<const DisplayObject*, Entry> entries_;
};

}  // namespace qv
