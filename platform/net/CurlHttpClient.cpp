/*
 * Runs HTTP GET transfers on curl's multi interface, driven by the loop. get builds a Transfer and
 * adds its easy handle; curl then asks through Callbacks for socket watches and a timer, and when
 * one fires, drive passes the event to curl. The callbacks only store what happened, and deliver
 * afterwards follows redirects and calls the handlers. Handlers may cancel transfers or destroy
 * the client, so ids are looked up again and lifetime_ is checked between calls.
 */
#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>
#include <poll.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "platform/net/CurlLibrary.h"

namespace qv {

namespace {

const CurlLibrary& curl() {
  return CurlLibrary::instance();
}

// Scheme, host and port of an address, as curl reads it; empty when it does not parse.
std::string origin(const std::string& url) {
  // The default port is filled in, so an https address without a port equals the same one with
  // :443 written out. The three strings start null, so freeing them is valid even when an earlier
  // part failed.
  CURLU* parsed = curl().url();
  std::string result;
  if (curl().url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char *scheme = nullptr, *host = nullptr, *port = nullptr;
    if (curl().url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl().url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl().url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
      result = std::string(scheme) + "://" + host + ":" + port;
    curl().free(scheme);
    curl().free(host);
    curl().free(port);
  }
  curl().url_cleanup(parsed);
  return result;
}

// Other 3xx answers, such as 304, are not followed and end the transfer like an ordinary answer.
bool isRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

// Curl keeps raw pointers to this object and to its errorBuffer, so it must stay at one address
// until the easy handle is cleaned up; the map therefore holds it by unique_ptr.
struct CurlHttpClient::Transfer {
  TransferId id = 0;
  CURL* easy = nullptr;
  Handlers handlers;
  HttpResponse response;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  std::size_t maxBody = 0;
  bool tooLarge = false;
  long redirects = 0;
  std::string refusedRedirect;
  std::uint64_t loaded = 0;
  std::uint64_t total = 0;
  bool progressChanged = false;
};

// The C callbacks curl calls; they only record and schedule, never run user code.
struct CurlHttpClient::Callbacks {
  static int socket(CURL*, curl_socket_t fd, int what, void* client, void*) {
    static_cast<CurlHttpClient*>(client)->watchSocket(fd, what);
    return 0;
  }
  static int timer(CURLM*, long timeoutMs, void* client) {
    static_cast<CurlHttpClient*>(client)->scheduleTimer(timeoutMs);
    return 0;
  }
  static std::size_t write(char* data, std::size_t size, std::size_t count, void* target) {
    auto* transfer = static_cast<Transfer*>(target);
    std::size_t bytes = size * count;
    // With a limit of 10 and 8 bytes stored, a chunk of 3 makes 11 and is refused whole. Curl
    // reports only a write error for this, so tooLarge keeps the real reason for finish.
    if (transfer->response.body.size() + bytes > transfer->maxBody) {
      transfer->tooLarge = true;
      return 0;  // aborts the transfer
    }
    transfer->response.body.append(data, bytes);
    return bytes;
  }
  // Curl passes the download total first, then the bytes so far; a total of 0 means the size is
  // not known. It calls this repeatedly even when nothing moved, so only a change marks the
  // transfer for deliver.
  static int progress(void* target, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(target);
    auto loaded = static_cast<std::uint64_t>(now < 0 ? 0 : now);
    auto expected = static_cast<std::uint64_t>(total < 0 ? 0 : total);
    if (loaded > transfer->maxBody || expected > transfer->maxBody) {
      transfer->tooLarge = true;
      return 1;  // aborts the transfer before more is read
    }
    if (loaded != transfer->loaded || expected != transfer->total) {
      transfer->loaded = loaded;
      transfer->total = expected;
      transfer->progressChanged = true;
    }
    return 0;
  }
};

CurlHttpClient::CurlHttpClient(Loop& loop) : CurlHttpClient(Config{}, loop) {}

CurlHttpClient::CurlHttpClient(Config config, Loop& loop) : config_(std::move(config)), loop_(loop) {}

// Returns whether the multi handle is usable, and creates it at most once, so each get can call it
// first.
bool CurlHttpClient::openMulti() {
  // The library is opened by the first transfer, not by the client's making at start-up.
  if (multi_ || !curl().loaded()) return multi_ != nullptr;
  multi_ = curl().multi_init();
  curl().multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &Callbacks::socket);
  curl().multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
  curl().multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &Callbacks::timer);
  curl().multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
  return multi_ != nullptr;
}

CurlHttpClient::~CurlHttpClient() {
  // Ended first, so that loop callbacks still holding a watch on it do nothing. Easy handles must
  // then leave the multi handle before they are cleaned up, and the multi handle goes last.
  lifetime_.end();
  for (auto& [id, transfer] : transfers_) {
    curl().multi_remove_handle(multi_, transfer->easy);
    curl().easy_cleanup(transfer->easy);
  }
  transfers_.clear();
  watches_.clear();
  timer_.cancel();
  if (multi_) curl().multi_cleanup(multi_);
}

HttpClient::TransferId CurlHttpClient::get(const std::string& url, Handlers handlers) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = nextId_++;
  transfer->response.url = url;
  transfer->handlers = std::move(handlers);
  if (!openMulti()) {
    failWithoutLibrary(*transfer);
    return transfer->id;
  }
  // A handler limit of 0 means the configured one, and a larger request is cut down to it: with
  // 1000 configured, 0 and 5000 both give 1000, while 200 stays 200.
  std::size_t wanted = transfer->handlers.maxBytes;
  transfer->maxBody = wanted ? std::min(wanted, config_.maxBodyBytes) : config_.maxBodyBytes;
  CURL* easy = curl().easy_init();
  transfer->easy = easy;
  curl().easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, not by curl, so that none leads to another host.
  curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->maxBody));
  curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl().easy_setopt(easy, CURLOPT_USERAGENT, config_.userAgent.c_str());
  curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, config_.connectTimeoutMs);
  // Together these fail a transfer that stays below 1 byte per second for stallSeconds; a slow
  // download that keeps moving has no overall time limit.
  curl().easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl().easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, config_.stallSeconds);
  curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Callbacks::write);
  curl().easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  // Curl calls the progress function only when NOPROGRESS is off.
  curl().easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl().easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Callbacks::progress);
  curl().easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
  TransferId id = transfer->id;
  transfers_.emplace(id, std::move(transfer));
  curl().multi_add_handle(multi_, easy);  // curl asks for its timer; the transfer starts on that turn
  return id;
}

