#include "assets/sound/SoundResources.h"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include "assets/images/ImageResources.h"
#include "platform/log/Log.h"
#include "platform/sound/Sound.h"

namespace qv {

namespace {

// Larger than any packaged track; the decoder refuses more anyway.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

struct Table {
  std::optional<std::filesystem::path> root;
  bool read = false;
  std::set<std::string> paths;
  // Read once; nullptr records a file that could not be decoded.
  std::map<std::string, std::shared_ptr<Sound>> loaded;
};

Table& table() {
  static Table value;
  return value;
}

// A listed path names a file inside the packaged folder only: "/data/..." without "." or ".."
// steps, so a damaged list cannot reach elsewhere.
bool isContentPath(const std::string& path) {
  if (path.rfind("/data/", 0) != 0) return false;
  for (const auto& step : std::filesystem::path(path).relative_path())
    if (step == "." || step == ".." || step.empty()) return false;
  return true;
}

void readList(Table& state) {
  state.read = true;
  auto file = SoundResources::contentRoot() / SoundResources::kListFile;
  std::ifstream in(file);
  if (!in) {
    Log::warn("No packaged sound list at " + file.string() + "; every sound will be downloaded");
    return;
  }
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (isContentPath(line))
      state.paths.insert(line);
    else
      Log::warn("Ignoring packaged sound entry " + line);
  }
}

std::shared_ptr<Sound> loadFile(const std::string& path) {
  auto file = SoundResources::contentRoot() / SoundResources::kPackagedFolder /
              std::filesystem::path(path).relative_path();
  std::error_code error;
  auto size = std::filesystem::file_size(file, error);
  if (error || size > kMaxFileBytes) {
    Log::warn("Packaged sound " + path + " is missing or too large");
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Only the music player asks here, and tracks stream: the compressed bytes are what stays held.
  auto sound = Sound::streamFromMemory(bytes);
  if (!sound) Log::warn("Packaged sound " + path + " cannot be decoded");
  return sound;
}

}  // namespace

std::filesystem::path SoundResources::defaultContentRoot() {
  // The packaged pictures and sounds are one generated content folder.
  return ImageResources::findContentDirectory();
}

void SoundResources::setContentRoot(std::filesystem::path root) {
  table() = Table();
  table().root = std::move(root);
}

const std::filesystem::path& SoundResources::contentRoot() {
  auto& state = table();
  if (!state.root) state.root = defaultContentRoot();
  return *state.root;
}

const std::set<std::string>& SoundResources::paths() {
  auto& state = table();
  if (!state.read) readList(state);
  return state.paths;
}

bool SoundResources::has(const std::string& path) {
  return paths().count(path) != 0;
}

std::shared_ptr<Sound> SoundResources::create(const std::string& path) {
  if (!has(path)) return nullptr;
  auto& loaded = table().loaded;
  auto found = loaded.find(path);
  if (found == loaded.end()) found = loaded.emplace(path, loadFile(path)).first;
  return found->second ? found->second->share() : nullptr;
}

void SoundResources::resetForTesting() {
  table() = Table();
}

}  // namespace qv
