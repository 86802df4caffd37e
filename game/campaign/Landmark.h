#pragma once

#include <string>

#include "core/records/DataMapper.h"

namespace qv {

// A named point of the world map with the place and font size of its label.
class Landmark : public DataMapper {
 public:
  explicit Landmark(const Json& data = Json::object());

  int id = 0;
  std::string code, name, description;
  int x = 0, y = 0;
  int label_size = 0, label_x = 0, label_y = 0;
};

}  // namespace qv
