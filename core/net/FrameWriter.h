#pragma once

#include <optional>
#include <string>

#include "platform/value/Json.h"

namespace qv {

// Builds the bytes of one socket frame: the header array with the protocol tag and the header
// object (the body's byte count under "contentLength" plus the given fields), then the body.
class FrameWriter {
 public:
  static constexpr const char* kProtocolTag = "quavryn-json-1.1";
  static constexpr const char* kPing = "-ping-";
  static constexpr const char* kEcho = "-echo-";

  // A null body writes a header-only frame. On failure (a text that is not UTF-8, a header value
  // holding "]") the reason is in error and the result is empty.
  static std::string build(const Json& body, const Json& headers, std::string& error);
};

}  // namespace qv
