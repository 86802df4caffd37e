/*
 * Splits a price into the three texts a button shows; an amount that is not finite becomes 0.00.
 */
#include "market/purchase/PacketPrice.h"

#include <cmath>
#include <cstdio>

namespace qv {

PacketPrice PacketPrice::of(double amount, const std::string& symbol) {
  PacketPrice price;
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", std::isfinite(amount) ? amount : 0.0);
  price.amount = buffer;
  if (characters(symbol) > 1)
    price.after = symbol;
  else
    price.before = symbol;
  return price;
}

std::size_t PacketPrice::characters(const std::string& text) {
  std::size_t count = 0;
  // Counts UTF-8 lead bytes by skipping those of the form 10xxxxxx, so a three-byte sign counts
  // once.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace qv
