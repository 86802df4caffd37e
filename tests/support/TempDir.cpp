/*
 * Makes a uniquely named directory under the system's temporary path and deletes it, contents
 * included, on destruction.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <stdexcept>

namespace qv::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quarvyn-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the pattern holds the real name only after this call.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace qv::test
