/*
 * Keeps one program-wide set of hooks, created on first use.
 */
#include "game/hero/DeckEditing.h"

namespace qv {

DeckEditing& DeckEditing::hooks() {
  static DeckEditing hooks;
  return hooks;
}

}  // namespace qv
