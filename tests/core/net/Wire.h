#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/value/Json.h"

namespace qv::test {

// What crossed the wire, read back with the client's own reader: frames and system commands.
struct WireItem {
  std::string command;  // "ping" or "echo" for a system command, empty for a frame
  Json headers;
  Json body;
  bool hasBody = false;

  std::string type() const { return headers.value("type", std::string()); }
  std::int64_t id() const { return headers.value("id", std::int64_t{0}); }
};

std::vector<WireItem> readWire(std::string_view bytes);
// A server frame: the body (null for none) under the given header fields.
std::string serverFrame(const Json& headers, const Json& body = nullptr);
// The frames only, without the system commands.
std::vector<WireItem> framesOf(const std::vector<WireItem>& items);

}  // namespace qv::test
