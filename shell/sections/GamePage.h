#pragma once

#include <memory>

#include "core/section/BaseSection.h"
#include "core/section/SectionNames.h"
#include "ui/effects/SectionSlides.h"
#include "ui/windows/MainBars.h"

namespace qv {

class BottomBar;
class ChatManager;
class FeedbackBar;
class FullScreenBar;
class TopBar;
class VerisonBar;

// The lobby section ("GamePage"): every menu page between the top and bottom bars, with the
// feedback and version bars. It plays the "menu" music from its creation to the start of its
// closing and is in the lobby and tournament chat groups while it exists.
class GamePage : public BaseSection, public MainBars {
 public:
  static constexpr const char* kName = SectionNames::kGamePage;
  static constexpr double kBarSeconds = 0.5;

  explicit GamePage(const Config& config);

  void displaySection(Callback callback = {}, Args params = {}) override;
  void sectionDisplayed() override;
  void closeSection() override;
  void destroy() override;

  // The top and bottom bars back in place (with their entrance slide), or off the screen and
  // hidden; a full-screen page window uses these while it is open.
  void showMainBars() override;
  void hideMainBars() override;
  double topBarBottom() const override;
  void animateShowMainBars();
  void animateHideMainBars();

  const std::shared_ptr<TopBar>& topBar() const { return topBar_; }
  const std::shared_ptr<BottomBar>& bottomBar() const { return bottomBar_; }
  const std::shared_ptr<FeedbackBar>& feedbackBar() const { return feedbackBar_; }
  const std::shared_ptr<FullScreenBar>& fullScreenBar() const { return fullScreenBar_; }
  const std::shared_ptr<VerisonBar>& versionBar() const { return versionBar_; }
  SectionSlides& contentTween() { return contentTween_; }

 private:
  void setMainBarsCached(bool cached);
  void mainBarsHidden();

  SectionSlides contentTween_;
  std::shared_ptr<TopBar> topBar_;
  std::shared_ptr<BottomBar> bottomBar_;
  std::shared_ptr<FeedbackBar> feedbackBar_;
  std::shared_ptr<FullScreenBar> fullScreenBar_;
  std::shared_ptr<VerisonBar> versionBar_;
  std::shared_ptr<ChatManager> chat_;
};

}  // namespace qv
