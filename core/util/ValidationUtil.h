#pragma once

#include <string_view>

namespace qv {

class ValidationUtil {
 public:
  // letters, digits, '.', '_' or '-' before and after one '@', then a dot and 2 to 4 letters or
  // digits, in any case.
  static bool email(std::string_view text);
};

}  // namespace qv
