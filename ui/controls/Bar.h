#pragma once

#include <memory>

namespace qv {

class DisplayObject;

// Slides a fill along its track: at 0 the fill stands one track width left of the track (where
// a mask hides it), at max on the track. Not a component: it only moves two objects of a skin.
class Bar {
 public:
  struct Config {
    std::shared_ptr<DisplayObject> track;
    std::shared_ptr<DisplayObject> bar;
  };

  explicit Bar(Config config);

  void update(double value, double max);

 private:
  std::shared_ptr<DisplayObject> track_;
  std::shared_ptr<DisplayObject> bar_;
};

}  // namespace qv
