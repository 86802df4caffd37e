/*
 * Fills a notice window with a campaign's name, its prologue or epilogue and its picture. Both
 * ways of opening it end in configure, which takes the given campaign or makes a record from the
 * raw row. OK hands the campaign to the caller's callback before the base class reacts, and
 * teardown destroys the record only if the window owns it.
 */
#include "play/campaign/CampaignWindow.h"

#include "game/campaign/Campaign.h"
#include "platform/display/MovieClip.h"
#include "play/campaign/CampaignAvatar.h"
#include "play/campaign/CampaignText.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<CampaignWindow> CampaignWindow::create(const Config& config) {
  return make<CampaignWindow>(config);
}

std::shared_ptr<CampaignWindow> CampaignWindow::open(const Config& config) {
  // Checked here because configure would accept the same input and show a window over an empty
  // record.
  if (!config.campaign && !config.params.is_object()) return nullptr;
  auto window = create(config);
  window->doLayout();
  return window;
}

std::shared_ptr<CampaignWindow> CampaignWindow::openCompleted(const Json& params,
                                                              const std::shared_ptr<Hero>& hero) {
  Config config;
  config.params = params;
  config.hero = hero;
  config.completed = true;
  return open(config);
}

void CampaignWindow::configure(const Config& config) {
  NoticeWindow::configure(config, kSkin);
  if (skin()) skin()->setName("campaignWindow");
  hero_ = config.hero;
  completed_ = config.completed;
  ok_ = config.ok;
  campaign_ = config.campaign;
  if (!campaign_) {
    const Json row = config.params.is_object() ? config.params : Json::object();
    campaign_ = std::make_shared<Campaign>(row);
    // Only a record made here from a row with an id is destroyed at teardown; a campaign passed in
    // stays its giver's.
    ownsCampaign_ = row.contains("id");
  }
  label("windowHeading", completed_ ? "campaign_window_campaign_completed" : "campaign_window_new_campaign",
        true);
  show("heading", campaign_->name, true);
  describe(
      CampaignText::withHero(completed_ ? campaign_->complete_description : campaign_->description, hero_));
  if (auto avatar = part<MovieClip>("avatar")) {
    picture_ = CampaignAvatar::create({.visual = avatar, .campaign = campaign_});
    picture_->setWidth(kPictureWidth);
    picture_->setHeight(kPictureHeight);
  }
}

void CampaignWindow::doSize() {
  if (picture_) picture_->doSize();
  NoticeWindow::doSize();
}

void CampaignWindow::onOk() {
  // The local copy keeps the record alive should the callback tear the window down. Emptying ok_
  // before the call lets it fire once at most.
  auto campaign = campaign_;
  if (auto ok = std::exchange(ok_, nullptr)) ok(campaign);
  NoticeWindow::onOk();
}

void CampaignWindow::teardown() {
  if (picture_) picture_->destroy();
  picture_.reset();
  if (ownsCampaign_ && campaign_) campaign_->destroy();
  campaign_.reset();
  hero_.reset();
  ok_ = nullptr;
  NoticeWindow::teardown();
}

}  // namespace qv
