/*
 * Joins subject, place and problem into one line, leaving out a subject or place that is empty.
 */
#include "platform/skin/SkinErrors.h"

namespace qv {

// Subject "theme.json", place "metrics.gap" and problem "a metric is a number" give "theme.json at
// metrics.gap: a metric is a number".
void SkinErrors::add(const std::string& where, const std::string& what) const {
  std::string line = subject_;
  if (!where.empty()) line += (line.empty() ? "" : " at ") + where;
  list_->push_back(line.empty() ? what : line + ": " + what);
}

}  // namespace qv
