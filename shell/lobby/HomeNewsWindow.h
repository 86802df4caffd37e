#pragma once

#include <string>

#include "shell/common/SkinnedWindow.h"
#include "ui/window/Window.h"

namespace qv {

// The home page's window between the lobby bars: the news of the realm on parchment and the
// buttons to the game's web site, forum and questions. The changelog and the news feed join it
// with the news screens.
class HomeNewsWindow : public SkinnedWindow<Window> {
 public:
  static constexpr const char* kSkin = "HomeNewsWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"faq", "forum", "heading", "newsHeader", "newsText", "site"};
  static constexpr double kTopBarHeight = 60;
  static constexpr double kBottomBarHeight = 46;

  struct Addresses {
    std::string site = "https://www.quarvyn.example";
    std::string forum = "https://forum.quarvyn.example";
    std::string faq = "https://www.quarvyn.example/faq";
  };
  static Addresses& addresses();

  static std::shared_ptr<HomeNewsWindow> create();

 protected:
  HomeNewsWindow() = default;
  void built() override;
  void stretchWindow() override;

 private:
  static void open(const std::string& address);
  void openSite() { open(addresses().site); }
  void openForum() { open(addresses().forum); }
  void openFaq() { open(addresses().faq); }
};

}  // namespace qv
