#pragma once

#include <memory>

#include "ui/panel/Panel.h"

namespace qv {

class ImageLibrary;
class SmallPreloader;

// The base of list entries that show text beside pictures that may first have to be downloaded:
// while a picture is missing a small spinner stands in the picture's place (centred in
// imageWidth) and the pictures are asked for; once all are held the spinner fades out and the
// entry builds its picture part. A member calls init as the last step of its configure; each
// render decides afresh, and a load callback after the entry was destroyed does nothing.
class CatalogEntry : public Panel {
 public:
  static constexpr double kDefaultImageWidth = 100;

  const std::shared_ptr<SmallPreloader>& preloader() const { return preloader_; }
  bool imageRendered() const { return imageRendered_; }
  double imageWidth() const { return imageWidth_; }

  void render() override;

 protected:
  CatalogEntry() = default;
  void configure(const Config& config);
  void teardown() override;

  // Makes the spinner; members fill their skin first and call this last.
  virtual void init();
  virtual bool imageAvailable() const { return false; }
  virtual void loadImage() {}
  // The load callback: hides the spinner and builds the picture part while there is no item.
  virtual void doneLoading();
  virtual void renderImage() { imageRendered_ = true; }

  double imageWidth_ = kDefaultImageWidth;
  bool imageRendered_ = false;
  std::shared_ptr<ImageLibrary> imageLibrary_;

 private:
  std::shared_ptr<SmallPreloader> preloader_;
};

}  // namespace qv
