/*
 * Turns lists of content paths into a tree of pictures and sounds, plus a manifest that describes
 * them. run() reads the lists, builds one index over their paths, then starts worker threads that
 * take jobs from a shared atomic counter; a job goes through make() and then writeFile(). The
 * workers share the index and the result vector, each filling only the slots it took. The manifest
 * is built from those results after the threads have joined, and only if no job failed.
 */
#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "AvatarLayer.h"
#include "AvatarRig.h"
#include "Mp3Encoder.h"
#include "MusicComposer.h"
#include "PicturePainter.h"
#include "SoundEffects.h"
#include "Text.h"

namespace qv::artgen {

namespace {

// The order matters: run() gives the first two lists the root "packaged" and the third the root
// "host".
constexpr const char* kLists[] = {"packaged-images.txt", "packaged-sounds.txt", "host-only.txt"};
constexpr const char* kCharacters[] = {"elf_archer", "elf_keeper", "human_knight", "human_rogue",
                                       "orc_warrior"};

// An error from creating the folder is not examined here: if the folder is still missing, the
// stream fails to open and the result is false.
bool writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool isSound(const ContentPath& path) {
  return path.extension == "mp3";
}

}  // namespace

// A file that cannot be opened gives an empty list, which run() treats as a failure.
std::vector<std::string> Generator::readList(const std::filesystem::path& file) {
  std::vector<std::string> paths;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    // Lines that do not start with a slash are skipped, so a list may also hold blank lines and
    // notes.
    if (!line.empty() && line[0] == '/') paths.push_back(line);
  }
  return paths;
}

GeneratedFile Generator::make(const std::string& path, const ContentIndex& index, const Text& text) {
  GeneratedFile file;
  file.path = path;
  auto parsed = ContentPath::parse(path);
  if (isSound(parsed)) {
    bool music = parsed.folderPart(0) == "music";
    Synth sound = music ? composeMusic(parsed.stem) : makeEffect(parsed.stem);
    file.durationMs = sound.seconds() * 1000;
    file.bytes = encodeMp3(sound, music ? 48 : 96);
    return file;
  }
  Picture picture = paintPicture(parsed, index, text);
  file.width = picture.width;
  file.height = picture.height;
  file.bytes = std::move(picture.bytes);
  return file;
}

bool Generator::run() {
  std::vector<std::vector<std::string>> lists;
  for (const char* name : kLists) {
    lists.push_back(readList(config_.lists / name));
    if (lists.back().empty()) {
      std::cerr << "artgen: no paths in " << (config_.lists / name) << "\n";
      return false;
    }
  }
  std::vector<std::pair<std::string, std::string>> jobs;  // path, root
  std::vector<std::string> all;
  std::set<std::string> packaged;
  for (std::size_t i = 0; i < 3; ++i)
    for (const auto& path : lists[i]) {
      // The index gets the paths of all three lists even when config_.only narrows the jobs,
      // because writeManifest() takes the avatar layers from it.
      all.push_back(path);
      if (i < 2) packaged.insert(path);
      if (config_.only.empty() || path.rfind(config_.only, 0) == 0)
        jobs.emplace_back(path, i < 2 ? "packaged" : "host");
    }
  ContentIndex index(all);
  // Music takes longest: start it first, so no thread is left with a track at the end.
  std::stable_partition(jobs.begin(), jobs.end(),
                        [](const auto& job) { return job.first.rfind("/data/music/", 0) == 0; });

  // Sized before the threads start and not resized while they run, so each worker can write its
  // own slots without a lock.
  std::vector<GeneratedFile> results(jobs.size());
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  auto worker = [&] {
    Text text;
    // next++ hands an index to exactly one worker, and a worker stops once the counter has passed
    // the last job.
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      results[i] = make(jobs[i].first, index, text);
      // Must follow make(), whose result replaces the whole slot.
      results[i].root = jobs[i].second;
      // Empty bytes count as a failure; encodeMp3() returns them when LAME rejects its settings.
      // The leading slash is dropped because joining an absolute path would discard the output
      // folder: "/data/a.png" is joined as "data/a.png".
      if (results[i].bytes.empty() ||
          !writeFile(config_.out / jobs[i].second / jobs[i].first.substr(1), results[i].bytes)) {
        std::cerr << "artgen: cannot make " << jobs[i].first << "\n";
        // The worker carries on with other jobs, so one run reports more than the first failure.
        failed = true;
      }
      // The bytes stay in memory, as the manifest reports their count.
      results[i].bytes.shrink_to_fit();
    }
  };
  std::vector<std::thread> threads;
  // A job count of zero or less still gives one worker.
  for (int t = 0; t < std::max(1, config_.jobs); ++t) threads.emplace_back(worker);
  for (auto& thread : threads) thread.join();
  if (failed) return false;
  return writeManifest(results, index);
}

