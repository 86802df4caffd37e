#pragma once

#include <cairo.h>

namespace qv {

// The current source of a drawing context, for tuning how it samples. A context in an error state
// (a singular matrix puts it there) has no source to give: asked anyway, it hands out a new
// pattern that nobody owns and so leaks one on every call. Here such a context gives nothing and
// the tuning is skipped; drawing on it does nothing either way.
class ContextSource {
 public:
  static cairo_pattern_t* current(cairo_t* cr);
  static void setFilter(cairo_t* cr, cairo_filter_t filter);
  static void setExtend(cairo_t* cr, cairo_extend_t extend);
};

}  // namespace qv
