/*
 * Builds the single-play page: a hero chooser, the day's campaign for the chosen hero, and buttons
 * leading to training, campaigns, the tutorial and multiplayer. A hero change starts
 * loadDailyCampaign, whose reply goes to dailyCampaignReceived, which loads the picture and then
 * calls showDailyCampaign to fill the two holders. Since the hero can change or the page can close
 * while a request or picture is pending, each reply is checked against the current hero, campaign
 * and page state before it is used.
 */
#include "play/single/SinglePlayPage.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "game/campaign/Campaign.h"
#include "game/finder/QuickGame.h"
#include "game/hero/HeroChooser.h"
#include "game/manager/BattleWindowOwner.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/starter/TrainingGameStarter.h"
#include "game/starter/TutorialGameStarter.h"
#include "play/single/DailyQuestPanel.h"
#include "ui/button/Button.h"
#include "ui/content/HeaderPanel.h"
#include "ui/content/LoadingPanel.h"
#include "ui/content/TextPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/effects/ComponentTint.h"
#include "ui/interaction/InteractivePanel.h"
#include "ui/layout/RegionLayout.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

std::shared_ptr<LoadingPanel> holder() {
  LoadingPanel::Config config;
  // The spinner stays idle until loadDailyCampaign starts it, as there is nothing to wait for
  // before a hero is known.
  config.autoStart = false;
  return LoadingPanel::create(config);
}
}  // namespace

std::shared_ptr<Component> SinglePlayPage::buildContent() {
  std::weak_ptr<BasePage> weak = weak_from_this();
  // The page keeps the chooser and the chooser keeps this callback, so a strong pointer would form
  // a cycle.
  auto self = [weak] { return std::static_pointer_cast<SinglePlayPage>(weak.lock()); };
  auto tutorial =
      button("tutorialButton", "play_page_tutorial_btn", [] { TutorialGameStarter::create()->start(); });
  training_ = button("trainingButton", "play_page_ai_btn", [this] { startTraining(); });
  campaign_ = button("campaignButton", "play_page_campaign_btn", [this] { openCampaignChoice(); });
  multiplayer_ = button("multiplayerButton", "play_page_multi_play_btn", [this] { openMultiplayer(); });
  campaign_->setEffects({ComponentTint::create({.redOffset = 50, .greenOffset = 27})});
  // Once the tutorial has been started, the campaign button gets the highlight; until then a tip
  // is set on the tutorial button instead.
  if (TutorialGameStarter::tutorialStarted)
    campaign_->startEffect(0);
  else
    tip("play_page_tutorial", tutorial);
  tip("play_page_campaign", campaign_);
  blinkOnQuickGameAvailable(multiplayer_);
  // Covers a game that was already available when the page was built.
  if (auto quick = quickGame(); quick && quick->gameAvailable) multiplayer_->startEffect(0);

  heroChooser_ = HeroChooser::create({.heroChange = [self](const std::shared_ptr<Hero>& hero) {
    if (auto page = self(); page && !page->destroyed()) page->loadDailyCampaign(hero);
  }});
  tileHolder_ = holder();
  descriptionHolder_ = holder();

  HeaderPanel::Config daily;
  daily.header = ClipUtil::languageText("play_page_daily_quest_header");
  RegionLayout::Config north;
  north.marginInside = 10;
  north.regions = {region("west", HeroChooser::kRegionWidth, {},
                          header(ClipUtil::languageText("single_play_page_header_text"))),
                   region("center", {}, {}, HeaderPanel::create(daily))};
  RegionLayout::Config layout;
  layout.marginInside = 10;
  layout.regions = {
      region("north", {}, 45, RegionLayout::create(north)),
      // PLAY reopens the last of the two hub pages: the way back stands where the way here stood,
      // and the tutorial, which starts a battle at once, where the play page has nothing that does.
      region("south", {}, 50, buttonRow({training_, campaign_, tutorial, multiplayer_})),
      region("west", HeroChooser::kRegionWidth, {}, heroChooser_ ? heroChooser_->view() : nullptr),
      region("west", DailyQuestPanel::kWidth + 10, {}, tileHolder_),
      region("center", {}, {}, descriptionHolder_)};
  return RegionLayout::create(layout);
}

void SinglePlayPage::opened() {
  if (auto owner = BattleWindowOwner::find("survey")) owner->openSurveyWhenDue();
  if (heroChooser_) heroChooser_->load();
}

