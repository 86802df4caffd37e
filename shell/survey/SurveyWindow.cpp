/*
 * Decides when to ask the player for an opinion and runs the window that asks. openWhenDue()
 * checks the signed-in user and the battle count, then creates the window. A no is saved and
 * closes it; a yes is saved too, and leads to the follow-up parts only if a promotion provider
 * exists. The same skin holds both steps: configure() hides the follow-up parts, and
 * showFollowUp() swaps them with the question.
 */
#include "shell/survey/SurveyWindow.h"

#include "core/app/AppManager.h"
#include "core/build/PromotionProvider.h"
#include "core/net/Rpc.h"
#include "game/manager/GameManager.h"
#include "game/records/User.h"
#include "platform/display/InteractiveObject.h"
#include "platform/text/TextField.h"
#include "platform/tween/TweenGroup.h"
#include "shell/login/SocialBar.h"
#include "shell/news/WebLinkButton.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
constexpr int kBattlesBeforeSurvey = 4;

// Lets a tween drive a part's alpha through its getter and setter.
TweenProperty opacity(const std::shared_ptr<DisplayObject>& part) {
  return TweenProperty::accessor(part, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
}
}  // namespace

std::shared_ptr<SurveyWindow> SurveyWindow::create() {
  return make<SurveyWindow>(onSkin(Config{}, kSkin));
}

SurveyWindow::~SurveyWindow() = default;

bool SurveyWindow::due() {
  auto user = User::signedIn();
  auto manager = AppManager::managers().get<GameManager>();
  // With nobody signed in or no battle manager there is nothing to judge by, so the survey is not
  // due.
  if (!user || !manager) return false;
  return dueFor(user->surveyAnswered(), manager->successfullGameCount(),
                AppManager::switches().isNewRegistration);
}

bool SurveyWindow::dueFor(bool answered, int successfulGames, bool newRegistration) {
  // An unanswered survey is due from 4 battles on, or from 5 after a new registration.
  return !answered && successfulGames >= kBattlesBeforeSurvey + (newRegistration ? 1 : 0);
}

bool SurveyWindow::openWhenDue() {
  if (!due()) return false;
  create()->doLayout();
  return true;
}

void SurveyWindow::configure(const Config& config) {
  SkinnedWindow<ModalWindow>::configure(config);
  // Whether this is null decides the course of the window: the rating texts and buttons are set up
  // only with a provider, and answerYes() closes at once without one.
  promotionProvider_ = AppManager::managers().get<PromotionProvider>();
  SkinParts::label(visual(), "heading", "survey_window_header", "A word from the realm");
  SkinParts::label(visual(), "question", "survey_window_question", "Do you enjoy the game?");
  SkinParts::label(visual(), "hint", "survey_window_hint", "Your answer helps us make the realm better.");
  SkinParts::labelButton(visual(), "yesBtn", "survey_window_yes", "Yes");
  SkinParts::labelButton(visual(), "noBtn", "survey_window_no", "No");
  SkinParts::label(visual(), "promoteSocial", "survey_promote_social", "Follow the realm's news:");
  if (promotionProvider_) {
    SkinParts::label(visual(), "promoteRequest", "survey_promote_request",
                     "Would you rate the game in the store?");
    if (auto request = part<TextField>("promoteRequest")) {
      // The general text is set first and stays if the language table has no entry for the
      // provider's platform code.
      std::string byPlatform =
          ClipUtil::languageText("survey_promote_request", promotionProvider_->promotionPlatformCode());
      if (!byPlatform.empty()) request->setText(byPlatform);
    }
    SkinParts::labelButton(visual(), "takeMeBtn", "survey_promote_request_ok", "Rate it");
    SkinParts::labelButton(visual(), "notNowBtn", "survey_promote_request_cancel", "Not now");
    bindClick("takeMeBtn", &SurveyWindow::takeMe);
    bindClick("notNowBtn", &SurveyWindow::notNow);
  }
  SkinParts::labelButton(visual(), "facebook", "survey_social_page", "Our page");
  SkinParts::labelButton(visual(), "twitter", "survey_social_news", "Our news");
  SkinParts::labelButton(visual(), "googleplus", "survey_social_circle", "Our circle");
  // Labels and click handlers are attached to the follow-up parts once, here, although they stay
  // hidden until showFollowUp() brings them in.
  for (const char* name : kFollowUpParts) SkinParts::setPresent(visual(), name, false);
  bindClick("yesBtn", &SurveyWindow::answerYes);
  bindClick("noBtn", &SurveyWindow::answerNo);
  bindClick("facebook", &SurveyWindow::openFirstPage);
  bindClick("twitter", &SurveyWindow::openSecondPage);
  bindClick("googleplus", &SurveyWindow::openThirdPage);
  alignCenter();
}

void SurveyWindow::save(const std::string& answer) {
  Rpc::execute({.procedure = "feedback.saveSurvey", .params = {{"surveyResult", answer}}});
  // The answer is sent even when no user is signed in; only the local record is skipped then.
  if (auto user = User::signedIn()) user->setData({{"survey_result", answer}});
}

void SurveyWindow::answerNo() {
  save("no");
  close();
}

void SurveyWindow::answerYes() {
  // A second yes during the fade would save the answer again.
  if (followingUp_) return;
  save("yes");
  if (!promotionProvider_) {
    close();
    return;
  }
  showFollowUp();
}

void SurveyWindow::showFollowUp() {
  // Set before any tween is made, so that answerYes() turns away further calls from this point.
  followingUp_ = true;
  const bool animate = UiContext::current().allowUIAnimations();
  if (fades_) fades_->dispose();
  fades_ = TweenGroup::create();
  Tween::Config fade{.duration = tweenDuration};
  for (const char* name : kFollowUpParts) {
    auto shown = SkinParts::findObject(visual(), name);
    // A skin may lack some of these parts; the missing ones are passed over.
    if (!shown) continue;
    SkinParts::setPresent(visual(), name, true);
    // The part is made present first and then fades in from 0; without animations it simply
    // appears.
    if (animate) fades_->to({opacity(shown).fromTo(0, 1)}, fade);
  }
  for (const char* name : kAnswerParts) {
    auto gone = SkinParts::findObject(visual(), name);
    if (!gone) continue;
    // The answers take no more taps while they fade.
    if (auto interactive = std::dynamic_pointer_cast<InteractiveObject>(gone))
      interactive->setMouseEnabled(false);
    // Animated parts end at zero alpha but are not hidden, which is why their mouse input is
    // switched off above. Without animations they are hidden at once.
    if (animate)
      fades_->to({opacity(gone).fromTo(1, 0)}, fade);
    else
      gone->setVisible(false);
  }
}

void SurveyWindow::takeMe() {
  // The provider does the work of the rating request; the window closes whatever comes of it.
  if (promotionProvider_) promotionProvider_->takeMe();
  close();
}

void SurveyWindow::openPage(const std::string& address) {
  WebLinkButton::open(address);
}

void SurveyWindow::openFirstPage() {
  openPage(SocialBar::addresses().facebook);
}
void SurveyWindow::openSecondPage() {
  openPage(SocialBar::addresses().twitter);
}
void SurveyWindow::openThirdPage() {
  openPage(SocialBar::addresses().googlePlus);
}

void SurveyWindow::teardown() {
  // The field is emptied before dispose() runs, so code reached from there finds no group. The
  // fades end before the base class takes down the parts they change.
  if (auto fades = std::exchange(fades_, nullptr)) fades->dispose();
  promotionProvider_.reset();
  SkinnedWindow<ModalWindow>::teardown();
}

}  // namespace qv
