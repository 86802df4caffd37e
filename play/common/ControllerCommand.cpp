/*
 * The connection is looked up anew for each command, so none is held between calls.
 */
#include "play/common/ControllerCommand.h"

#include "core/net/Connection.h"
#include "core/net/ServerLink.h"
#include "platform/value/Json.h"

namespace qv {

void sayControllerCommand(const char* action) {
  if (auto connection = ServerLink::connection())
    connection->say({{"action", action}, {"data", Json::object()}});
}

}  // namespace qv
