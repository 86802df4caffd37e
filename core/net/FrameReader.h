#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/value/Json.h"

namespace qv {

// The byte-exact reader of the socket stream: frames (a header array naming the body's length in
// bytes, then the body) and, between frames, the bare system commands such as "-ping-".
// Handlers run synchronously while later frames of the same chunk still wait.
class FrameReader {
 public:
  struct Limits {
    std::size_t maxContentLength = std::size_t{16} << 20;
    // Data that starts like a header or a command but has not become one within this many bytes
    // can never be read: the stream is given up.
    std::size_t maxStalledBytes = 4096;
    // Longest piece of stream text quoted in a report.
    std::size_t maxReportPiece = 2048;
  };

  struct Handlers {
    std::function<void()> ping;
    std::function<void()> echo;
    // body is null when the frame had none, held a JSON null or was not JSON; both may be moved from.
    std::function<void(Json* body, Json& headers)> frame;
    std::function<void(const std::string& report)> parseError;
    // The stream cannot be read on; the owner drops the link. Nothing more is read after it.
    std::function<void(const std::string& report)> protocolError;
  };

  static constexpr std::size_t kShortestUnknown = 20;  // pending bytes up to this wait for more
  // Storage up to this size is set aside for a body at once and kept for the next one.
  static constexpr std::size_t kLargestKeptBody = std::size_t{1} << 20;

  FrameReader() = default;
  explicit FrameReader(Handlers handlers) : handlers_(std::move(handlers)) {}
  FrameReader(Handlers handlers, Limits limits) : handlers_(std::move(handlers)), limits_(limits) {}

  // Appends bytes that arrived and reads as far as they go.
  void append(std::string_view bytes);
  // Empties the handlers and forgets the current frame; nothing more is delivered.
  void clear();

  std::size_t pendingBytes() const { return pending_.size() - pos_; }
  bool insideBody() const { return remaining_ > 0; }

 private:
  enum class Match { None, Partial, Complete };

  void run();
  void takeBody();
  Match matchCommand(std::string_view data, std::size_t& length) const;
  Match matchHeader(std::string_view data, std::size_t& length) const;
  void startFrame(std::string_view headerText);
  void deliver(std::string_view body);
  void stall(std::string_view data);
  void fail(const std::string& report);
  std::string piece(std::string_view text) const;
  std::string_view pending() const { return std::string_view(pending_).substr(pos_); }
  void consume(std::size_t count);

  Handlers handlers_;
  Limits limits_;
  std::string pending_;
  std::size_t pos_ = 0;
  std::size_t snapshotEnd_ = 0;  // pending_[0, snapshotEnd_) is the stream as the last chunk left it
  std::size_t remaining_ = 0;    // body bytes still to come
  std::string buffer_;           // body bytes of the current frame when it spans chunks
  std::string spareBody_;        // a delivered body's storage, empty, kept for the next
  std::string headersContent_;
  Json headers_;
  bool stallReported_ = false;
  bool stopped_ = false;
};

}  // namespace qv
