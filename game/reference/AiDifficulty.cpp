/*
 * Loads a difficulty from JSON after binding its keys, its name translated by code.
 */
#include "game/reference/AiDifficulty.h"

namespace qv {

AiDifficulty::AiDifficulty(const Json& data) {
  field("id", id);
  field("code", code);
  field("name", name);
  setMultilang("play_page_ai_dfficulty_levels", "code", {"name"});
  setData(data, true);
}

}  // namespace qv
