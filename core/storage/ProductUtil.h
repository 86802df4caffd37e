#pragma once

#include <cstdint>
#include <string>

namespace qv {

class StorageManager;

// The install identifier sent with every log-in and registration: 36 characters in the shape
// 8-4-4-4-12 of upper-case hexadecimal digits, the first 8 of the last 12 being the creation time.
class ProductUtil {
 public:
  static constexpr const char* kStorageKey = "productID";

  // The stored identifier, or a new one stored on first use.
  static std::string productID(StorageManager& storage);
  static std::string generateProductID(std::int64_t nowMsSinceEpoch);
  static std::string generateProductID();
};

}  // namespace qv
