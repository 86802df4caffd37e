/*
 * Keeps transfers in a map until the test ends them, and logs the addresses asked for. A report
 * looks up the oldest transfer of its address, takes its handlers out of the map and then calls
 * them; progress alone leaves the transfer waiting. Handlers run inside the reporting call, so
 * their effects are visible when it returns.
 */
#include "assets/support/ManualHttpClient.h"

#include <algorithm>

namespace qv::test {

HttpClient::TransferId ManualHttpClient::get(const std::string& url, Handlers handlers) {
  TransferId id = nextId_++;
  waiting_[id] = {url, std::move(handlers)};
  requested_.push_back(url);
  mostAtOnce_ = std::max(mostAtOnce_, waiting_.size());
  return id;
}

// Ids only rise and the map is sorted by them, so the first match is the earliest request.
std::map<HttpClient::TransferId, ManualHttpClient::Waiting>::iterator ManualHttpClient::oldest(
    const std::string& url) {
  return std::find_if(waiting_.begin(), waiting_.end(),
                      [&](const auto& entry) { return entry.second.url == url; });
}

// The entry is gone before a handler runs, so a handler may request the same address again or
// cancel without upsetting the iterator.
HttpClient::Handlers ManualHttpClient::take(std::map<TransferId, Waiting>::iterator it) {
  Handlers handlers = std::move(it->second.handlers);
  waiting_.erase(it);
  return handlers;
}

bool ManualHttpClient::progress(const std::string& url, std::uint64_t loaded, std::uint64_t total) {
  auto it = oldest(url);
  if (it == waiting_.end()) return false;
  // A copy, because the handler may cancel this very transfer and so destroy the stored one.
  auto handler = it->second.handlers.progress;
  if (handler) handler(loaded, total);
  return true;
}

bool ManualHttpClient::complete(const std::string& url, std::string body) {
  auto it = oldest(url);
  if (it == waiting_.end()) return false;
  Handlers handlers = take(it);
  HttpResponse response{.url = url, .status = 200, .body = std::move(body)};
  // The last progress report has loaded equal to total, and comes before the status and the body.
  if (handlers.progress) handlers.progress(response.body.size(), response.body.size());
  if (handlers.status) handlers.status(200);
  if (handlers.complete) handlers.complete(response);
  return true;
}

bool ManualHttpClient::fail(const std::string& url, long status) {
  auto it = oldest(url);
  if (it == waiting_.end()) return false;
  Handlers handlers = take(it);
  HttpResponse response{.url = url, .status = status, .error = "HTTP status " + std::to_string(status)};
  if (handlers.status) handlers.status(status);
  if (handlers.failed) handlers.failed(response);
  return true;
}

void ManualHttpClient::failAll(long status) {
  // The addresses are a copy, as fail changes the map; an address waiting twice is listed twice
  // and so fails twice.
  for (const auto& url : waitingUrls()) fail(url, status);
}

bool ManualHttpClient::waiting(const std::string& url) const {
  return std::any_of(waiting_.begin(), waiting_.end(),
                     [&](const auto& entry) { return entry.second.url == url; });
}

std::vector<std::string> ManualHttpClient::waitingUrls() const {
  std::vector<std::string> urls;
  for (const auto& [_, entry] : waiting_) urls.push_back(entry.url);
  return urls;
}

int ManualHttpClient::requestCount(const std::string& url) const {
  return int(std::count(requested_.begin(), requested_.end(), url));
}

}  // namespace qv::test
