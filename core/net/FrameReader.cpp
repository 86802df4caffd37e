#include "core/net/FrameReader.h"

#include <algorithm>
#include <cmath>

#include "core/net/Utf8Text.h"
#include "platform/value/DepthLimitedJson.h"

#include "platform/net/CallThroughCopy.h"

namespace qv {

namespace {

constexpr std::string_view kHeaderStart = "[\"quavryn-json-";
constexpr int kHeaderDepth = 4;  // the header is a flat list holding one flat object

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || isDigit(c) || c == '_';
}
bool isLineBreak(char c) {
  return c == '\n' || c == '\r';
}

// The body length a header names: absent or null means none; anything but a whole number from 0
// to the cap is refused.
bool readContentLength(const Json& headers, std::size_t cap, std::size_t& length) {
  auto it = headers.find("contentLength");
  if (it == headers.end() || it->is_null()) {
    length = 0;
    return true;
  }
  double value = 0;
  if (it->is_number_unsigned())
    value = static_cast<double>(it->get<std::uint64_t>());
  else if (it->is_number_integer())
    value = static_cast<double>(it->get<std::int64_t>());
  else if (it->is_number_float())
    value = it->get<double>();
  else
    return false;
  if (!(value >= 0) || value != std::floor(value) || value > static_cast<double>(cap)) return false;
  length = static_cast<std::size_t>(value);
  return true;
}

}  // namespace

void FrameReader::append(std::string_view bytes) {
  if (stopped_) return;
  if (pos_ > 0) {
    pending_.erase(0, pos_);
    pos_ = 0;
  }
  pending_.append(bytes);
  snapshotEnd_ = pending_.size();
  run();
}

void FrameReader::clear() {
  handlers_ = {};
  stopped_ = true;
  pending_.clear();
  pos_ = snapshotEnd_ = remaining_ = 0;
  buffer_.clear();
  spareBody_ = {};
  headersContent_.clear();
  headers_ = Json();
}

void FrameReader::consume(std::size_t count) {
  pos_ += count;
  stallReported_ = false;
}

void FrameReader::run() {
  while (!stopped_ && pos_ < pending_.size()) {
    if (remaining_ > 0) {
      takeBody();
      continue;
    }
    std::string_view data = pending();
    std::size_t length = 0;
    if (data[0] == '-' && matchCommand(data, length) == Match::Complete) {
      std::string_view word = data.substr(1, length - 2);
      bool ping = word == "ping", echo = word == "echo";
      consume(length);
      if (ping) callThroughCopy(handlers_.ping);
      if (echo) callThroughCopy(handlers_.echo);
      continue;
    }
    if (data[0] == '[' && matchHeader(data, length) == Match::Complete) {
      startFrame(data.substr(0, length));
      continue;
    }
    if (data.size() <= kShortestUnknown) return;
    if (data[0] != '-' && data[0] != '[') {
      // Junk: skip towards the next byte that may start something, always keeping the last 20.
      std::size_t next = data.find_first_of("-[");
      consume(std::min(next == std::string_view::npos ? data.size() : next, data.size() - kShortestUnknown));
      continue;
    }
    stall(data);
    return;
  }
}

FrameReader::Match FrameReader::matchCommand(std::string_view data, std::size_t& length) const {
  std::size_t i = 1;
  while (i < data.size() && isWordChar(data[i])) ++i;
  if (i == data.size()) return Match::Partial;
  if (i == 1 || data[i] != '-') return Match::None;
  if (data.substr(1, i - 1) == "json") return Match::None;
  length = i + 1;
  return Match::Complete;
}

