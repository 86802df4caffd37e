/*
 * Copies the object rows of a reply's list into a fresh array, which is empty for a missing key or
 * a non-list.
 */
#include "heroes/organizer/OrganizerRows.h"

namespace qv {

Json OrganizerRows::list(const Json& reply, const std::string& key) {
  const Json* found = &reply;
  if (!key.empty()) found = reply.is_object() && reply.contains(key) ? &reply[key] : nullptr;
  Json rows = Json::array();
  if (!found || !found->is_array()) return rows;
  for (const auto& row : *found) {
    // The cap counts kept rows, so skipped entries do not use it up.
    if (rows.size() >= kMaxRows) break;
    if (row.is_object()) rows.push_back(row);
  }
  return rows;
}

}  // namespace qv
