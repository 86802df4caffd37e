#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qv {

class BitmapData;

// Pictures by content path for the shell's screens (the menu background, the welcome pictures).
// The image library installs its loading at start-up; until then nothing is loaded and the
// screens keep their drawn stand-ins.
class ShellImages {
 public:
  using Done = std::function<void(std::shared_ptr<BitmapData> image)>;
  using Loader = std::function<void(const std::string& path, Done done)>;

  static void install(Loader loader);
  static bool installed();
  // Calls done with the image (or null) when it is there; never without a loader.
  static void load(const std::string& path, Done done);
};

}  // namespace qv
