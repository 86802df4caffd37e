#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/loop/TimerHandle.h"

namespace qv {

class Bitmap;
class DisplayObjectContainer;
class Race;
class Shape;
class Sprite;
class TextField;
class Tween;

// The pictures of a race or character record drawn into a clip: each picture covers the box
// (the overflow centred and masked), with the record's name and description on a dark stripe at
// the bottom. With several pictures it cross-fades to the next one (from the last back to the
// first) at intervals of 2 to 4 s, each drawn anew from the random source.
class RaceAvatar {
 public:
  static constexpr int kIntervalMs = 2000;
  static constexpr int kIntervalSpreadMs = 2000;
  static constexpr double kFadeSeconds = 2;
  // Whole milliseconds from 0 to kIntervalSpreadMs.
  using Random = std::function<int()>;

  RaceAvatar(std::shared_ptr<DisplayObjectContainer> visual, std::shared_ptr<Race> race, Random random = {});
  ~RaceAvatar();
  RaceAvatar(const RaceAvatar&) = delete;
  RaceAvatar& operator=(const RaceAvatar&) = delete;

  void doSize(double width, double height);
  void destroy();

  std::size_t pictureCount() const { return pictures_.size(); }
  int shownIndex() const { return index_; }
  const std::vector<std::shared_ptr<Bitmap>>& pictures() const { return pictures_; }
  const std::shared_ptr<TextField>& nameField() const { return name_; }
  const std::shared_ptr<TextField>& descriptionField() const { return description_; }

 private:
  void arm();
  void tick();
  void crossFade(int from, int to);
  void fit(Bitmap& picture) const;

  std::shared_ptr<DisplayObjectContainer> visual_;
  std::shared_ptr<Race> race_;
  Random random_;
  std::shared_ptr<Sprite> holder_;
  std::shared_ptr<Shape> mask_;
  std::shared_ptr<Shape> stripe_;
  std::shared_ptr<TextField> name_;
  std::shared_ptr<TextField> description_;
  std::vector<std::shared_ptr<Bitmap>> pictures_;
  std::vector<std::shared_ptr<Tween>> fades_;
  TimerHandle timer_;
  int index_ = 0;
  double width_ = 0, height_ = 0;
  bool destroyed_ = false;
};

}  // namespace qv
