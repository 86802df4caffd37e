#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace qv {

class BitmapData;
class DisplayObject;
class MovieClip;
class SkinLibrary;

// The toolkit's way to its skins: the skin library the application installs (or, until then, the
// one in $QUARVYN_SKIN_DIR, else data/skins), new display trees by skin name, and pictures of
// skins drawn once at the UI scale for the pieces that are tiled or repeated.
class UiSkins {
 public:
  UiSkins() = delete;

  static void install(std::shared_ptr<const SkinLibrary> library);
  // Loads and installs the skins of a directory; false (and the problems logged) when they fail.
  static bool installDirectory(const std::filesystem::path& directory);
  // The installed library, loaded from the default directory on first use; null when that fails.
  static std::shared_ptr<const SkinLibrary> library();

  // A new display tree of the skin; an empty sprite (and a logged error) for an unknown name.
  static std::shared_ptr<DisplayObject> instantiate(const std::string& name);
  // The skin as a clip: a clip skin itself, anything else wrapped in a one-frame clip.
  static std::shared_ptr<MovieClip> clip(const std::string& name);
  // The skin drawn once at the scale (device pixels per unit) and kept; callers get their own copy.
  static std::shared_ptr<BitmapData> picture(const std::string& name, double scale);

  static void resetForTesting();
};

}  // namespace qv
