#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/panel/Panel.h"

namespace qv {

class MovieClip;
class Shape;
class Sprite;
class TextField;

// A picture from the image library covering a frame, with an optional caption on a dark stripe
// along its foot. The picture must be in the library already; without it the frame stays empty.
class DefaultAvatarPanel : public Panel {
 public:
  struct Config : Panel::Config {
    std::shared_ptr<Sprite> visual;  // the clip to draw on; none: its own
    std::string name;
    std::string image;
    std::string valign = "center";  // "center" centres the picture; anything else: at the top
  };

  static std::shared_ptr<DefaultAvatarPanel> create(const Config& config);

  const std::shared_ptr<Sprite>& holder() const { return holder_; }
  const std::shared_ptr<TextField>& caption() const { return caption_; }
  const std::shared_ptr<Sprite>& stripe() const { return stripe_; }
  void doSize() override;

 protected:
  DefaultAvatarPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  // Makes the named parts on the clip unless it has them.
  void ensureParts(const std::shared_ptr<Sprite>& clip);
  void layoutParts(double w, double h);

  std::shared_ptr<Sprite> holder_, stripe_, mask_;
  std::shared_ptr<TextField> caption_;
  std::string valign_ = "center";
  bool captioned_ = false;
};

}  // namespace qv
