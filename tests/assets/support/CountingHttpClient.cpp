/*
 * Forwards transfers to an inner client while keeping tallies by address, in total and of those
 * open together. A transfer leaves the open set through its complete or failed handler or through
 * cancel; erasing an id that is already gone does nothing.
 */
#include "assets/support/CountingHttpClient.h"

#include <algorithm>

namespace qv::test {

HttpClient::TransferId CountingHttpClient::get(const std::string& url, Handlers handlers) {
  ++requests_[url];
  ++total_;
  // The handlers are wrapped before the inner client hands out the id, so they share a cell that
  // is filled in afterwards.
  auto id = std::make_shared<TransferId>(0);
  auto wrap = [this, id](std::function<void(HttpResponse&)> outcome) {
    return [this, id, outcome = std::move(outcome)](HttpResponse& response) {
      ended(*id);
      if (outcome) outcome(response);
    };
  };
  handlers.complete = wrap(std::move(handlers.complete));
  handlers.failed = wrap(std::move(handlers.failed));
  *id = inner_->get(url, std::move(handlers));
  underWay_.insert(*id);
  mostAtOnce_ = std::max(mostAtOnce_, underWay_.size());
  return *id;
}

void CountingHttpClient::cancel(TransferId id) {
  ended(id);
  inner_->cancel(id);
}

void CountingHttpClient::ended(TransferId id) {
  underWay_.erase(id);
}

int CountingHttpClient::requestCount(const std::string& url) const {
  auto it = requests_.find(url);
  return it == requests_.end() ? 0 : it->second;
}

}  // namespace qv::test
