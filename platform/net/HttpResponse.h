#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/value/Json.h"

namespace qv {

// What one HTTP GET brought back: the status, the body exactly as received, and on failure why.
struct HttpResponse {
  std::string url;
  long status = 0;
  std::string body;
  std::string error;

  const std::string& text() const { return body; }
  std::span<const std::uint8_t> bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
  }
  // The body parsed as JSON (nesting bounded); nothing, with the reason in *parseError, when it is not JSON.
  std::optional<Json> json(std::string* parseError = nullptr) const;
};

}  // namespace qv
