/*
 * Shows the day's campaign as a picture tile with a start button, and beside it a text panel with
 * a gold badge. Both classes extend their base panel step by step: the base configures, sizes and
 * renders first, then the extra part is placed using the base's results. In teardown the order is
 * reversed, so the extra part goes before the base.
 */
#include "play/single/DailyQuestPanel.h"

#include "game/campaign/Campaign.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "play/campaign/CampaignText.h"
#include "play/campaign/SkinFill.h"
#include "ui/button/WindowButton.h"
#include "ui/component/Make.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<DailyQuestPanel> DailyQuestPanel::create(const Config& config) {
  return make<DailyQuestPanel>(config);
}

// Makes the gap above the button match the gap beside it, but not below the margin. A tile of 200
// with a button of 120 gives 40; a button of 190 leaves 5 at the side, so the top is 10.
double DailyQuestPanel::buttonTop(double tileWidth, double buttonWidth) {
  const double left = (tileWidth - buttonWidth) / 2;
  return left > kInnerMargin ? left : kInnerMargin;
}

void DailyQuestPanel::configure(const Config& config) {
  CampaignSelectPanel::configure(config);
  Button::Config button;
  button.label = "play_page_header_text";
  start_ = WindowButton::create(button);
  if (auto art = start_->graphic()) {
    art->setName("dailyCampaignStart");
    // The picture beneath takes the touch: one sound, one start.
    art->setMouseEnabled(false);
    art->setMouseChildren(false);
  }
}

void DailyQuestPanel::render() {
  CampaignSelectPanel::render();
  // The button is drawn into the picture's clip, so it waits until that clip exists.
  if (start_ && pictureClip() && !start_->destroyed()) start_->doLayoutTo(pictureClip());
}

void DailyQuestPanel::doSize() {
  CampaignSelectPanel::doSize();
  if (!start_) return;
  start_->doSize();
  start_->setX((width() - start_->width()) / 2);
  start_->setY(buttonTop(width(), start_->width()));
}

void DailyQuestPanel::teardown() {
  if (auto start = std::exchange(start_, nullptr)) start->dispose();
  CampaignSelectPanel::teardown();
}

std::shared_ptr<DailyQuestDescriptionPanel> DailyQuestDescriptionPanel::create(const Config& config) {
  return make<DailyQuestDescriptionPanel>(config);
}

void DailyQuestDescriptionPanel::configure(const Config& config) {
  Config own = config;
  // With a campaign, its name and description replace the data passed in; without one, that data
  // is kept.
  if (config.campaign)
    own.data = {{"name", config.campaign->name},
                {"description", CampaignText::withHero(config.campaign->description, config.hero)}};
  TextPanel::configure(own);
  if (!config.campaign || config.campaign->reward_gold == 0) return;
  badge_ = UiSkins::clip(kBadgeSkin);
  if (badge_) SkinFill::text(badge_, "receiveGold", std::to_string(config.campaign->reward_gold));
}

void DailyQuestDescriptionPanel::doSize() {
  TextPanel::doSize();
  if (!badge_ || !descriptionField()) return;
  const auto& text = descriptionField();
  // Lines up the right edges: text at x 10 with width 180 puts a badge of width 60 at 130. The
  // panel's height then ends at the badge's bottom, so the badge counts towards its size.
  badge_->setX(text->x() + text->width() - badge_->width());
  badge_->setY(text->y() + text->height());
  setHeight(badge_->y() + badge_->height());
}

void DailyQuestDescriptionPanel::render() {
  TextPanel::render();
  if (badge_ && graphic()) graphic()->addChild(badge_);
}

void DailyQuestDescriptionPanel::teardown() {
  badge_.reset();
  TextPanel::teardown();
}

}  // namespace qv
