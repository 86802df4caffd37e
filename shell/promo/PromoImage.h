#pragma once

#include <memory>
#include <string>

#include "platform/event/Subscription.h"
#include "ui/panel/Panel.h"

namespace qv {

class BitmapData;
class DisplayObject;

// One picture of the promotion strip: a content path shows the image library's picture and opens
// it in a close-up; a web address shows the link picture and opens in the browser (http and https
// only).
class PromoImage : public Panel {
 public:
  static constexpr const char* kLinkSkin = "PromoLinkPicture";
  static constexpr double kInset = 2;
  struct Config : Panel::Config {
    std::string url;
  };

  static std::shared_ptr<PromoImage> create(const Config& config);

  const std::string& url() const { return url_; }
  bool external() const { return external_; }
  // The width the strip gives the picture at the strip's height.
  double widthAt(double height) const;
  void open();

  void doSize() override;
  void render() override;

 protected:
  PromoImage() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::string url_;
  bool external_ = false;
  std::shared_ptr<BitmapData> image_;
  std::shared_ptr<DisplayObject> picture_;
  Subscription tap_;
};

}  // namespace qv
