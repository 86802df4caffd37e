#pragma once

#include <string>

#include "platform/value/Params.h"

namespace qv {

// Opens a page of the current section by name, only when that page is registered: a move to a
// page that does not exist yet would close the shown page for nothing.
class LobbyPages {
 public:
  LobbyPages() = delete;
  static bool exists(const std::string& name);
  static bool open(const std::string& name, const Params& params = {});
};

}  // namespace qv
