#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ContentIndex.h"

namespace qv::artgen {

class Text;

// What one generated file is.
struct GeneratedFile {
  std::string path;  // content path, "/data/..."
  std::string root;  // "packaged" or "host"
  int width = 0, height = 0;
  double durationMs = 0;  // sounds
  std::vector<std::uint8_t> bytes;
};

// Generates every content file of the lists into the output tree:
//   <out>/packaged/<content path>  the pictures and sounds packaged with the application
//   <out>/host/<content path>      files only the content host has
//   <out>/manifest/                the lists and content.json (sizes, durations, avatar layers)
class Generator {
 public:
  struct Config {
    std::filesystem::path lists;  // folder of packaged-images.txt, packaged-sounds.txt, host-only.txt
    std::filesystem::path out;
    int jobs = 4;
    std::string only;  // when set, only paths starting with it
  };

  explicit Generator(Config config) : config_(std::move(config)) {}
  // False (with a message on stderr) when a list cannot be read or a file cannot be written.
  bool run();

  static std::vector<std::string> readList(const std::filesystem::path& file);
  // The bytes of one content path; pictures need the index (avatar sets) and a Text of the thread.
  static GeneratedFile make(const std::string& path, const ContentIndex& index, const Text& text);

 private:
  bool writeManifest(const std::vector<GeneratedFile>& files, const ContentIndex& index) const;

  Config config_;
};

}  // namespace qv::artgen
