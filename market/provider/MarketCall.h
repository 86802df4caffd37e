#pragma once

#include <functional>
#include <string>

#include "platform/value/Json.h"

namespace qv {

// The remote calls of the purchase windows and the provider: the procedure, its parameters and
// the outcome (the reply's data when it succeeded, else its errors). Tests put a recorder in its
// place; the default sends on the application's socket.
struct MarketCall {
  using Done = std::function<void(bool success, const Json& reply)>;
  using Caller = std::function<void(const std::string& procedure, const Json& params, Done done)>;

  // The socket's caller: a procedure with a dot is sent with its first dot made a colon; one with
  // a colon already goes as written.
  static Caller socket();
  // The given caller, else the one installed for every window (a test's), else the socket's.
  static Caller orSocket(const Caller& given);
  // Installs the caller of the windows made without one; empty: the socket again.
  static void install(Caller caller);
  // The language text of the first error (a reason's key), else the key itself, else empty.
  static std::string reasonText(const Json& errors);
};

}  // namespace qv
