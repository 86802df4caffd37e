#pragma once

#include <memory>
#include <string>

#include "shell/common/SkinnedWindow.h"
#include "ui/window/ModalWindow.h"

namespace qv {

class PromotionProvider;
class TweenGroup;

// Asks the player once whether the game pleases. The answer is saved with "feedback.saveSurvey"
// and set on the signed-in user's record at once, so the survey does not come back in this run;
// a yes goes on to the rating request and the game's social pages.
class SurveyWindow : public SkinnedWindow<ModalWindow> {
 public:
  static constexpr const char* kSkin = "SurveyWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"facebook", "googleplus", "heading",        "hint",
                                           "noBtn",    "notNowBtn",  "promoteRequest", "promoteSocial",
                                           "question", "takeMeBtn",  "twitter",        "yesBtn"};
  static constexpr const char* kFollowUpParts[] = {
      "promoteRequest", "takeMeBtn", "notNowBtn", "promoteSocial", "facebook", "twitter", "googleplus"};
  static constexpr const char* kAnswerParts[] = {"yesBtn", "noBtn", "hint", "question"};
  static inline double tweenDuration = 1;

  static std::shared_ptr<SurveyWindow> create();
  ~SurveyWindow() override;

  // The survey rule of the play pages: never answered, and enough battles of this run finished
  // or surrendered (one more after a registration in this run).
  static bool due();
  static bool dueFor(bool answered, int successfulGames, bool newRegistration);
  // Opens the survey when it is due; true when it opened.
  static bool openWhenDue();

  bool followingUp() const { return followingUp_; }
  void goBack() override {}

 protected:
  SurveyWindow() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void answerYes();
  void answerNo();
  void takeMe();
  void notNow() { close(); }
  void openPage(const std::string& address);
  void openFirstPage();
  void openSecondPage();
  void openThirdPage();
  void showFollowUp();
  static void save(const std::string& answer);

  std::shared_ptr<PromotionProvider> promotionProvider_;
  std::shared_ptr<TweenGroup> fades_;
  bool followingUp_ = false;
};

}  // namespace qv
