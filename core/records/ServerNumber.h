#pragma once

#include <optional>

#include "platform/value/Json.h"

namespace qv {

// A server value read as a number: numbers as they are, true as 1, numeric texts parsed (blanks
// around them allowed); NaN when unreadable.
double serverNumberOf(const Json& value);

// The same as a whole number (truncated): 0 when unreadable, none when it does not fit an int, so
// a caller keeps its value or refuses rather than taking a clamped or wrapped one.
std::optional<int> wholeNumberOf(const Json& value);

// The strict form for values that must be numbers: none when unreadable as well.
std::optional<int> readWholeNumber(const Json& value);

}  // namespace qv
