#pragma once

#include <nlohmann/json.hpp>

namespace qv {

using Json = nlohmann::json;

// The configuration rule: false, 0, null and the empty text count as "not given".
bool isTruthy(const Json& value);

// Plain text form of a value: texts as they are, whole numbers without a decimal point,
// null as the empty text, anything else as compact JSON.
std::string toPlainText(const Json& value);

}  // namespace qv