FrameReader::Match FrameReader::matchHeader(std::string_view data, std::size_t& length) const {
  std::size_t known = std::min(data.size(), kHeaderStart.size());
  if (data.substr(0, known) != kHeaderStart.substr(0, known)) return Match::None;
  if (data.size() == known) return Match::Partial;
  std::size_t i = kHeaderStart.size();
  for (char separator : {'.', '"'}) {  // the version: digits, a dot, digits, the closing quote
    std::size_t digits = i;
    while (i < data.size() && isDigit(data[i])) ++i;
    if (i == data.size()) return Match::Partial;
    if (i == digits || data[i] != separator) return Match::None;
    ++i;
  }
  if (i == data.size()) return Match::Partial;
  if (isLineBreak(data[i])) return Match::None;
  for (++i; i < data.size(); ++i) {  // at least one character, then up to the first "]"
    if (data[i] == ']') {
      length = i + 1;
      return Match::Complete;
    }
    if (isLineBreak(data[i])) return Match::None;
  }
  return Match::Partial;
}

void FrameReader::startFrame(std::string_view headerText) {
  auto parsed = DepthLimitedJson::parse(headerText, nullptr, kHeaderDepth);
  if (!parsed || !parsed->is_array() || parsed->size() < 2 || !(*parsed)[1].is_object()) {
    fail("Unreadable frame header 2.8.10: " + piece(headerText));
    return;
  }
  std::size_t length = 0;
  if (!readContentLength((*parsed)[1], limits_.maxContentLength, length)) {
    fail("Refused contentLength 2.8.10: " + piece(headerText));
    return;
  }
  headersContent_.assign(headerText);
  headers_ = std::move((*parsed)[1]);
  consume(headerText.size());
  remaining_ = length;
  if (length == 0) deliver({});
}

void FrameReader::takeBody() {
  std::string_view data = pending();
  std::size_t count = std::min(data.size(), remaining_);
  consume(count);
  remaining_ -= count;
  if (buffer_.empty() && remaining_ == 0) {
    deliver(data.substr(0, count));  // the whole body came in one chunk: read it where it lies
    return;
  }
  // One allocation for the whole body rather than one per doubling as the reads come in.
  if (buffer_.empty()) buffer_.reserve(std::min(count + remaining_, kLargestKeptBody));
  buffer_.append(data.substr(0, count));
  if (remaining_ > 0) return;
  // The body leaves the buffer before any handler runs (a handler may read on); its storage
  // serves the next body, so a stream of split bodies stops allocating at all.
  std::string body = std::exchange(buffer_, std::move(spareBody_));
  spareBody_.clear();
  deliver(body);
  body.clear();
  if (body.capacity() <= kLargestKeptBody && body.capacity() > spareBody_.capacity())
    spareBody_ = std::move(body);
}

void FrameReader::deliver(std::string_view body) {
  Json content;
  bool hasContent = false;
  if (!body.empty()) {
    if (auto parsed = DepthLimitedJson::parse(body)) {
      content = std::move(*parsed);
      // A null body is no body: the writer frames a null as none, and both ends must agree.
      hasContent = !content.is_null();
    } else {
      std::string snapshot = piece(std::string_view(pending_).substr(0, snapshotEnd_));
      callThroughCopy(handlers_.parseError, "Can not parse buffer 2.8.10: " + piece(headersContent_) +
                                                " => " + piece(body) + " => " + snapshot);
      if (stopped_) return;
    }
  }
  headersContent_.clear();
  Json headers = std::move(headers_);
  headers_ = Json();
  callThroughCopy(handlers_.frame, hasContent ? &content : nullptr, headers);
}

void FrameReader::stall(std::string_view data) {
  if (data.size() > limits_.maxStalledBytes) {
    fail("No frame in " + std::to_string(data.size()) + " bytes 2.8.10: " + piece(data));
    return;
  }
  if (stallReported_) return;
  stallReported_ = true;
  callThroughCopy(handlers_.parseError, "Unsupported protocol for message 2.8.10: null => " + piece(data));
}

void FrameReader::fail(const std::string& report) {
  stopped_ = true;
  pending_.clear();
  pos_ = snapshotEnd_ = remaining_ = 0;
  buffer_.clear();
  callThroughCopy(handlers_.protocolError, report);
}

std::string FrameReader::piece(std::string_view text) const {
  return Utf8Text::sanitize(text, limits_.maxReportPiece);
}

}  // namespace qv
