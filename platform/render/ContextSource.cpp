/*
 * Both setters reach the source through current(), so a null or failed context makes them do
 * nothing.
 */
#include "platform/render/ContextSource.h"

namespace qv {

cairo_pattern_t* ContextSource::current(cairo_t* cr) {
  return cr && cairo_status(cr) == CAIRO_STATUS_SUCCESS ? cairo_get_source(cr) : nullptr;
}

// Cairo keeps the filter with the pattern, so call this after setting the source; a new source
// starts with its own.
void ContextSource::setFilter(cairo_t* cr, cairo_filter_t filter) {
  if (auto* source = current(cr)) cairo_pattern_set_filter(source, filter);
}

void ContextSource::setExtend(cairo_t* cr, cairo_extend_t extend) {
  if (auto* source = current(cr)) cairo_pattern_set_extend(source, extend);
}

}  // namespace qv
