/*
 * Declares a JSON-backed record whose code is the key to its translated name and description.
 */
#pragma once

#include <string>

#include "core/records/DataMapper.h"

namespace qv {

// A card class.
class CardClass : public DataMapper {
 public:
  explicit CardClass(const Json& data = Json::object());

  int id = 0;
  std::string code;
  std::string name;
  std::string description;
};

}  // namespace qv
