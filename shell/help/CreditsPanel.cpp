/*
 * Fetches the credits on start and, when they arrive, replaces the busy state with a scrolling
 * credits panel; teardown destroys the request it still holds.
 */
#include "shell/help/CreditsPanel.h"

#include "core/net/JsonRequest.h"
#include "shell/help/CreditsText.h"
#include "ui/component/Make.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {

std::shared_ptr<CreditsPanel> CreditsPanel::create(const Config& config) {
  return make<CreditsPanel>(config);
}

void CreditsPanel::start() {
  LoadingPanel::start();
  // The callback holds only a weak reference, so a pending request does not keep the panel alive
  // and a late answer is ignored.
  std::weak_ptr<CreditsPanel> weak = selfAs<CreditsPanel>();
  Request::Config config;
  config.url = kPath;
  config.complete = [weak](RequestEvent& event) {
    auto self = weak.lock();
    if (!self || self->destroyed()) return;
    if (event.data.is_null()) {
      self->stop();
      return;
    }
    ScrollableLayout::Config scroll;
    scroll.item = CreditsText::create({.credits = event.data});
    self->readyItem(ScrollableLayout::create(scroll));
  };
  request_ = JsonRequest::execute(std::move(config));
}

void CreditsPanel::teardown() {
  // The member is emptied before destroy runs, so nothing called from there finds the old request.
  if (auto request = std::exchange(request_, nullptr)) request->destroy();
  LoadingPanel::teardown();
}

}  // namespace qv
