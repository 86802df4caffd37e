/*
 * Shows the shared beast with its health, description and fight button, and follows two separate
 * sources. Status pushes drive the bar, the header and whether fighting is allowed; an RPC brings
 * the beast's record, whose images are loaded before the avatar is shown. A beast coming back to
 * life triggers the RPC again. The fight button starts a finder attempt, which the page watches
 * only to open and close its progress window. Callbacks hold the page weakly and do nothing once
 * it is gone or destroyed, and destroy() releases the listeners before the subscription.
 */
#include "play/beast/SlayTheBeastPage.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/events/GameEvent.h"
#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "core/section/LobbyPages.h"
#include "game/finder/GameFinder.h"
#include "game/finder/GameFinderEvent.h"
#include "game/finder/GameStarts.h"
#include "game/manager/BattleWindowOwner.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "platform/display/DisplayObjectContainer.h"
#include "play/beast/BeastAvatarPanel.h"
#include "play/beast/SlayTheBeastService.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/boxes/LoaderPoolProgress.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/button/Button.h"
#include "ui/content/ElasticPanel.h"
#include "ui/content/LoadingPanel.h"
#include "ui/content/TextPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/controls/ProgressField.h"
#include "ui/layout/RegionLayout.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
constexpr double kBarHeight = 40;

// Destroyed is tested as well as gone, because someone may still hold a page whose parts destroy()
// has already released.
std::shared_ptr<SlayTheBeastPage> alive(const std::weak_ptr<BasePage>& weak) {
  auto self = std::static_pointer_cast<SlayTheBeastPage>(weak.lock());
  return self && !self->destroyed() ? self : nullptr;
}

// A missing hero or avatar gives an empty list, so callers need no null checks of their own.
std::vector<std::string> avatarPictures(const std::shared_ptr<Hero>& hero) {
  return hero && hero->heroAvatar ? hero->heroAvatar->getImageUrls() : std::vector<std::string>{};
}
}  // namespace

SlayTheBeastPage::SlayTheBeastPage(const Config& config) : HeroActionPage(config) {}

SlayTheBeastPage::~SlayTheBeastPage() = default;

// Wraps a step so that buttons, RPCs and image loads can keep it without keeping the page alive.
// Arguments are handed on as lvalues, which lets a step take RpcEvent&. Do not use it in the
// constructor: weak_from_this() is still empty there and the step would never run. Its return type
// is deduced, so the definition must stay above its uses.
template <class Step>
auto SlayTheBeastPage::guarded(Step step) {
  std::weak_ptr<BasePage> weak = weak_from_this();
  return [weak, step](auto&&... args) {
    auto self = std::static_pointer_cast<SlayTheBeastPage>(weak.lock());
    if (self && !self->destroyed()) step(*self, args...);
  };
}

std::string SlayTheBeastPage::title() const {
  return ClipUtil::languageText("slay_the_beast_header");
}

// The beast holder over the health bar; the description beside them, left out on low screens.
std::shared_ptr<Component> SlayTheBeastPage::buildCentre() {
  holder_ = LoadingPanel::create({});
  if (holder_->graphic()) holder_->graphic()->setName("beastHolder");
  bar_ = ProgressField::create({.min = 0, .max = kFullBar});
  // The bar stands full until the first status push brings the real maximum and value.
  bar_->setValue(std::to_string(kFullBar));
  if (auto skin = bar_->skin()) skin->setName("beastHealthBar");
  RegionLayout::Config beastColumn;
  beastColumn.marginInside = 10;
  beastColumn.regions = {region("south", {}, kBarHeight, bar_), region("center", {}, {}, holder_)};

  TextPanel::Config text;
  text.html = true;
  text.descriptionColor = UiConfig::CONTROL_TEXT_DARK;  // on the light frame
  description_ = TextPanel::create(text);
  ScrollableLayout::Config scroll;
  scroll.item = description_;
  Panel::Config frame;
  frame.item = ScrollableLayout::create(scroll);
  auto east = region("east", Size("55%"), {}, ElasticLightRegion::create(frame));
  // The description panel is created either way, so description_ is set and can be updated even
  // where the region is dropped.
  east.drop = UiContext::current().device().isLowRes();

  RegionLayout::Config layout;
  layout.marginInside = 10;
  layout.regions = {east, region("center", {}, {}, RegionLayout::create(beastColumn))};
  return RegionLayout::create(layout);
}

