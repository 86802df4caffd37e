#pragma once

#include <memory>

#include "ui/panel/Panel.h"

namespace qv {

class Bitmap;
class Campaign;
class MovieClip;

// A campaign's picture: the image cropped to the frame (centred across, and down too when the
// campaign says "center"), the name on a dark stripe along the bottom, and the locked or
// completed look. It takes the image from the library once, when built: callers load it first.
class CampaignAvatar : public Panel {
 public:
  struct Config : Panel::Config {
    std::shared_ptr<MovieClip> visual;  // a picture skin inside a larger one; none: its own
    std::shared_ptr<Campaign> campaign;
  };
  static constexpr const char* kSkin = "CampaignAvatar";
  static constexpr int kNormalFrame = 1, kLockedFrame = 2, kCompletedFrame = 3;

  static std::shared_ptr<CampaignAvatar> create(const Config& config);
  // The frame of a campaign's look: completed wins over locked.
  static int frameOf(const Campaign& campaign);

  const std::shared_ptr<MovieClip>& skin() const { return skin_; }
  const std::shared_ptr<Bitmap>& picture() const { return picture_; }
  void doSize() override;

 protected:
  CampaignAvatar() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void fitPicture(double width, double height);

  std::shared_ptr<MovieClip> skin_;
  std::shared_ptr<Campaign> campaign_;
  std::shared_ptr<Bitmap> picture_;
  bool ownSkin_ = false;
};

}  // namespace qv
