#pragma once

#include <filesystem>
#include <string>

#include "platform/display/BitmapData.h"

namespace qv {

// One picture packaged with the application: its asset path and its file. Each instance is a
// new bitmap decoded from the file.
class PackagedImage {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{32} << 20;

  PackagedImage(std::string path, std::string file) : path_(std::move(path)), file_(std::move(file)) {}

  const std::string& path() const { return path_; }
  std::filesystem::path file() const { return file_; }
  // Null (and logged) when the file cannot be read or decoded.
  BitmapDataPtr instantiate() const;

 private:
  std::string path_;
  std::string file_;  // a text: a path object per entry would dominate reading the table
};

}  // namespace qv
