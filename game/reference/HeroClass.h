/*
 * Declares a JSON-backed record in which code is the key for translating name.
 */
#pragma once

#include <string>

#include "core/records/DataMapper.h"

namespace qv {

// A hero class.
class HeroClass : public DataMapper {
 public:
  explicit HeroClass(const Json& data = Json::object());

  int id = 0;
  std::string code;
  std::string name;
};

}  // namespace qv
