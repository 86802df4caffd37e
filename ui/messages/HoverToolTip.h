#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/event/Subscription.h"
#include "ui/messages/ToolTipView.h"

namespace qv {

class DisplayObject;
class DisplayObjectContainer;

// A plain tool tip: after the pointer has rested 1.5 s on the target, the text shows in a small
// bubble under it on the UI layer, until the pointer leaves or presses. The popup family's tool
// tip, with its placement rules, replaces it through ToolTipManager::setFactory.
class HoverToolTip final : public ToolTipView, public std::enable_shared_from_this<HoverToolTip> {
 public:
  static constexpr const char* kSkin = "ToolTip";
  static constexpr double kDelayMs = 1500;
  static constexpr double kGap = 6;  // between the target and the bubble

  static std::shared_ptr<HoverToolTip> create(std::string content,
                                              const std::shared_ptr<DisplayObject>& target);
  ~HoverToolTip() override;

  void dispose() override;
  bool shown() const;
  const std::string& content() const { return content_; }
  const std::shared_ptr<DisplayObjectContainer>& bubble() const { return bubble_; }

 private:
  HoverToolTip(std::string content, const std::shared_ptr<DisplayObject>& target);
  void listen();
  void pointerOver();
  void hide();
  void show();

  std::string content_;
  std::weak_ptr<DisplayObject> target_;
  std::shared_ptr<DisplayObjectContainer> bubble_;
  std::vector<Subscription> subscriptions_;
  int waits_ = 0;
  bool disposed_ = false;
};

}  // namespace qv
