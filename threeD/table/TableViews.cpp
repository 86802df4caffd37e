/*
 * One set of hooks, empty until filled, serves every caller.
 */
#include "threeD/table/TableViews.h"

namespace qv {

TableViews& TableViews::hooks() {
  static TableViews views;
  return views;
}

}  // namespace qv
