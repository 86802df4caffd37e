/*
 * One set of hooks serves the whole program, created on first use.
 */
#include "hud/info/CardInfoRows.h"

namespace qv {

CardInfoRows& CardInfoRows::hooks() {
  static CardInfoRows rows;
  return rows;
}

}  // namespace qv
