// Server rows become records through the declared-field table; no row may break it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/records/DataMapper.h"
#include "platform/value/BoundedJson.h"

namespace {
// Declares one field each of bool, int, double, string and raw JSON, so a parsed row's values meet
// five different target types.
class Record : public qv::DataMapper {
 public:
  Record() {
    field("flag", flag);
    field("count", count);
    field("ratio", ratio);
    field("name", name);
    field("extra", extra);
    setMultilang("quests", "name", {"title"});
    setProps({"flag", "count", "name"});
  }
  bool flag = false;
  int count = 0;
  double ratio = 0;
  std::string name;
  qv::Json extra;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parsed = qv::parseBoundedJson({reinterpret_cast<const char*>(data), size},
                                     {.maxBytes = 1 << 16, .maxDepth = 32});
  if (!parsed.value) return 0;
  // A fresh record for each input keeps one row's values out of the next, so a failing input
  // reproduces on its own.
  Record record;
  record.setData(*parsed.value);
  // The result is dropped: nothing is compared here, so only a crash, hang or sanitizer report
  // fails the run.
  record.toJSON();
  return 0;
}
