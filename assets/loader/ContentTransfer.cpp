/*
 * Runs one GET at a time and turns the client's callbacks into notices for the owner. A nonzero
 * transfer id marks the object busy; arrived() and failed() clear it before any handler runs, so a
 * handler can start the next URL on the same object. A derived class can check or convert the body
 * in accept() before completion is reported.
 */
#include "assets/loader/ContentTransfer.h"

namespace qv {

namespace {
bool accessRefused(long status) {
  return status == 401 || status == 403;
}
}  // namespace

ContentTransfer::ContentTransfer(std::shared_ptr<HttpClient> http) : http_(std::move(http)) {}

ContentTransfer::~ContentTransfer() {
  if (transfer_ && http_) http_->cancel(transfer_);
}

bool ContentTransfer::start(const std::string& url) {
  if (!http_ || transfer_) return false;
  url_ = url;
  dropBody();
  // A transfer object that is gone hears nothing (the client may call after it was freed).
  auto live = [alive = lifetime_.watch()] { return alive.alive(); };
  HttpClient::Handlers handlers{
      .progress =
          [this, live](std::uint64_t loaded, std::uint64_t total) {
            if (!live()) return;
            if (auto handler = handlers_.progress) handler(*this, loaded, total);
          },
      .status =
          [this, live](long status) {
            if (!live()) return;
            if (auto handler = handlers_.httpStatus) handler(*this, status);
          },
      .complete =
          [this, live](HttpResponse& response) {
            if (live()) arrived(response);
          },
      .failed =
          [this, live](HttpResponse& response) {
            if (live()) failed(response);
          },
  };
  transfer_ = http_->get(url, std::move(handlers));
  return transfer_ != 0;
}

void ContentTransfer::stop() {
  if (transfer_ && http_) http_->cancel(transfer_);
  transfer_ = 0;
  dropBody();
}

std::string ContentTransfer::accept(std::span<const std::uint8_t>) {
  return {};
}

void ContentTransfer::dropBody() {
  // The swap gives up the string's buffer, which clear() may keep, so an idle reusable transfer
  // does not hold on to a large body.
  std::string().swap(body_);
}

void ContentTransfer::arrived(HttpResponse& response) {
  transfer_ = 0;
  body_ = std::move(response.body);
  // The body is already stored here, so an override may call dropBody() once it has made its own
  // object from the bytes.
  std::string refusal = accept(bytes());
  // Handlers are called through copies: one may free this object.
  if (!refusal.empty()) {
    dropBody();
    if (auto handler = handlers_.ioError) handler(*this, refusal);
    return;
  }
  if (auto handler = handlers_.complete) handler(*this);
}

void ContentTransfer::failed(HttpResponse& response) {
  transfer_ = 0;
  std::string message = response.error.empty() ? "the transfer failed" : response.error;
  // A 401 or 403 goes to securityError, while a 404 goes to ioError.
  auto handler = accessRefused(response.status) ? handlers_.securityError : handlers_.ioError;
  if (handler) handler(*this, message);
}

}  // namespace qv
