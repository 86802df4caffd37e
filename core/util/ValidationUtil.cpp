/*
 * Checks the form of an e-mail address by cutting it at the first "@" and the last dot after it,
 * then testing the three parts.
 */
#include "core/util/ValidationUtil.h"

#include <algorithm>
#include <cctype>

namespace qv {

namespace {
bool isAddressChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
}
bool allAddressChars(std::string_view part) {
  // The empty test is needed because all_of is true for an empty range.
  return !part.empty() && std::all_of(part.begin(), part.end(), isAddressChar);
}
}  // namespace

bool ValidationUtil::email(std::string_view text) {
  // A second "@" stays in the remainder, where no part accepts it.
  std::size_t at = text.find('@');
  if (at == std::string_view::npos) return false;
  std::string_view local = text.substr(0, at);
  std::string_view rest = text.substr(at + 1);
  // The ending has no dot, so it starts after the last one.
  std::size_t dot = rest.rfind('.');
  if (dot == std::string_view::npos) return false;
  std::string_view domain = rest.substr(0, dot);
  std::string_view ending = rest.substr(dot + 1);
  bool endingOk = ending.size() >= 2 && ending.size() <= 4 &&
                  std::all_of(ending.begin(), ending.end(),
                              [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
  return allAddressChars(local) && allAddressChars(domain) && endingOk;
}

}  // namespace qv
