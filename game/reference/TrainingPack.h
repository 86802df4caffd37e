#pragma once

#include <string>

#include "core/records/DataMapper.h"

namespace qv {

// A market training offer: its price and the experience it grants.
class TrainingPack : public DataMapper {
 public:
  explicit TrainingPack(const Json& data = Json::object());

  int id = 0;
  std::string code;
  int price = 0;
  int exp = 0;
  int size = 0;
};

}  // namespace qv
