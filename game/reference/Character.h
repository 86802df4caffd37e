#pragma once

#include "game/reference/Race.h"

namespace qv {

// A playable character: a race record translated from "characters".
class Character : public Race {
 public:
  explicit Character(const Json& data = Json::object()) : Race(data, "characters") {}
};

}  // namespace qv
