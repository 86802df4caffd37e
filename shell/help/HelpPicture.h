#pragma once

#include <memory>
#include <string>

#include "ui/panel/Panel.h"

namespace qv {

class DisplayObject;

// A drawn picture among the help's texts: kept at its own size while it fits, shrunk to the width
// it is given (and to a height cap) with its proportion kept, and centred across that width.
class HelpPicture : public Panel {
 public:
  struct Config : Panel::Config {
    std::string skin;
    double maxHeight = 0;  // 0: no cap
  };

  static std::shared_ptr<HelpPicture> create(const Config& config);

  // The scale that fits a picture of that size inside the box: at most 1, never stretched.
  static double fitScale(double pictureWidth, double pictureHeight, double boxWidth, double boxHeight);
  double pictureScale() const { return scale_; }

  void doSize() override;

 protected:
  HelpPicture() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<DisplayObject> picture_;
  double naturalWidth_ = 0;
  double naturalHeight_ = 0;
  double maxHeight_ = 0;
  double scale_ = 1;
};

}  // namespace qv