bool Generator::writeManifest(const std::vector<GeneratedFile>& files, const ContentIndex& index) const {
  nlohmann::ordered_json manifest;
  manifest["layout"] = {{"packaged", "packaged"}, {"host", "host"}};
  // This reference must not be used once another top-level key is added: ordered_json keeps its
  // members in a vector, which may move them as it grows.
  auto& entries = manifest["files"];
  entries = nlohmann::ordered_json::object();
  for (const auto& file : files) {
    nlohmann::ordered_json entry = {{"root", file.root}, {"bytes", file.bytes.size()}};
    // A positive duration marks a sound; pictures leave it at 0 and get their pixel size instead.
    // The fraction is cut off, so 1234.9 ms is stored as 1234.
    if (file.durationMs > 0)
      entry["durationMs"] = static_cast<long>(file.durationMs);
    else
      entry["width"] = file.width, entry["height"] = file.height;
    entries[file.path] = entry;
  }
  // The hero pictures as avatar data: every layer at (0, 0) with its depth.
  auto& avatars = manifest["avatars"];
  avatars = nlohmann::ordered_json::object();
  for (const char* character : kCharacters) {
    auto rig = rigFor(character);
    std::string folder = std::string("/data/character/") + character + "/";
    nlohmann::ordered_json avatar = {{"code", rig.code},
                                     {"width", 400},
                                     {"height", 400},
                                     {"closeX", static_cast<int>(rig.closeX())},
                                     {"closeY", static_cast<int>(rig.closeY())},
                                     {"closeW", 105},
                                     {"closeH", 105}};
    for (int set = 1; set <= 3; ++set) {
      std::string name = "set" + std::to_string(set);
      nlohmann::ordered_json images = nlohmann::ordered_json::array();
      images.push_back(
          {{"id", 1}, {"image", folder + "background.jpg"}, {"x", 0}, {"y", 0}, {"z", kBackgroundDepth}});
      images.push_back(
          {{"id", 2}, {"image", folder + "figure.png"}, {"x", 0}, {"y", 0}, {"z", kFigureDepth}});
      // Layers of set 1 are numbered from 101, those of set 2 from 201. The ranges stay apart up
      // to 100 layers a set, and clear of ids 1 and 2 above.
      int id = set * 100;
      for (const auto& layer : index.layersOf(character, name))
        images.push_back({{"id", ++id},
                          {"image", folder + name + "/" + layer + ".png"},
                          {"x", 0},
                          {"y", 0},
                          {"z", layerDepth(layer)}});
      avatar["sets"][name] = images;
    }
    avatars[character] = avatar;
  }
  std::string text = manifest.dump(1) + "\n";
  if (!writeFile(config_.out / "manifest" / "content.json", {text.begin(), text.end()})) return false;
  for (const char* name : kLists) {
    // Going through readList() again leaves just the paths in the copy, with plain line ends.
    auto paths = readList(config_.lists / name);
    std::string list;
    for (const auto& path : paths) list += path + "\n";
    if (!writeFile(config_.out / "manifest" / name, {list.begin(), list.end()})) return false;
  }
  return true;
}

}  // namespace qv::artgen