std::vector<std::shared_ptr<Button>> SlayTheBeastPage::buildButtons() {
  fight_ = button("beastFightButton", "slay_the_beast_enter_btn",
                  guarded([](SlayTheBeastPage& page) { page.onFight(); }));
  details_ = button("beastDetailsButton", "slay_the_beast_details_btn",
                    guarded([](SlayTheBeastPage& page) { page.onDetails(); }));
  // This button and the back button touch nothing of the page, so they need no guard.
  statistics_ = button("beastStatisticsButton", "slay_the_beast_statistics_btn",
                       [] { LobbyPages::open(PageNames::kSlayTheBeastStatistics); });
  auto back =
      button("beastBackButton", "message_back_button", [] { LobbyPages::open(PageNames::kPlayPage); });
  // Both wait for data: fighting is enabled by a status push with a living beast, details by a
  // loaded record.
  fight_->setDisabled(true);
  details_->setDisabled(true);
  return {fight_, details_, statistics_, back};
}

void SlayTheBeastPage::displayPage() {
  HeroActionPage::displayPage();
  // No count is known yet, so the header starts with 0 and the first status replaces it.
  setHeaderDescription(ClipUtil::languageText("slay_the_beast_header_description", 0, {0}));
  std::weak_ptr<BasePage> weak = weak_from_this();
  if (auto manager = battle())
    keep(manager->on(GameEvent::ON_UPDATE_SLAY_THE_BEAST_STATUS, [weak](GameEvent& event) {
      auto self = alive(weak);
      // An event without parameters is read as null JSON; a status that cannot be read is ignored
      // and the page keeps what it shows.
      auto status = BeastStatus::read(event.params ? event.params->toJson() : Json());
      if (self && status) self->onStatusUpdate(*status);
    }));
  loadBeast();
  // Subscribing comes after the listener is in place, so a status pushed right away is not missed.
  // The flag tells destroy() that there is a subscription to end.
  SlayTheBeastService::subscribe();
  subscribed_ = true;
}

void SlayTheBeastPage::setHeaderDescription(const std::string& text) {
  if (auto header = pageHeader()) header->setDescription(text);
}

// Health and header change with every push; the rest only when the beast dies or revives. Going
// from dead to alive (wasDead_ 1, dead 0) brightens the avatar, enables the fight button, rewrites
// the description and loads the new beast. A second living push stops at the comparison.
void SlayTheBeastPage::onStatusUpdate(const BeastStatus& status) {
  const int dead = status.dead ? 1 : 0;
  if (bar_) {
    bar_->setMax(status.scaleMaxHp);
    bar_->setValue(std::to_string(status.scaleHp));
  }
  setHeaderDescription(
      dead ? ClipUtil::languageText("slay_the_beast_header_description_remain", 0, {status.minutesLeft()})
           : ClipUtil::languageText("slay_the_beast_header_description", 0, {status.count}));
  if (dead == wasDead_) return;
  if (beastAvatar_) beastAvatar_->setDimmed(dead);
  if (fight_) fight_->setDisabled(dead);
  if (description_) {
    const std::string state = ClipUtil::languageText("slay_the_beast_status", dead ? "dead" : "alive");
    description_->setHtmlText(ClipUtil::languageText("slay_the_beast_description", 1, {state}));
  }
  // A dead beast that is alive again is a new beast; the first push never reloads.
  const bool reload = wasDead_ == 1;
  // The previous state was needed for reload above, so it is replaced only now.
  wasDead_ = dead;
  if (reload) loadBeast();
}

// Runs once when the page is displayed and again for each revived beast; the answer replaces
// whatever opponent is held by then.
void SlayTheBeastPage::loadBeast() {
  Rpc::execute({.action = kGetBeast, .complete = guarded([](SlayTheBeastPage& page, RpcEvent& event) {
                                       page.onBeastLoaded(event);
                                     })});
}

// Clears the old beast before looking at the answer, so a failed or malformed reply leaves an
// empty holder and a disabled details button rather than a stale hero.
void SlayTheBeastPage::onBeastLoaded(RpcEvent& event) {
  opponent_.reset();
  if (details_) details_->setDisabled(true);
  if (beastAvatar_ && holder_) holder_->removeItem();
  beastAvatar_.reset();
  // The contains() test also matters for the indexing: on a mutable object, [] would insert a
  // missing "hero" as null.
  const Json* row =
      event.success && event.data.is_object() && event.data.contains("hero") ? &event.data["hero"] : nullptr;
  if (!row || !row->is_object()) return;
  opponent_ = std::make_shared<Hero>(*row);
  if (details_) details_->setDisabled(false);
  auto library = AppManager::managers().get<ImageLibrary>();
  // The same step runs with or without an image library; without one the avatar is made at once.
  auto loaded = guarded([](SlayTheBeastPage& page) { page.onBeastImagesLoaded(); });
  if (library)
    library->loadMore(avatarPictures(opponent_), loaded);
  else
    loaded();
}

