#pragma once

#include <memory>
#include <string>

#include "shell/common/ShellBar.h"

namespace qv {

class TweenGroup;

// The bar of buttons to the game's pages on social networks (and, on a desktop build, its store
// pages), at the right edge with its centre at `position` of the stage height. It slides itself
// in when rendered and out when closed.
class SocialBar : public ShellBar {
 public:
  static constexpr const char* kSkin = "SocialBar";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"android", "facebook", "googleplus", "ios", "plate", "twitter"};
  static constexpr const char* kDefaultPosition = "53.5%";
  // The addresses are settings; the defaults are the game's own pages.
  struct Addresses {
    std::string facebook = "https://www.facebook.com/quarvyn.example";
    std::string twitter = "https://twitter.com/quarvyn_example";
    std::string googlePlus = "https://plus.google.com/+QuarvynExample";
    std::string android = "https://play.google.com/store/apps/details?id=example.quarvyn";
    std::string ios = "https://apps.apple.com/app/quarvyn-example/id000000000";
  };
  static Addresses& addresses();

  struct Config : ShellBar::Config {
    std::string position;
  };
  static std::shared_ptr<SocialBar> create(const Config& config = {});

  void render() override;
  // Slides out past the right edge (0.5 s, sine ease-in) and disposes itself; at once without
  // UI animations.
  void close();

 protected:
  SocialBar() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void open(const std::string& address);
  void openFacebook() { open(addresses().facebook); }
  void openTwitter() { open(addresses().twitter); }
  void openGooglePlus() { open(addresses().googlePlus); }
  void openAndroid() { open(addresses().android); }
  void openIos() { open(addresses().ios); }

  std::shared_ptr<TweenGroup> tween_;
  bool closing_ = false;
};

}  // namespace qv
