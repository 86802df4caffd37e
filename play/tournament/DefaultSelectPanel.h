#pragma once

#include <memory>

#include "platform/display/Filter.h"
#include "platform/value/Json.h"
#include "ui/interaction/InteractivePanel.h"

namespace qv {

class DefaultAvatarPanel;
class Sprite;

// A tappable picture tile: the picture of DefaultAvatarPanel on the tile's `avatar` clip, read from
// a record's name, image and valign. The clip's glow is its hover look, shown only while the
// pointer is over the tile.
class DefaultSelectPanel : public InteractivePanel {
 public:
  struct Config : InteractivePanel::Config {
    Json data;
  };

  static std::shared_ptr<DefaultSelectPanel> create(const Config& config);

  const std::shared_ptr<DefaultAvatarPanel>& picture() const { return picture_; }
  const std::shared_ptr<Sprite>& avatar() const { return avatar_; }
  bool hoverLookShown() const;
  void doSize() override;

 protected:
  DefaultSelectPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void showHoverLook(bool shown);

  std::shared_ptr<Sprite> avatar_;
  std::shared_ptr<DefaultAvatarPanel> picture_;
  FilterList hoverLook_;
};

}  // namespace qv
