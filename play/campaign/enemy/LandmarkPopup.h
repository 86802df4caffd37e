#pragma once

#include <memory>
#include <string>

#include "ui/popups/SmallPopup.h"

namespace qv {

class Landmark;
class PopupDescription;

// A landmark in a bubble: its name on one line over its scrolling description; no action.
class LandmarkPopup : public SmallPopup {
 public:
  struct Config : SmallPopup::Config {
    std::shared_ptr<Landmark> landmark;
  };
  static constexpr const char* kSkin = "LandmarkBubble";
  static constexpr double kHeight = 300;

  static std::shared_ptr<LandmarkPopup> open(const Config& config);
  // Every line break a blank, then every run of white space one blank.
  static std::string oneLine(const std::string& name);

  const std::shared_ptr<Landmark>& landmark() const { return landmark_; }
  void render() override;

 protected:
  LandmarkPopup() = default;
  void configure(const Config& config);
  const char* ownSkin() const override { return kSkin; }
  void initSize() override;
  void teardown() override;

 private:
  std::shared_ptr<Landmark> landmark_;
  std::unique_ptr<PopupDescription> description_;
};

}  // namespace qv
