#pragma once

#include <string>

namespace qv {

// A packet's price as its button shows it: the amount with two decimals, a one-character symbol
// before it and a longer one after it.
struct PacketPrice {
  std::string before;
  std::string amount;
  std::string after;

  static PacketPrice of(double amount, const std::string& symbol);
  // Characters, not bytes: "€" is one.
  static std::size_t characters(const std::string& text);
};

}  // namespace qv
