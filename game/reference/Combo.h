#pragma once

#include <string>

#include "core/records/DataMapper.h"

namespace qv {

// A card combination; its attributes are drawn with the attribute icon row.
class Combo : public DataMapper {
 public:
  explicit Combo(const Json& data = Json::object());

  int id = 0;
  std::string code;
  std::string name;
  std::string description;
  int level = 0;
  Json attributes = Json::object();
};

}  // namespace qv
