#pragma once

#include <memory>

#include "core/section/BaseSection.h"
#include "core/section/PageNames.h"
#include "core/section/SectionNames.h"
#include "ui/effects/SectionSlides.h"

namespace qv {

class AppLoginBottomBar;
class FeedbackBar;
class FullScreenBar;
class LanguageTopBar;
class SocialBar;

// The login section ("GameLogin"): the login and registration pages over the menu background,
// with the feedback, language and social bars, the full-screen bar where full screen exists and
// the bottom bar where the server may be changed.
class GameLogin : public BaseSection {
 public:
  static constexpr const char* kName = SectionNames::kGameLogin;
  static constexpr const char* kDefaultPage = PageNames::kLoginPage;

  explicit GameLogin(const Config& config);

  void displaySection(Callback callback = {}, Args params = {}) override;
  void sectionDisplayed() override;
  void closeSection() override;
  void destroy() override;

  const std::shared_ptr<FeedbackBar>& feedbackBar() const { return feedbackBar_; }
  const std::shared_ptr<LanguageTopBar>& languageBar() const { return languageBar_; }
  const std::shared_ptr<SocialBar>& socialBar() const { return socialBar_; }
  const std::shared_ptr<FullScreenBar>& fullScreenBar() const { return fullScreenBar_; }
  const std::shared_ptr<AppLoginBottomBar>& bottomBar() const { return bottomBar_; }
  SectionSlides& contentTween() { return contentTween_; }

 private:
  SectionSlides contentTween_;
  std::shared_ptr<FeedbackBar> feedbackBar_;
  std::shared_ptr<LanguageTopBar> languageBar_;
  std::shared_ptr<SocialBar> socialBar_;
  std::shared_ptr<FullScreenBar> fullScreenBar_;
  std::shared_ptr<AppLoginBottomBar> bottomBar_;
};

}  // namespace qv
