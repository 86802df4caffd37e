#pragma once

#include <string>

#include "core/records/DataMapper.h"

namespace qv {

// A filter value of combos by type.
class ComboType : public DataMapper {
 public:
  explicit ComboType(const Json& data = Json::object());

  int id = 0;
  std::string code;
  std::string name;
};

}  // namespace qv
