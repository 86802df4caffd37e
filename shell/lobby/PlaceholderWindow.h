#pragma once

#include <string>

#include "shell/common/SkinnedWindow.h"
#include "ui/window/Window.h"

namespace qv {

// The window of a lobby page not in the client yet: the page's title, a line saying it opens in
// a later version, and a button back to the page before (home when there is none).
class PlaceholderWindow : public SkinnedWindow<Window> {
 public:
  static constexpr const char* kSkin = "PlaceholderWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"back", "heading", "note"};
  static constexpr double kWidth = 480;
  static constexpr double kHeight = 220;

  struct Title {
    std::string titleKey;
    std::string title;
  };
  static std::shared_ptr<PlaceholderWindow> create(const Title& title);
  std::string heading() const;

 protected:
  PlaceholderWindow() = default;
  void built() override;
  void stretchWindow() override;

 private:
  void back();
  Title title_;
};

}  // namespace qv
