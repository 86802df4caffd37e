#pragma once

#include "ui/panel/Panel.h"

namespace qv {

class MovieClip;

// The small circular loading animation of data panels, drawn around its own origin: place it at
// the centre of what is loading.
class SmallPreloader : public Panel {
 public:
  static std::shared_ptr<SmallPreloader> create();

  void render() override;
  void show() override;
  void hide() override;
  bool shown() const { return shown_; }

 protected:
  SmallPreloader() = default;
  void teardown() override;

 private:
  std::shared_ptr<MovieClip> clip_;
  bool shown_ = false;
};

}  // namespace qv
