#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "SourcePicture.h"

namespace qv::artgen {

// The test world's pictures, cut at build time from a finished game's art (the painted portraits,
// item icons, landscapes and world map of the data folder given as the source): every path under
// /data/world/ that the world's game files name, and the credits file beside them. A picture the
// source lacks is painted in the same manner instead.
class WorldArt {
 public:
  struct Config {
    std::filesystem::path world;   // tools/testserver/world
    std::filesystem::path source;  // the art's data/core/images folder
    std::filesystem::path out;     // the content root written to: <out>/data/world/...
  };

  explicit WorldArt(Config config) : config_(std::move(config)) {}
  // False, with the reason on stderr, when the world or the source cannot be read.
  bool run();
  int written() const { return written_; }
  int generated() const { return generated_; }

 private:
  bool loadWorld();
  bool make(const std::string& path);
  cairo_surface_t* source(const std::string& relative);
  bool write(const std::string& path, cairo_surface_t* picture);

  Config config_;
  std::vector<std::string> paths_;
  std::map<std::string, std::pair<int, std::string>> cards_;  // code to race id and card class
  std::map<std::string, SurfacePtr> sources_;
  int written_ = 0;
  int generated_ = 0;
};

}  // namespace qv::artgen