void CurlHttpClient::failWithoutLibrary(Transfer& transfer) {
  transfer.response.error = curl().error();
  // The handlers and the response are moved into the deferred call because the Transfer belongs to
  // get and is destroyed when get returns. Deferring also lets the caller have the id before
  // failed runs.
  loop_.defer([failed = std::move(transfer.handlers.failed), response = std::move(transfer.response),
               alive = lifetime_.watch()]() mutable {
    if (alive && failed) failed(response);
  });
}

void CurlHttpClient::cancel(TransferId id) {
  // A finished transfer has already left transfers_, so erasing its id here is what makes deliver
  // skip its outcome. An unknown id does nothing, and no handler is called for a cancelled
  // transfer.
  finishing_.erase(id);
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  curl().multi_remove_handle(multi_, it->second->easy);
  curl().easy_cleanup(it->second->easy);
  transfers_.erase(it);
}

// Curl reports here what it wants from each socket: CURL_POLL_INOUT has both bits set and becomes
// POLLIN | POLLOUT. A socket already watched only has its events changed.
void CurlHttpClient::watchSocket(int fd, int what) {
  if (what == CURL_POLL_REMOVE) {
    watches_.erase(fd);
    return;
  }
  short events =
      static_cast<short>(((what & CURL_POLL_IN) ? POLLIN : 0) | ((what & CURL_POLL_OUT) ? POLLOUT : 0));
  auto it = watches_.find(fd);
  if (it != watches_.end()) {
    loop_.setWatchedEvents(fd, events);
    return;
  }
  watches_.emplace(fd, loop_.watchFd(fd, events, [this, fd, alive = lifetime_.watch()](short revents) {
    if (!alive) return;
    int flags = ((revents & POLLIN) ? CURL_CSELECT_IN : 0) | ((revents & POLLOUT) ? CURL_CSELECT_OUT : 0) |
                ((revents & (POLLERR | POLLHUP)) ? CURL_CSELECT_ERR : 0);
    drive(fd, flags);
  }));
}

void CurlHttpClient::scheduleTimer(long timeoutMs) {
  timer_.cancel();
  // Curl sends -1 to drop its timer. A timeout of 0 still goes through the loop, because curl must
  // not be driven again from inside its own callback.
  if (timeoutMs < 0) return;
  timer_ = loop_.after(static_cast<double>(timeoutMs), [this, alive = lifetime_.watch()] {
    if (!alive) return;
    timer_.cancel();
    drive(CURL_SOCKET_TIMEOUT, 0);
  });
}

void CurlHttpClient::drive(int fd, int events) {
  int running = 0;
  curl().multi_socket_action(multi_, fd, events, &running);
  // A handler run by deliver may destroy this client, so nothing may touch a member after it.
  deliver();
}

