#pragma once

#include <string>

#include "ui/popups/SmallPopup.h"

namespace qv {

class TextField;

// An information bubble with a heading and a text: a short text sits in the bubble, which grows
// to hold it; a text of kScrollHeight or more scrolls in an area of that height. It closes when
// its target leaves the stage and on a press anywhere outside it, whatever the configuration says.
// Skin: `header`, `content`, the hidden `tipsCount`, `nextTip` and `prevTip`, and the bubble parts.
class InfoPopup : public SmallPopup {
 public:
  struct Config : SmallPopup::Config {
    std::string header;  // texts already looked up
    std::string content;
  };

  static constexpr const char* kSkin = "InfoBubble";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {
      "arrowSetup.arrow", "arrowSetup.bubble", "borderSetup.arrow", "borderSetup.bubble",
      "bubble",           "closeTip",          "content",           "header",
      "nextTip",          "prevTip",           "tipsCount"};
  static constexpr double kScrollHeight = 250;

  static std::shared_ptr<InfoPopup> create(const Config& config);

  // The scrolling text, when the text is long.
  bool scrolls() const { return item() != nullptr; }

  void doSize() override;
  void render() override;

 protected:
  InfoPopup() = default;
  void configure(const Config& config);
  const char* ownSkin() const override { return kSkin; }
  void initSize() override;

 private:
  std::shared_ptr<TextField> field(const char* name) const;
  double headerBottom() const;

  std::string header_;
  std::string content_;
};

}  // namespace qv
