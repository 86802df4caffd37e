/*
 * Runs one HTTP GET at a time and turns its outcome into a success or fail event with JSON
 * parameters. request() starts the transfer, whose callbacks lead to arrived() or failed(), and
 * both end in raise(), which also carries out autoDestroy. A nonzero transfer_ marks a running
 * transfer, and destroyed_ silences whatever comes after destroy().
 */
#include "core/net/Request.h"

#include "core/net/ServerLink.h"
#include "core/net/UiHooks.h"
#include "platform/log/Log.h"

namespace qv {

std::shared_ptr<Request> Request::create(Config config) {
  return make<Request>(std::move(config));
}

std::shared_ptr<Request> Request::execute(Config config) {
  config.autoDestroy = true;
  auto request = create(std::move(config));
  request->request();
  return request;
}

Request::Request(Config& config)
    : suppressParseErrors_(config.suppressParseErrors),
      host_(config.host),
      url_(config.url),
      callbackParams_(std::move(config.callbackParams)),
      suppressMessages_(config.suppressMessages),
      autoDestroy_(config.autoDestroy),
      maxBytes_(config.maxBytes),
      http_(config.http ? config.http : ServerLink::http()) {
  if (host_.empty()) host_ = ServerLink::httpHost();
}

Request::~Request() {
  cancelTransfer();
}

void Request::cancelTransfer() {
  if (auto http = http_.lock(); http && transfer_) http->cancel(transfer_);
  transfer_ = 0;
}

void Request::bindCallbacks(Config& config) {
  Callback& success = config.success ? config.success : config.complete;
  Callback& fail = config.fail ? config.fail : config.complete;
  // The pairs hold copies, so one complete callback can serve both events although each copy is
  // moved into its listener.
  for (auto [type, callback] :
       {std::pair{RequestEvent::ON_SUCCESS, success}, std::pair{RequestEvent::ON_FAIL, fail}})
    if (callback)
      callbacks_.push_back(on(type, [fn = std::move(callback)](RequestEvent& event) { fn(event); }));
}

std::string Request::address() const {
  return ServerLink::kHttpPref + host_ + url_;
}

void Request::request() {
  if (destroyed_) return;
  cancelTransfer();
  auto http = http_.lock();
  if (!http) return;
  auto self = shared_from_this();  // held by the transfer until it reports
  transfer_ =
      http->get(address(), {
                               .complete = [self](HttpResponse& response) { self->arrived(response); },
                               .failed = [self](HttpResponse& response) { self->failed(response); },
                               .maxBytes = maxBytes_,
                           });
}

void Request::arrived(HttpResponse& response) {
  // Cleared first, so that a handler calling request() or destroy() does not cancel a transfer
  // that has already ended.
  transfer_ = 0;
  if (destroyed_) return;
  Json params = {{"content", response.text()}};
  Json data = decodeData(response.text());
  // Decoding is virtual and may show a warning, so destruction is checked again before the event
  // is raised.
  if (destroyed_) return;
  if (!data.is_null()) params["data"] = std::move(data);
  // These keys are laid on last: a callback parameter named "data" replaces the decoded answer.
  if (callbackParams_.is_object())
    for (const auto& [key, value] : callbackParams_.items()) params[key] = value;
  raise(RequestEvent::ON_SUCCESS, std::move(params));
}

void Request::failed(HttpResponse& response) {
  transfer_ = 0;
  if (destroyed_) return;
  Log::debug(std::string("request: ") + address() + ": " + response.error);
  if (!suppressMessages_) UiHooks::warn(response.error);
  Json params = Json::object();
  if (!response.body.empty()) params["data"] = response.body;
  params["error"] = response.error;
  raise(RequestEvent::ON_FAIL, std::move(params));
}

void Request::raise(EventType<RequestEvent> type, Json params) {
  // Keeps the object alive if a handler drops the last outside owner, since destroy() below still
  // uses it.
  auto self = shared_from_this();
  RequestEvent event(type, std::move(params));
  try {
    dispatchEvent(event);
  } catch (const std::exception& failure) {
    Log::debug(std::string("request: ") + type.name() + " handler failed: " + failure.what());
  }
  // Reached even after a handler threw. With autoDestroy_ set, a new request() made inside a
  // handler is cancelled here.
  if (autoDestroy_) destroy();
}

void Request::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  cancelTransfer();
  callbacks_.clear();
  callbackParams_ = nullptr;
}

Json Request::decodeData(const std::string&) {
  return nullptr;
}

}  // namespace qv