// The order of the tests matters: a size abort also gives a curl error, and a refused redirect
// arrives with CURLE_OK, so both are tested before the general cases. An empty error is what
// deliver takes as success.
void CurlHttpClient::finish(Transfer& transfer, int result) {
  HttpResponse& response = transfer.response;
  curl().easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
  if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
    response.error = "The answer is larger than " + std::to_string(transfer.maxBody) + " bytes.";
  else if (!transfer.refusedRedirect.empty())
    response.error = transfer.refusedRedirect;
  else if (result != CURLE_OK)
    response.error =
        transfer.errorBuffer[0] ? transfer.errorBuffer : curl().easy_strerror(static_cast<CURLcode>(result));
  else if (response.status >= 400)
    response.error = "HTTP status " + std::to_string(response.status);
}

// Returns true when the same easy handle has been started again. False leaves the transfer
// finished, either as an ordinary answer or with refusedRedirect set for finish to report.
bool CurlHttpClient::follow(Transfer& transfer) {
  long status = 0;
  char* location = nullptr;
  curl().easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  curl().easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
  if (!isRedirect(status) || !location) return false;
  std::string next = location;
  char* current = nullptr;
  curl().easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &current);
  // The empty test is needed because two addresses that do not parse would otherwise compare
  // equal.
  if (origin(next).empty() || origin(next) != origin(current ? current : transfer.response.url)) {
    transfer.refusedRedirect = "A redirect to another host was refused: " + next;
    return false;
  }
  // With maxRedirects at 3, the third redirect is followed and the fourth is refused.
  if (++transfer.redirects > config_.maxRedirects) {
    transfer.refusedRedirect = "More than " + std::to_string(config_.maxRedirects) + " redirects.";
    return false;
  }
  // A finished handle runs again only after being removed and added back; its other options stay
  // set. The redirect's own body is dropped so it neither joins the final answer nor counts
  // towards maxBody.
  curl().multi_remove_handle(multi_, transfer.easy);
  curl().easy_setopt(transfer.easy, CURLOPT_URL, next.c_str());
  transfer.response.body.clear();
  transfer.loaded = transfer.total = 0;
  curl().multi_add_handle(multi_, transfer.easy);
  return true;
}

void CurlHttpClient::deliver() {
  struct Finished {
    TransferId id;
    HttpResponse response;
    Handlers handlers;
  };
  // Copied by value, as handlers may erase transfers while the list is being walked.
  std::vector<std::tuple<TransferId, std::uint64_t, std::uint64_t>> progress;
  for (auto& [id, transfer] : transfers_)
    if (transfer->progressChanged) {
      transfer->progressChanged = false;
      progress.emplace_back(id, transfer->loaded, transfer->total);
    }
  std::vector<Finished> finished;
  int left = 0;
  while (CURLMsg* message = curl().multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const auto& entry) { return entry.second->easy == message->easy_handle; });
    if (it == transfers_.end()) continue;
    Transfer& transfer = *it->second;
    // The result is read before the handle is removed, since removal invalidates curl's message.
    if (message->data.result == CURLE_OK && follow(transfer)) continue;
    finish(transfer, message->data.result);
    curl().multi_remove_handle(multi_, transfer.easy);
    curl().easy_cleanup(transfer.easy);
    finished.push_back({transfer.id, std::move(transfer.response), std::move(transfer.handlers)});
    finishing_.insert(transfer.id);
    transfers_.erase(it);
  }
  // User code runs only now, outside curl: it may start and cancel transfers freely.
  auto alive = lifetime_.watch();
  // Clears leftover ids on every way out, but leaves the set alone once the client that owns it is
  // gone.
  struct ClearFinishing {
    std::set<TransferId>& ids;
    LifetimeToken::Watch alive;
    ~ClearFinishing() {
      if (alive) ids.clear();
    }
  } clear{finishing_, alive};
  for (auto& [id, loaded, total] : progress) {
    // A transfer that finished in this round or was cancelled by an earlier handler is no longer
    // found, so its recorded progress is dropped.
    auto it = transfers_.find(id);
    if (it != transfers_.end() && it->second->handlers.progress) it->second->handlers.progress(loaded, total);
    if (!alive) return;
  }
  for (Finished& done : finished) {
    if (!finishing_.erase(done.id)) continue;  // cancelled by an earlier handler
    HttpResponse& response = done.response;
    bool success = response.error.empty();
    // Success ends with one last progress call with both numbers equal to the body's size. The
    // status call is skipped when it is 0, as when no connection was made, and the outcome comes
    // last.
    if (success && done.handlers.progress) done.handlers.progress(response.body.size(), response.body.size());
    if (alive && response.status && done.handlers.status) done.handlers.status(response.status);
    auto& outcome = success ? done.handlers.complete : done.handlers.failed;
    if (alive && outcome) outcome(response);
    if (!alive) return;
  }
}

}  // namespace qv
