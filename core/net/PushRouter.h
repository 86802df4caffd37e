#pragma once

#include "platform/value/Json.h"

namespace qv {

// Where the connection hands every server message that is neither a connection command nor a
// reply to a remote call. The router of the service classes implements it.
class PushRouter {
 public:
  virtual ~PushRouter() = default;
  // message: one push body, a list of them, or null.
  virtual void route(const Json& message) = 0;
};

}  // namespace qv
