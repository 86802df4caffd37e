#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qv {

class Bitmap;
class DisplayObjectContainer;

// A picture of the image library for a market tile: asked for by its content path (the library
// keeps to its path rules) and handed over smoothed once held, unless the tile has gone by then.
class MarketPicture {
 public:
  MarketPicture() = delete;
  using Ready = std::function<void(std::shared_ptr<Bitmap> picture)>;
  // Held calls back at once; alive is asked before a late call.
  static void load(const std::string& path, std::function<bool()> alive, Ready ready);
  // The held picture, else none.
  static std::shared_ptr<Bitmap> held(const std::string& path);
};

}  // namespace qv
