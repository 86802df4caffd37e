/*
 * Builds the feedback bar on its own skin at the given height, and a click on its button opens a
 * new feedback form.
 */
#include "shell/bars/FeedbackBar.h"

#include "shell/common/ShellHost.h"
#include "shell/feedback/FeedbackForm.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<FeedbackBar> FeedbackBar::create(const Config& config) {
  return make<FeedbackBar>(config);
}

void FeedbackBar::configure(const Config& config) {
  // The caller's config is const, so the skin is set on a copy, and a skin passed in is
  // overridden.
  Config own = config;
  own.skin = kSkin;
  ShellBar::configure(own);
  position_ = config.position.empty() ? kDefaultPosition : config.position;
  onRightOf();
  positionVerticaly(position_);
  toolTipAt("feedback", "tip_feedback_button");
  bindClick("feedback", &FeedbackBar::openForm);
}

void FeedbackBar::openForm() {
  FeedbackForm::create()->render();
}

void FeedbackBar::showTips() {
  if (ShellHost::isLogedIn()) tipAt("feedback_button", "feedback");
}

}  // namespace qv
