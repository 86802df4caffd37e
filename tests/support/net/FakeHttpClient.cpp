/*
 * Stands in for an HTTP client by keeping each request in a pending map until an answer is
 * delivered. Scripted addresses are answered through a deferred loop callback, the others by a
 * direct call from the test. Both ways end in the same delivery step.
 */
#include "support/net/FakeHttpClient.h"

namespace qv::test {

void FakeHttpClient::respond(const std::string& url, std::string body, long status) {
  HttpResponse response{.url = url, .status = status, .body = std::move(body)};
  if (status >= 400) response.error = "HTTP status " + std::to_string(status);
  // A script is replaced by a later one for the same address but is not used up by a request, so
  // it answers repeated requests too.
  scripts_[url] = {std::move(response)};
}

void FakeHttpClient::failWith(const std::string& url, std::string error) {
  scripts_[url] = {HttpResponse{.url = url, .error = std::move(error)}};
}

HttpClient::TransferId FakeHttpClient::get(const std::string& url, Handlers handlers) {
  TransferId id = nextId_++;
  requested_.push_back(url);
  pending_[id] = {url, std::move(handlers)};
  auto script = scripts_.find(url);
  // The response is copied into the callback now, so scripting the address again does not change
  // the answer to this request.
  if (script != scripts_.end())
    loop_.defer([this, id, response = script->second.response] { deliver(id, response); });
  return id;
}

bool FakeHttpClient::answer(const std::string& url, std::string body, long status) {
  // Ids only rise and the map is ordered by them, so the first match is the oldest request.
  for (auto& [id, pending] : pending_)
    if (pending.url == url) {
      HttpResponse response{.url = url, .status = status, .body = std::move(body)};
      if (status >= 400) response.error = "HTTP status " + std::to_string(status);
      // Delivery erases the entry this loop stands on, so the loop must end right after it.
      deliver(id, std::move(response));
      return true;
    }
  return false;
}

void FakeHttpClient::deliver(TransferId id, HttpResponse response) {
  auto it = pending_.find(id);
  if (it == pending_.end()) return;  // cancelled
  // The entry is gone before any handler runs, so a handler can start or cancel requests and no
  // longer sees this one counted as active.
  Handlers handlers = std::move(it->second.handlers);
  pending_.erase(it);
  if (handlers.maxBytes && response.body.size() > handlers.maxBytes) {  // as the real client refuses it
    response.error = "The answer is larger than " + std::to_string(handlers.maxBytes) + " bytes.";
    response.body.clear();
  }
  bool success = response.error.empty();
  if (success && handlers.progress) handlers.progress(response.body.size(), response.body.size());
  // An HTTP error reports its status as well: a scripted 404 calls status first and then failed.
  if (response.status && handlers.status) handlers.status(response.status);
  auto& outcome = success ? handlers.complete : handlers.failed;
  if (outcome) outcome(response);
}

}  // namespace qv::test
