#include "core/storage/ProductUtil.h"

#include <chrono>
#include <cstdio>
#include <random>

#include "core/storage/StorageManager.h"

namespace qv {

namespace {
char randomHexDigit() {
  static std::mt19937 generator{std::random_device{}()};
  static std::uniform_int_distribution<int> pick(0, 15);
  return "0123456789ABCDEF"[pick(generator)];
}
}  // namespace

std::string ProductUtil::productID(StorageManager& storage) {
  auto stored = storage.getVar(kStorageKey);
  if (stored && stored->is_string() && !stored->get<std::string>().empty()) return stored->get<std::string>();
  std::string id = generateProductID();
  storage.setVar(kStorageKey, id);
  return id;
}

std::string ProductUtil::generateProductID(std::int64_t nowMs) {
  // 8-4-4-4-12: random digits, then the last 8 hex digits of the time and 4 more random ones.
  char time[16];
  std::snprintf(time, sizeof time, "%08llX", static_cast<unsigned long long>(nowMs) & 0xFFFFFFFFULL);
  std::string id(36, '-');
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22, 32, 33, 34, 35})
    id[i] = randomHexDigit();
  for (int i = 0; i < 8; ++i) id[24 + i] = time[i];
  return id;
}

std::string ProductUtil::generateProductID() {
  using namespace std::chrono;
  return generateProductID(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace qv
