#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/common/SkinnedWindow.h"
#include "ui/window/Window.h"

namespace qv {

class LoadingPanel;
class PromoImage;

// The login page's promotion window on desktop builds: a heading, a description and a scrolling
// strip of the pictures the server names for the current language ("feedback.getPromoImages").
// A failed list says why in place of the busy mark.
class PromoWindow : public SkinnedWindow<Window> {
 public:
  static constexpr const char* kSkin = "PromoWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"bgr", "description", "frame", "heading", "shotsRegion", "status"};
  static constexpr double kTop = 70;
  static constexpr double kSideReserve = 200;
  static constexpr double kFormReserve = 270;
  static constexpr double kConnectReserve = 330;
  static constexpr double kBottomReserve = 80;
  static constexpr double kPictureGap = 4;
  static constexpr std::size_t kMaxImages = 40;

  struct Config : Window::Config {
    bool takenWholeScreen = false;
  };

  static std::shared_ptr<PromoWindow> create(const Config& config);
  ~PromoWindow() override;

  const std::vector<std::string>& imagesList() const { return imagesList_; }
  const std::vector<std::shared_ptr<PromoImage>>& pictures() const { return pictures_; }
  std::string status() const;
  // The server's reply: the entries of the strip, in order.
  void imagesArrived(const Json& data);
  void failed(const std::string& reason);

 protected:
  PromoWindow() = default;
  void configure(const Config& config);
  void built() override;
  void stretchWindow() override;
  void teardown() override;

 private:
  void buildStrip();
  void layoutStrip();

  bool takenWholeScreen_ = false;
  std::vector<std::string> imagesList_;
  std::vector<std::shared_ptr<PromoImage>> pictures_;
  std::shared_ptr<Component> strip_;
};

}  // namespace qv
