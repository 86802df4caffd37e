/*
 * Fetches two lists from the server and shows them as one scrollable text. Both answers, good or
 * failed, are counted in arrived(), and the last one decides between showing the content and
 * stopping.
 */
#include "shell/help/CardHelp.h"

#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "shell/help/CardsText.h"
#include "ui/component/Make.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {

std::shared_ptr<CardHelp> CardHelp::create(const Config& config) {
  return make<CardHelp>(config);
}

void CardHelp::start() {
  LoadingPanel::start();
  // Set before the calls go out, so an answer finds the full count.
  waiting_ = 2;
  failed_ = false;
  std::weak_ptr<CardHelp> weak = selfAs<CardHelp>();
  auto call = [weak](const char* procedure, Json CardHelp::*rows) {
    Rpc::execute({.procedure = procedure,
                  .success =
                      [weak, rows](RpcEvent& event) {
                        auto self = weak.lock();
                        if (!self || self->destroyed()) return;
                        // Data that is not an array leaves the list as it was, but the answer
                        // still counts as arrived.
                        if (event.data.is_array()) (*self).*rows = event.data;
                        self->arrived();
                      },
                  .fail =
                      [weak](RpcEvent&) {
                        auto self = weak.lock();
                        if (!self || self->destroyed()) return;
                        self->failed_ = true;
                        self->arrived();
                      }});
  };
  call("help.getDemoCards", &CardHelp::cardsList_);
  call("help.getCardClasses", &CardHelp::classesList_);
}

void CardHelp::arrived() {
  // The first answer brings the count from 2 to 1 and returns; the second reaches 0. One failure
  // is enough to stop, but only then.
  if (--waiting_ > 0) return;
  if (failed_) {
    stop();
    return;
  }
  ScrollableLayout::Config scroll;
  scroll.nonInteractiveContent = true;
  scroll.item = CardsText::create({.cardsList = cardsList_, .classesList = classesList_});
  readyItem(ScrollableLayout::create(scroll));
}

}  // namespace qv
