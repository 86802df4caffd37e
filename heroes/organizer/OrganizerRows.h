#pragma once

#include <string>

#include "platform/value/Json.h"

namespace qv {

// Card rows read out of a reply, bounded: a list that is not a list is none, and no list gives
// more rows than an organizer can show.
class OrganizerRows {
 public:
  static constexpr std::size_t kMaxRows = 2000;

  OrganizerRows() = delete;
  // The list under the key of an object reply (empty key: the reply itself); only object rows.
  static Json list(const Json& reply, const std::string& key = {});
};

}  // namespace qv
