#pragma once

namespace qv {

// Sends a controller's command ({action, data: {}}) over the application's connection; nothing
// waits for an answer. Nothing is sent without a connection.
void sayControllerCommand(const char* action);

}  // namespace qv
