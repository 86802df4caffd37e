#pragma once

#include <filesystem>
#include <string>

namespace qv::test {

// A fresh directory removed with the object, for tests that write files.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace qv::test
