#pragma once

#include <string>

#include "core/records/DataMapper.h"

namespace qv {

// A market card pack: price, number of cards and quality.
class CardPack : public DataMapper {
 public:
  explicit CardPack(const Json& data = Json::object());

  int id = 0;
  std::string code;
  int price = 0;
  int size = 0;
  int quality = 0;
};

}  // namespace qv
