#pragma once

#include <memory>
#include <string>

#include "heroes/creation/RaceAvatar.h"
#include "platform/value/Json.h"
#include "ui/content/ImagePanel.h"

namespace qv {

class Race;
class Shape;

// One large tappable picture panel of the race or character choice: the record's RaceAvatar
// drawn into the panel's clip, filling the region it stands in, with a light frame while the
// pointer is over it. A tap plays the click sound and fires "click" with the panel.
class RaceSelectPanel : public ImagePanel {
 public:
  struct Config : ImagePanel::Config {
    std::shared_ptr<Race> race;
    Json params;  // raw record data, from which the panel builds its own Race
    RaceAvatar::Random random;
    std::string name;  // the clip's name, for scripts
  };

  static std::shared_ptr<RaceSelectPanel> create(const Config& config);
  ~RaceSelectPanel() override;

  const std::shared_ptr<Race>& race() const { return race_; }
  RaceAvatar* avatar() const { return avatar_.get(); }
  bool glowing() const;
  void doSize() override;

 protected:
  RaceSelectPanel() = default;
  void configure(const Config& config);
  void init() override;
  void teardown() override;

 private:
  void drawFrame();

  std::shared_ptr<Race> race_;
  RaceAvatar::Random random_;
  std::string name_;
  std::unique_ptr<RaceAvatar> avatar_;
  std::shared_ptr<Shape> glow_;
};

}  // namespace qv
