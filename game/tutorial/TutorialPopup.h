#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/tutorial/TipConfig.h"
#include "ui/effects/ColorOffsets.h"
#include "ui/popups/SmallPopup.h"

namespace qv {

class ComponentBlink;
class LoadingPanel;
class TextField;
class TutorialManager;
class WindowHugeButton;

// The bubble one tip is shown in: a bold header and a text, compact when the text is short and
// without a picture, otherwise a scrolling text under an optional picture with an optional
// continue button. While the tip queue holds several tips it shows a counter with arrows; the
// next arrow blinks while tips remain and the close mark at the end. It pops when it is the only
// tip, or the first one of a delayed sequence.
// Skin: InfoBubble (`header`, `content`, `tipsCount`, `nextTip`, `prevTip`, `closeTip`).
class TutorialPopup : public SmallPopup {
 public:
  struct Config : SmallPopup::Config {
    std::string header;  // texts already looked up
    std::string content;
    std::string image;
    bool continueButton = false;
    TutorialManager* tutorialManager = nullptr;  // the queue behind the counter; none for a lone bubble
  };

  static constexpr const char* kSkin = "InfoBubble";
  static constexpr double kLongTextHeight = 250;
  static constexpr double kPictureHeight = 100;
  static constexpr ColorOffsets blinkConfig{250, 170, std::nullopt};
  static constexpr ColorOffsets continueBlinkConfig{100, 60, std::nullopt};

  static std::shared_ptr<TutorialPopup> create(const Config& config);
  // The bubble of a queued tip: the request's configuration laid over the queue's parameters.
  static Config fromTip(const std::string& header, const std::string& content, const PopupTarget& target,
                        const TipConfig& tip, const std::string& code, TutorialManager* queue);
  ~TutorialPopup() override;

  // Refreshes the counter and the blinks from the tip queue.
  void updateCount();

  bool longForm() const { return item() != nullptr; }
  const std::shared_ptr<LoadingPanel>& imageHolder() const { return imageHolder_; }
  const std::shared_ptr<WindowHugeButton>& continueWindowButton() const { return continueButton_; }
  const std::shared_ptr<ComponentBlink>& arrowBlink() const { return arrowBlink_; }
  const std::shared_ptr<ComponentBlink>& closeBlink() const { return closeBlink_; }
  std::string counterText() const;

  void doSize() override;
  void render() override;

 protected:
  TutorialPopup() = default;
  void configure(const Config& config);
  const char* ownSkin() const override { return kSkin; }
  void built() override;
  void initSize() override;
  void onWindowShowStart() override;
  void teardown() override;

 private:
  std::shared_ptr<TextField> field(const char* name) const;
  double headerBottom() const;
  // The height kept for the counter: none unless the queue holds several tips when sized.
  double counterRow() const;
  void makeLongForm(double textSize);
  void listenToArrows();
  void placeCounter();
  void showPicture();

  std::string header_;
  std::string content_;
  std::string image_;
  bool continueButtonAsked_ = false;
  bool delayed_ = false;
  TutorialManager* tutorialManager_ = nullptr;
  std::shared_ptr<LoadingPanel> imageHolder_;
  std::shared_ptr<WindowHugeButton> continueButton_;
  std::shared_ptr<ComponentBlink> arrowBlink_;
  std::shared_ptr<ComponentBlink> closeBlink_;
  std::shared_ptr<ComponentBlink> continueBlink_;
  Subscription nextClick_;
  Subscription prevClick_;
  double runningHeight_ = 0;
  std::optional<bool> sizedWithCounterRow_;  // empty until first sized
};

}  // namespace qv
