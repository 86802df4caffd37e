#pragma once

#include <string>

#include "ui/panel/Panel.h"

namespace qv {

// A framed region: a drawn frame stretched to the panel's size with the item inside its inner
// margins. ElasticCrudeRegion and ElasticLightRegion pick the frame and the margins.
class ElasticPanel : public Panel {
 public:
  struct Config : Panel::Config {
    std::string skin;  // the frame's skin name
    double inset = 0;  // the item's margins on every side
  };

  static std::shared_ptr<ElasticPanel> create(const Panel::Config& config, const std::string& skin,
                                              double inset);

  const std::shared_ptr<DisplayObject>& skin() const { return skin_; }
  void doSize() override;
  void render() override;

 protected:
  ElasticPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<DisplayObject> skin_;
};

// The rough-edged frame, inner margins 15.
class ElasticCrudeRegion {
 public:
  static constexpr const char* kSkin = "CrudeMask";
  static std::shared_ptr<ElasticPanel> create(const Panel::Config& config = {}) {
    return ElasticPanel::create(config, kSkin, 15);
  }
};

// The light frame, inner margins 10.
class ElasticLightRegion {
 public:
  static constexpr const char* kSkin = "ElasticLightRegion";
  static std::shared_ptr<ElasticPanel> create(const Panel::Config& config = {}) {
    return ElasticPanel::create(config, kSkin, 10);
  }
};

}  // namespace qv