void SlayTheBeastPage::onBeastImagesLoaded() {
  // After a reload, the callback of an earlier load may still arrive. It then shows the current
  // opponent_, or nothing if there is none, and the beastAvatar_ test keeps a second callback from
  // adding another avatar.
  if (!opponent_ || !holder_ || beastAvatar_) return;
  // The fight button's state stands in for the beast's, so a death pushed while images were
  // loading still dims the avatar. Before the first status the button is disabled, so the avatar
  // starts dimmed too.
  beastAvatar_ = BeastAvatarPanel::create({.hero = opponent_, .dimmed = fight_ && fight_->disabled()});
  holder_->readyItem(beastAvatar_);
}

void SlayTheBeastPage::onDetails() {
  if (!opponent_ || !details_) return;
  if (auto owner = BattleWindowOwner::find("hero info"))
    owner->openHeroInfo(details_->graphic(), opponent_, false, 0);
}

void SlayTheBeastPage::onFight() {
  if (!heroReady()) return;
  // A window left from an earlier attempt is closed first, since progress_ can hold only one.
  closeProgress();
  ProgressWindow::Config config;
  config.heading = ClipUtil::languageText("play_page_starting_progress");
  config.closeOnDisconnect = true;
  if (auto library = AppManager::managers().get<ImageLibrary>())
    config.loaderPool = std::make_shared<LoaderPoolProgress>(library->imageLoader());
  progress_ = ProgressWindow::create(config);
  progress_->doLayout();
  // The finder readies the player's side itself once the avatars are in, so a found game goes on
  // to the battle even when this page has gone; the page only follows the attempt.
  auto finder = GameStarts::slayTheBeast();
  finder_ = finder;
  // Listeners of an earlier attempt go, so its late result cannot end this one.
  finderListeners_.clear();
  if (!finder) return;
  std::weak_ptr<BasePage> weak = weak_from_this();
  finderListeners_.push_back(finder->on(GameFinderEvent::ON_GAME_FOUND, [weak](GameFinderEvent&) {
    if (auto self = alive(weak)) self->onFoundGame();
  }));
  finderListeners_.push_back(finder->on(GameFinderEvent::ON_GAME_NOT_FOUND, [weak](GameFinderEvent&) {
    if (auto self = alive(weak)) self->onNotFoundGame();
  }));
}

// The attempt is over, but the window stays until the pictures of both sides are in.
void SlayTheBeastPage::onFoundGame() {
  endFightAttempt();
  auto manager = battle();
  auto library = AppManager::managers().get<ImageLibrary>();
  auto beast = manager ? manager->opponent() : nullptr;
  std::vector<std::string> pictures = avatarPictures(beast);
  // With no beast pictures or no library there is nothing to wait for, so the window closes at
  // once.
  if (pictures.empty() || !library) {
    closeProgress();
    return;
  }
  // The manager is not null here: without one there is no beast, the list is empty and the method
  // has already returned.
  for (const auto& path : avatarPictures(manager->hero())) pictures.push_back(path);
  library->loadMore(pictures, guarded([](SlayTheBeastPage& page) { page.closeProgress(); }));
}

void SlayTheBeastPage::onNotFoundGame() {
  endFightAttempt();
  closeProgress();
}

// Only lets go of the finder; the progress window is left to the caller, because a found game
// keeps it open for longer.
void SlayTheBeastPage::endFightAttempt() {
  finderListeners_.clear();
  finder_.reset();
}

void SlayTheBeastPage::closeProgress() {
  // The member is emptied before close() runs, so a call coming back here during closing finds
  // nothing to close, and repeated calls do no harm.
  if (auto progress = std::exchange(progress_, nullptr)) progress->close();
}

void SlayTheBeastPage::destroy() {
  // The status listener goes before the subscription ends.
  finderListeners_.clear();
  finder_.reset();
  // A wait box nobody would close again goes with the page.
  closeProgress();
  HeroActionPage::destroy();
  // Unsubscribes only if displayPage() got as far as subscribing, and just once even if destroy()
  // runs again.
  if (std::exchange(subscribed_, false)) SlayTheBeastService::unsubscribe();
  // Other methods test these members before use, so a call that still comes in after this point
  // finds them empty and skips them.
  opponent_.reset();
  beastAvatar_.reset();
  holder_.reset();
  bar_.reset();
  description_.reset();
  fight_.reset();
  details_.reset();
  statistics_.reset();
}

}  // namespace qv
