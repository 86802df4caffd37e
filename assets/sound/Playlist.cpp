/*
 * Reads a playlist record from JSON and keeps a cursor over its tracks. Reading new tracks resets
 * the cursor, and getNextTrack() moves it, while getByCode() leaves it where it is.
 */
#include "assets/sound/Playlist.h"

#include <random>

namespace qv {

std::shared_ptr<Playlist> Playlist::create(const Json& data) {
  return std::make_shared<Playlist>(data);
}

Playlist::Playlist(const Json& data) {
  field("name", name);
  field("description", description);
  field("random", random);
  field("continuous", continuous);
  hook("tracks", [this](const Json& rows) { takeTracks(rows); });
  // Runs after the fields and the hook are registered; data that is no object leaves the defaults
  // in place.
  if (data.is_object()) setData(data);
}

void Playlist::takeTracks(const Json& rows) {
  tracks_.clear();
  // One before the start, so the first step in list order gives index 0.
  position_ = -1;
  if (!rows.is_array()) return;
  auto text = [](const Json& row, const char* key) {
    auto found = row.find(key);
    // A missing or non-text value becomes an empty string, and the row is still kept.
    return found != row.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  for (const auto& row : rows)
    if (row.is_object()) tracks_.push_back({text(row, "code"), text(row, "url")});
}

std::optional<Playlist::Track> Playlist::getNextTrack(const RandomPick& pick) {
  if (tracks_.empty()) return std::nullopt;
  auto count = tracks_.size();
  if (random) {
    auto drawn = pick ? pick(count) : uniformPick(count);
    // A supplied pick may be out of range: 5 drawn for 3 tracks becomes index 2.
    position_ = static_cast<int>(drawn < count ? drawn : count - 1);
  } else {
    // With 3 tracks the cursor runs -1, 0, 1, 2, 0.
    position_ = position_ + 1 >= static_cast<int>(count) ? 0 : position_ + 1;
  }
  return tracks_[static_cast<std::size_t>(position_)];
}

std::optional<Playlist::Track> Playlist::getByCode(const std::string& code) const {
  for (const auto& track : tracks_)
    if (track.code == code) return track;
  return std::nullopt;
}

// Needs a count of at least 1, since count - 1 would wrap round at 0; getNextTrack() returns
// earlier for an empty list.
std::size_t Playlist::uniformPick(std::size_t count) {
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
}

}  // namespace qv
