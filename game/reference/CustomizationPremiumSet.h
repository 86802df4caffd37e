#pragma once

#include <string>

#include "core/records/DataMapper.h"

namespace qv {

// A market set of appearance options, bought under the purchase service service_code.
class CustomizationPremiumSet : public DataMapper {
 public:
  explicit CustomizationPremiumSet(const Json& data = Json::object());

  int id = 0;
  std::string code;
  std::string name;
  std::string image;
  std::string service_code;
  int price = 0;
};

}  // namespace qv
