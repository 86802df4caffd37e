/*
 * Ties a challenge page to a finder that carries the match's events. The constructor creates the
 * finder and registers it with the battle manager, and building the content subscribes to it.
 * Opponent heroes then pass through an image load before their preview is placed in the holder.
 * Callbacks that reach the page go through a weak reference and a destroyed check, since clicks,
 * events and image loads can arrive after it has closed.
 */
#include "play/challenge/ChallengeGamePage.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/section/PageNames.h"
#include "core/section/SectionManager.h"
#include "core/section/SectionNames.h"
#include "game/chat/ChatLink.h"
#include "game/finder/ChallengeFinder.h"
#include "game/hero/HeroChooser.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/records/User.h"
#include "game/service/Play.h"
#include "play/common/HeroPreviewOpponentPanel.h"
#include "ui/button/Button.h"
#include "ui/content/HeaderPanel.h"
#include "ui/content/LoadingPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/layout/RegionLayout.h"

namespace qv {

ChallengeGamePage::ChallengeGamePage(const Config& config)
    : PlayPageBase(config),
      opponentUserId_(params().getInt("opponentUserId")),
      opponentUserName_(params().getString("opponentUserName")),
      accepted_(params().truthy("accept")) {
  auto manager = battle();
  // Without a battle manager no finder is made, which is why later uses of it are checked for
  // null.
  if (!manager) return;
  finder_ = std::make_shared<ChallengeFinder>(ChallengeFinder::Config{
      .opponentUserId = opponentUserId_, .opponentUserName = opponentUserName_, .initiating = !accepted_});
  // The finder is registered with the manager before the search begins. Only the initiating side
  // searches here; the accepting side just listens.
  manager->setFinder(finder_);
  if (!accepted_) finder_->find();
}

std::shared_ptr<Component> ChallengeGamePage::buildContent() {
  std::weak_ptr<BasePage> weak = weak_from_this();
  auto self = [weak] {
    auto page = std::static_pointer_cast<ChallengeGamePage>(weak.lock());
    return page && !page->destroyed() ? page : nullptr;
  };
  LoadingPanel::Config holder;
  opponentHolder_ = LoadingPanel::create(holder);
  // This callback needs nothing from the page: a pick goes straight out by the hero's id, and a
  // null hero is not reported.
  heroChooser_ = HeroChooser::create({.heroChange = [](const std::shared_ptr<Hero>& hero) {
    if (hero) Play::reportHeroChange(hero->id);
  }});
  ready_ = button("challengeReadyButton", "challange_page_ready_btn", [self] {
    if (auto page = self()) page->declareReady();
  });
  chat_ = button("challengeChatButton", "challange_page_chat_btn", [self] {
    if (auto page = self(); page && ChatLink::hooks().startChat)
      ChatLink::hooks().startChat(page->opponentUserName_);
  });
  stop_ = button("challengeStopButton", "challange_page_stop_btn", [self] {
    if (auto page = self(); page && page->finder_) page->finder_->cancelChallengeAndReturn();
  });
  listenToFinder();
  // The opponent's hero may have been stored before this page subscribed, so it is shown from the
  // manager now. The holder must already exist, because without an image library the preview is
  // placed at once. A stored hero is not a found game, hence false.
  if (auto manager = battle(); manager && manager->challengeOpponentHero().is_object())
    showOpponent(std::make_shared<Hero>(manager->challengeOpponentHero()), false);

  auto user = User::signedIn();
  RegionLayout::Config north;
  north.regions = {region("west", HeroChooser::kRegionWidth, {}, header(user ? user->name : std::string())),
                   region("center", {}, {}, opponentHeader())};
  RegionLayout::Config layout;
  layout.marginInside = 10;
  layout.regions = {
      region("north", {}, 45, RegionLayout::create(north)),
      region("south", {}, 50, buttonRow({ready_, chat_, stop_})),
      region("west", HeroChooser::kRegionWidth, {}, heroChooser_ ? heroChooser_->view() : nullptr),
      region("center", {}, {}, opponentHolder_)};
  return RegionLayout::create(layout);
}

std::shared_ptr<Component> ChallengeGamePage::opponentHeader() const {
  // A plain bar: the way back belongs to the player's own header.
  HeaderPanel::Config config;
  config.gradient = true;
  config.header = opponentUserName_;
  return HeaderPanel::create(config);
}

void ChallengeGamePage::listenToFinder() {
  if (!finder_) return;
  std::weak_ptr<BasePage> weak = weak_from_this();
  auto self = [weak] {
    auto page = std::static_pointer_cast<ChallengeGamePage>(weak.lock());
    return page && !page->destroyed() ? page : nullptr;
  };
  keep(finder_->on(GameFinderEvent::ON_OPPONENT_HERO_CHANGE, [self](GameFinderEvent& event) {
    if (auto page = self()) page->showOpponent(event.hero, false);
  }));
  // True marks the event that must end in the finder being told to go on loading, once the hero's
  // pictures are in.
  keep(finder_->on(GameFinderEvent::ON_GAME_FOUND, [self](GameFinderEvent& event) {
    if (auto page = self()) page->showOpponent(event.hero, true);
  }));
  keep(finder_->on(GameFinderEvent::ON_GAME_CANCELED, [self](GameFinderEvent&) {
    if (self()) SectionManager::moveToPageWithinSection(SectionNames::kGamePage, PageNames::kPlayPage, {});
  }));
}

void ChallengeGamePage::opened() {
  if (heroChooser_) heroChooser_->load();
  // Once the window stands, so the tip points at where the button is.
  tip("challange_page_ready", ready_);
}

void ChallengeGamePage::declareReady() {
  auto manager = battle();
  // The disabled button doubles as the record that readiness was declared, so a second call stops
  // here.
  if (!finder_ || !manager || !ready_ || ready_->disabled()) return;
  // Both the selector's choice and the manager's hero are required, because the manager's hero is
  // the one sent.
  if (!heroChooser_ || !heroChooser_->checkSelectedHero() || !manager->hero()) return;
  finder_->ready(*manager->hero());
  // Button and selector are locked together so that the hero cannot be swapped after it has been
  // declared.
  ready_->setDisabled(true);
  heroChooser_->setDisabled(true);
}

void ChallengeGamePage::showOpponent(std::shared_ptr<Hero> hero, bool found) {
  if (!hero) return;
  // The record replaced is only let go of here; whoever else holds it keeps it.
  opponent_ = std::move(hero);
  auto library = AppManager::managers().get<ImageLibrary>();
  // With no library or no avatar there are no pictures to wait for, so the preview is made
  // immediately and a found game is still reported.
  if (!library || !opponent_->heroAvatar) {
    opponentPicturesLoaded(found);
    return;
  }
  std::weak_ptr<BasePage> weak = weak_from_this();
  // Each load carries its own found flag but shows the current hero. If hero A is sent with false
  // and B follows with true, A's pictures arriving late show B without reporting, and B's own
  // arrival shows B and reports.
  library->loadMore(opponent_->heroAvatar->getImageUrls(), [weak, found] {
    auto page = std::static_pointer_cast<ChallengeGamePage>(weak.lock());
    if (page && !page->destroyed()) page->opponentPicturesLoaded(found);
  });
}

void ChallengeGamePage::opponentPicturesLoaded(bool found) {
  if (!opponentHolder_ || !opponent_) return;
  // The earlier preview is removed first, since this runs again for every hero change.
  opponentHolder_->removeItem();
  HeroPreviewOpponentPanel::Config config;
  config.hero = opponent_;
  auto preview = HeroPreviewOpponentPanel::create(config);
  opponentHolder_->readyItem(preview);
  // Handed over after the page's layout: fitted into the holder's box now.
  if (opponentHolder_->width() > 0 && opponentHolder_->height() > 0) {
    preview->setWidth(opponentHolder_->width());
    preview->setHeight(opponentHolder_->height());
  }
  preview->doSize();
  if (found && finder_) finder_->readyToLoad();
}

void ChallengeGamePage::destroy() {
  // A second call returns here, before any member or the base class is touched again.
  if (destroyed()) return;
  // Leaving before a game was found withdraws the challenge, once.
  if (auto finder = std::exchange(finder_, nullptr); finder && !finder->found && !finder->stopped)
    finder->stop();
  // The references are dropped before the base class finishes the teardown, and late image
  // callbacks are turned away by the destroyed check.
  heroChooser_.reset();
  opponentHolder_.reset();
  ready_.reset();
  chat_.reset();
  stop_.reset();
  opponent_.reset();
  PlayPageBase::destroy();
}

}  // namespace qv
