#pragma once

#include <string>

#include "core/records/DataMapper.h"

namespace qv {

// A filter value of combos by size.
class ComboSize : public DataMapper {
 public:
  explicit ComboSize(const Json& data = Json::object());

  std::string code;
  std::string name;
};

}  // namespace qv
