// Language files come from the server: the comment rule and the bounded parse must take anything.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/lang/LangFile.h"
#include "core/lang/LanguageTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto parsed = qv::LangFile::parse(text)) {
    qv::LanguageTable::text(parsed->table, "key", qv::Json::array({"a", 1}), {qv::Json("x")});
    qv::LanguageTable::has(parsed->table, "key");
  }
  return 0;
}
