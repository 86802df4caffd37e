#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace qv {

class Sound;

// The sounds packaged with the application: the content paths the content's manifest lists,
// served from its packaged folder ("/data/sound/click.mp3" is packaged/data/sound/click.mp3).
// A sound is read on its first request and each request gets a new sound object over the same
// audio. MP3 files stream (their compressed bytes are kept and decoded while they play), since
// the music player's tracks are what is asked for here. Paths match exactly, letter case included.
class SoundResources {
 public:
  static constexpr const char* kListFile = "manifest/packaged-sounds.txt";
  static constexpr const char* kPackagedFolder = "packaged";

  // The application's generated content folder ($QUARVYN_CONTENT_DIR, else found beside the program).
  static std::filesystem::path defaultContentRoot();
  // Reads the table from another content folder on its next use.
  static void setContentRoot(std::filesystem::path root);
  static const std::filesystem::path& contentRoot();

  static const std::set<std::string>& paths();
  static bool has(const std::string& path);
  // A new sound object, or nullptr when the path is not packaged or its file cannot be decoded.
  static std::shared_ptr<Sound> create(const std::string& path);

  static void resetForTesting();
};

}  // namespace qv
