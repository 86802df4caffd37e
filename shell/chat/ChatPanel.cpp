/*
 * Builds a text view above an input row and joins both to a ChatApp bound to the configured group.
 * The controller is made last because it is handed the finished views, and from then on the send
 * button and the history printing go through it.
 */
#include "shell/chat/ChatPanel.h"

#include "platform/display/DisplayObjectContainer.h"
#include "shell/chat/ChatApp.h"
#include "shell/chat/ChatViews.h"
#include "ui/base/UiConfig.h"
#include "ui/button/WindowButton.h"
#include "ui/component/Make.h"
#include "ui/controls/TypeField.h"
#include "ui/layout/RegionLayout.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {

std::shared_ptr<ChatPanel> ChatPanel::create(const Config& config) {
  return make<ChatPanel>(config);
}

void ChatPanel::configure(const Config& config) {
  Panel::configure(config);
  const double m = UiConfig::WINDOW_CONTENT_MARGIN;
  textView_ = ChatViews::textView(false);
  input_ = ChatViews::input(false);
  // The click handler holds the panel weakly: the panel owns the button through its item, so a
  // strong pointer would form a cycle and keep both alive.
  std::weak_ptr<ChatPanel> weak = selfAs<ChatPanel>();
  auto sendButton =
      WindowButton::create({.label = "chat_window_send_btn", .click = [weak](const std::shared_ptr<Button>&) {
                              if (auto self = weak.lock(); self && self->chatApp_) self->chatApp_->send();
                            }});
  Region::Config field{.type = "center"};
  field.item = input_;
  Region::Config send{.type = "east"};
  send.width = kSendWidth;
  send.item = sendButton;
  RegionLayout::Config row;
  row.marginInside = m;
  row.regions = {send, field};
  Region::Config south{.type = "south"};
  south.height = kInputHeight + m;
  south.item = RegionLayout::create(row);
  Region::Config center{.type = "center"};
  center.item = textView_;
  RegionLayout::Config regions;
  regions.marginInside = m;
  regions.regions = {south, center};
  setItem(RegionLayout::create(regions));
  chatApp_ =
      ChatApp::create({.userName = config.chatGroupName, .scrollableLayout = textView_, .typeField = input_});
  // A negative length is raised to 0 before the cast, which would otherwise turn it into a huge
  // count; like 0, it prints the whole history.
  chatApp_->printHistory(static_cast<std::size_t>(std::max(0, config.loadHistoryLength)));
}

void ChatPanel::doSize() {
  item()->setWidth(width());
  item()->setHeight(height());
  Panel::doSize();
}

void ChatPanel::render() {
  if (item()->renderDirty()) item()->renderTo(graphic());
  Panel::render();
  textView_->scrollTo(100);
}

// The controller is destroyed before the panel lets go of the view and input it was given.
void ChatPanel::teardown() {
  if (chatApp_) chatApp_->destroy();
  chatApp_.reset();
  textView_.reset();
  input_.reset();
  Panel::teardown();
}

}  // namespace qv