void SinglePlayPage::loadDailyCampaign(const std::shared_ptr<Hero>& chosen) {
  // Cleared before anything else, so a picture still loading for the previous campaign no longer
  // matches when it arrives, even if no new hero is found below.
  dailyCampaign_.reset();
  auto hero = chosen ? chosen : (heroChooser_ ? heroChooser_->hero() : nullptr);
  if (!hero) return;
  for (const auto& panel : {tileHolder_, descriptionHolder_}) panel->removeItemAndStart();
  // Stored before the request goes out, because replies are compared with it.
  dailyHeroId_ = hero->id;
  const int heroId = hero->id;
  std::weak_ptr<BasePage> weak = weak_from_this();
  // One handler serves both outcomes. A failure is passed on as null data and so ends like a reply
  // without a campaign, with the spinners stopped.
  auto reply = [weak, heroId](RpcEvent& event) {
    auto self = std::static_pointer_cast<SinglePlayPage>(weak.lock());
    if (!self || self->destroyed()) return;
    self->dailyCampaignReceived(heroId, event.success ? event.data : Json());
  };
  dailyRequest_ = Rpc::execute({.action = "play.dailyCampaign:getCampaign",
                                .params = {{"heroId", heroId}},
                                .success = reply,
                                .fail = reply});
}

// Takes the reply from data to display. If hero 7 was asked for and hero 9 chosen since, the reply
// for 7 leaves the state of 9 untouched, including the pending request that destroy may still have
// to end.
void SinglePlayPage::dailyCampaignReceived(int heroId, const Json& data) {
  // A reply for a hero chosen before the current one is not this hero's campaign.
  if (heroId != dailyHeroId_) return;
  dailyRequest_.reset();
  // Data that is not an object, or has no campaign entry, becomes null and takes the branch below.
  const Json campaign = data.is_object() ? data.value("campaign", Json()) : Json();
  if (!campaign.is_object()) {
    tileHolder_->stop();
    descriptionHolder_->stop();
    return;
  }
  dailyCampaign_ = std::make_shared<Campaign>(campaign);
  auto library = AppManager::managers().get<ImageLibrary>();
  // With no picture to wait for, or no library to load it, the campaign is shown at once.
  if (dailyCampaign_->image.empty() || !library) {
    showDailyCampaign();
    return;
  }
  std::weak_ptr<BasePage> weak = weak_from_this();
  // Held weakly, so a slow download does not keep a replaced campaign alive. The callback compares
  // the records themselves and not their ids; if both pointers are empty, showDailyCampaign
  // returns without doing anything.
  std::weak_ptr<Campaign> shown = dailyCampaign_;
  library->loadImage(dailyCampaign_->image, [weak, shown] {
    auto self = std::static_pointer_cast<SinglePlayPage>(weak.lock());
    if (self && !self->destroyed() && self->dailyCampaign_ == shown.lock()) self->showDailyCampaign();
  });
}

// Fills both holders from the current campaign. The description is given the hero selected at this
// moment, whose name goes into the campaign text.
void SinglePlayPage::showDailyCampaign() {
  if (!dailyCampaign_) return;
  std::weak_ptr<BasePage> weak = weak_from_this();
  DailyQuestPanel::Config tile;
  tile.campaign = dailyCampaign_;
  tile.click = Callback([weak] {
    auto self = std::static_pointer_cast<SinglePlayPage>(weak.lock());
    if (self && !self->destroyed()) self->openDailyCampaign();
  });
  tileHolder_->readyItem(DailyQuestPanel::create(tile));
  ScrollableLayout::Config scroll;
  scroll.item = DailyQuestDescriptionPanel::create(
      {.campaign = dailyCampaign_, .hero = heroChooser_ ? heroChooser_->hero() : nullptr});
  descriptionHolder_->readyItem(ScrollableLayout::create(scroll));
}

void SinglePlayPage::openDailyCampaign() {
  // The hero check comes before the campaign check, so it runs even when no campaign is loaded.
  if (!heroChooser_ || !heroChooser_->checkSelectedHero() || !dailyCampaign_) return;
  // Passes the loaded campaign and hero records themselves, not their ids.
  LobbyPages::open(PageNames::kCampaignPage,
                   Params{{"campaign", dailyCampaign_}, {"hero", heroChooser_->hero()}});
}

void SinglePlayPage::startTraining() {
  if (!heroChooser_ || !heroChooser_->checkSelectedHero()) return;
  TrainingGameStarter::create({.returnToPageName = kName})->start();
}

void SinglePlayPage::openCampaignChoice() {
  if (!heroChooser_ || !heroChooser_->checkSelectedHero()) return;
  LobbyPages::open(PageNames::kChooseCampaign, Params{{"hero", heroChooser_->hero()}});
}

void SinglePlayPage::openMultiplayer() {
  // Recorded before the page opens, so that PLAY leads back to the multiplayer page next time.
  // Without a manager the page still opens, but the choice is not remembered.
  if (auto manager = battle()) manager->lastPageUsed = PageNames::kPlayPage;
  LobbyPages::open(PageNames::kPlayPage);
}

void SinglePlayPage::destroy() {
  // Ends a request that is still pending before the base page is destroyed. The field is emptied
  // first, so a second destroy finds no request.
  if (auto request = std::exchange(dailyRequest_, nullptr)) request->destroy();
  PlayPageBase::destroy();
}

}  // namespace qv
