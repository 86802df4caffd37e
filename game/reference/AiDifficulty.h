#pragma once

#include <string>

#include "core/records/DataMapper.h"

namespace qv {

// A difficulty of AI training games.
class AiDifficulty : public DataMapper {
 public:
  explicit AiDifficulty(const Json& data = Json::object());

  int id = 0;
  std::string code;
  std::string name;
};

}  // namespace qv
