#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/DataMapper.h"

namespace qv {

// A music playlist as the server defines it ("sound.getPlaylist"): its tracks are handed out in
// list order, wrapping round, or at random.
class Playlist : public DataMapper {
 public:
  struct Track {
    std::string code;  // the track's name within the playlist, such as "victory"
    std::string url;   // the content path of its sound
  };
  // An index below count, drawn uniformly.
  using RandomPick = std::function<std::size_t(std::size_t count)>;

  static std::shared_ptr<Playlist> create(const Json& data);
  explicit Playlist(const Json& data);

  std::string name;
  std::string description;
  bool random = false;
  bool continuous = false;
  const std::vector<Track>& tracks() const { return tracks_; }

  // The next track (at random for a random playlist); nothing for an empty list.
  std::optional<Track> getNextTrack(const RandomPick& pick = {});
  // The first track with the code, or nothing.
  std::optional<Track> getByCode(const std::string& code) const;

  static std::size_t uniformPick(std::size_t count);

 private:
  void takeTracks(const Json& rows);

  std::vector<Track> tracks_;
  int position_ = -1;
};

}  // namespace qv
