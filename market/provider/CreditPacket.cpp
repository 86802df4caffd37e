/*
 * Reads the server's packet rows into typed records, tolerating numbers and flags sent as text.
 * The id alone decides whether a row is kept; other fields fall back to zero, false, empty or
 * null.
 */
#include "market/provider/CreditPacket.h"

#include <cmath>
#include <cstdlib>

namespace qv {

namespace {

double numberOf(const Json& row, const char* key) {
  auto it = row.find(key);
  if (it == row.end()) return 0;
  double value = 0;
  if (it->is_number())
    value = it->get<double>();
  else if (it->is_string())
    value = std::strtod(it->get<std::string>().c_str(), nullptr);
  return std::isfinite(value) ? value : 0;
}

bool flagOf(const Json& row, const char* key) {
  auto it = row.find(key);
  if (it == row.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0;
  // The match is exact, so "TRUE" or "yes" counts as false.
  if (it->is_string()) return *it == "1" || *it == "true";
  return false;
}

std::string textOf(const Json& row, const char* key) {
  auto it = row.find(key);
  return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<CreditPacket> CreditPacket::from(const Json& row) {
  if (!row.is_object()) return std::nullopt;
  auto id = row.find("id");
  // The id must be a JSON integer; the text "7" or the fraction 7.5 refuses the row.
  if (id == row.end() || !id->is_number_integer()) return std::nullopt;
  CreditPacket packet;
  packet.id = id->get<int>();
  packet.code = textOf(row, "code");
  packet.credits = numberOf(row, "credits");
  packet.price = numberOf(row, "price");
  packet.promo = row.contains("promo") ? row["promo"] : Json();
  packet.oneTime = flagOf(row, "one_time");
  packet.currencyName = textOf(row, "currencyName");
  return packet;
}

std::vector<CreditPacket> CreditPacket::listFrom(const Json& rows) {
  std::vector<CreditPacket> packets;
  if (!rows.is_array()) return packets;
  for (const Json& row : rows) {
    // The limit counts accepted packets, so refused rows do not use up places.
    if (packets.size() == kMostPackets) break;
    if (auto packet = from(row)) packets.push_back(std::move(*packet));
  }
  return packets;
}

}  // namespace qv
