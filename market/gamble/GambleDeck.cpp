/*
 * Shows the deck clip with its price and reward chances, and carries one gamble from the button
 * press to the display of its winnings. A press leads, directly or through the popup, to
 * startPurchase; the purchase's completion goes to gambled, which reloads the information,
 * announces the cool-down, updates the hero and shows the winnings. The hero is the shared state:
 * without one nothing is asked and nothing can be bought. Callbacks that reach the deck hold it
 * weakly and stop once it is destroyed.
 */
#include "market/gamble/GambleDeck.h"

#include <algorithm>

#include "core/app/AppManager.h"
#include "core/build/SocialSharingProvider.h"
#include "core/net/RpcEvent.h"
#include "core/net/RpcPool.h"
#include "core/records/DataMapper.h"
#include "core/records/ServerNumber.h"
#include "core/section/PageNames.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/tutorial/TutorialManager.h"
#include "hud/result/RewardWindow.h"
#include "market/gamble/GambleManager.h"
#include "market/purchase/PurchaseWindowSmall.h"
#include "market/store/MarketServicePopup.h"
#include "market/store/ReceivedCards.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
constexpr const char* kMarketTab = "gamble";
}

std::shared_ptr<GambleDeck> GambleDeck::create(const Config& config) {
  return make<GambleDeck>(config);
}

GambleDeck::~GambleDeck() = default;

void GambleDeck::configure(const Config& config) {
  Panel::configure(config);
  // The layout is chosen once, here, and not revisited on a resize. A stage exactly 900 wide still
  // counts as wide.
  popupDescription_ = UiContext::current().stageWidth() < kWideStage;
  deckClip_ = UiSkins::clip(kSkin);
  ClipUtil::stopAll(*deckClip_);
  // Frame 2 is the narrow layout, frame 1 the wide one. The frame is set before any part is looked
  // up, so the lookups below work on the frame that stays.
  deckClip_->gotoAndStop(popupDescription_ ? 2 : 1);
  deckClip_->setName("gambleDeck");
  // A deck made before a hero is chosen stays without price and rewards until setHero is called.
  if (auto manager = AppManager::managers().get<GameManager>()) hero_ = manager->hero();
  if (hero_) loadInformation();
  std::weak_ptr<GambleDeck> weak = selfAs<GambleDeck>();
  gambleClick_ = SkinParts::onClick(deckClip_, "gamble", [weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->pressGamble();
  });
  if (auto button = SkinParts::find<SimpleButton>(deckClip_, "gamble"))
    ClipUtil::applyButtonLabel(*button, "market_gamble_tab");
  auto& ui = UiContext::current();
  if (auto button = SkinParts::findObject(deckClip_, "gamble"))
    ui.addToolTip(button, "tip_market_gamble_deck");
  if (!popupDescription_) {
    if (auto heading = SkinParts::find<TextField>(deckClip_, "rewards.heading"))
      ClipUtil::applyTextLabel(*heading, "market_gable_rewards_heading", ClipTextOptions{.bold = true});
    // Cleared so that the skin's own text does not show until the reply arrives.
    if (auto list = SkinParts::find<TextField>(deckClip_, "rewards.rewardsList")) list->setText("");
    if (auto rewards = SkinParts::findObject(deckClip_, "rewards"))
      ui.addToolTip(rewards, "tip_market_gamble_rewards");
  }
}

void GambleDeck::setHero(const std::shared_ptr<Hero>& hero) {
  if (!hero) return;
  hero_ = hero;
  // Asks again even when the same hero is set once more, so this also serves as a refresh.
  loadInformation();
}

void GambleDeck::setPrice(int price) {
  if (auto field = SkinParts::find<TextField>(deckClip_, "price")) field->setText(std::to_string(price));
}

std::string GambleDeck::priceShown() const {
  auto field = SkinParts::find<TextField>(deckClip_, "price");
  return field ? field->text() : std::string();
}

void GambleDeck::loadInformation() {
  if (!hero_) return;
  // The member is emptied before the old batch is destroyed, so it never points at a batch being
  // torn down. This also leaves one batch held at a time when heroes change quickly.
  if (auto running = std::exchange(information_, nullptr)) running->destroy();
  const Json params = {{"heroId", hero_->id}, {"code", kService}, {"service", kService}};
  std::weak_ptr<GambleDeck> weak = selfAs<GambleDeck>();
  // Shared by both replies: gives the deck only while it exists and has not been destroyed.
  auto live = [weak]() -> std::shared_ptr<GambleDeck> {
    auto self = weak.lock();
    return self && !self->destroyed() ? self : nullptr;
  };
  RpcPool::Config batch;
  batch.rpcs = {{.procedure = kPriceCall,
                 .params = params,
                 .success =
                     [live](RpcEvent& event) {
                       auto self = live();
                       if (!self || !event.data.is_object()) return;
                       // A price that cannot be read as a whole number leaves the shown price as
                       // it was.
                       if (auto price = readWholeNumber(event.data.value("price", Json())))
                         self->setPrice(*price);
                     }},
                {.procedure = kInformationCall, .params = params, .success = [live](RpcEvent& event) {
                   if (auto self = live()) self->rewardsArrived(event.data);
                 }}};
  information_ = RpcPool::create(std::move(batch));
  information_->request();
}

std::string GambleDeck::rewardLines(const Json& rewards) {
  std::string text;
  if (!rewards.is_array()) return text;
  std::size_t count = 0;
  for (const auto& reward : rewards) {
    // The count covers skipped entries too, so at most the first 50 elements are looked at,
    // whatever they hold.
    if (++count > kMostRewards) break;
    if (!reward.is_object()) continue;
    const Json chance = reward.value("chance", Json(0));
    const double gold = serverNumberOf(reward.value("gold", Json(0)));
    // A positive gold value makes a gold line; everything else is taken as a card. So gold 500
    // with chance 20 fills the gold text with 500 and 20, while gold 0 first looks up the card
    // class name and puts that into the card text.
    if (gold > 0) {
      text += ClipUtil::languageText("market_gable_rewards_gold", 0, {reward["gold"], chance});
    } else {
      const Json code = reward.value("card_class_code", Json(""));
      const std::string name = ClipUtil::languageText("card_classes", Json::array({code, 0}));
      text += ClipUtil::languageText("market_gable_rewards_card", 0, {name, chance});
    }
    text += "\n";
  }
  return text;
}

void GambleDeck::rewardsArrived(const Json& data) {
  // A reply that is not an object keeps the earlier text, while an object without rewards empties
  // it.
  if (!data.is_object()) return;
  rewardText_ = rewardLines(data.value("rewards", Json::array()));
  // The narrow layout has no list to fill; pressGamble reads the stored text when it opens the
  // popup.
  if (popupDescription_) return;
  if (auto list = SkinParts::find<TextField>(deckClip_, "rewards.rewardsList")) list->setText(rewardText_);
}

bool GambleDeck::checkHero() const {
  if (hero_) return true;
  MsgManager::info(ClipUtil::languageText("hero_option_list_no_hero_selected"));
  return false;
}

void GambleDeck::pressGamble() {
  if (!checkHero()) return;
  // On a wide stage the chances are already in view, so the press goes straight to the purchase.
  if (!popupDescription_) {
    startPurchase();
    return;
  }
  std::weak_ptr<GambleDeck> weak = selfAs<GambleDeck>();
  MarketServicePopup::Config popup;
  popup.target = PopupTarget(deckClip_);
  popup.name = ClipUtil::languageText("market_gable_rewards_heading");
  popup.description = rewardText_;
  popup.buttonLabelCode = "play_page_header_text";
  popup.purchase = [weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->startPurchase();
  };
  MarketServicePopup::open(popup);
}

void GambleDeck::startPurchase() {
  // Checked again because this is public and also runs later, from the popup's button, when the
  // state may differ from that at the press.
  if (!checkHero()) return;
  std::weak_ptr<GambleDeck> weak = selfAs<GambleDeck>();
  PurchaseWindowSmall::Config config;
  config.hero = hero_;
  config.purchase = {{"service", kService}, {"code", kService}};
  config.complete = [weak](const Json& result) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->gambled(result);
  };
  PurchaseWindowSmall::create(config)->render();
}

void GambleDeck::gambled(const Json& result) {
  // The reload and the cool-down come before the result is examined, so both happen even when the
  // result is not an object.
  loadInformation();
  if (auto gamble = AppManager::managers().get<GambleManager>()) gamble->gamblePlayed();
  if (!result.is_object()) return;
  // Updates the existing record in place, so other holders of this hero see the new values too.
  if (hero_ && result.contains("hero") && result["hero"].is_object()) hero_->setData(result["hero"]);
  showWinnings(result);
}

// Gold first, in the reward window; the cards won follow on the organizer once it has closed, so
// no card won is left unshown.
void GambleDeck::showWinnings(const Json& result) {
  const auto gold = wholeNumberOf(result.value("gold", Json(0))).value_or(0);
  const Json cards = result.value("cards", Json::array());
  auto hero = hero_;
  // Captures the hero and the cards by value, not the deck, so the cards can still be placed if
  // the deck is torn down while the reward window is open.
  auto placeCards = [hero, cards] {
    if (!ReceivedCards::any(cards)) return;
    if (auto sharing = AppManager::managers().get<SocialSharingProvider>()) {
      DataMapper card;
      // Only the first card is offered for sharing; one that is not an object is replaced by an
      // empty record.
      card.setData(cards.front().is_object() ? cards.front() : Json::object(), true);
      sharing->shareReceiveCard(card);
    }
    ReceivedCards::place(hero, cards, "market_gamble_organize_cards_label", PageNames::kMarketPage,
                         std::make_shared<Params>(Params{{"tab", kMarketTab}}));
  };
  // With 25 gold and two cards the reward window opens first and its closing places the cards;
  // with no gold the cards are placed at once.
  if (gold <= 0) {
    placeCards();
    return;
  }
  RewardWindow::Config reward;
  reward.amount = gold;
  if (ReceivedCards::any(cards)) reward.onClose = Callback(placeCards);
  RewardWindow::create(reward)->doLayout();
}

// Centred, and smaller where the panel is smaller than the drawing (whose bounds need not start
// at its origin: the fanned cards lean out of it).
void GambleDeck::doSize() {
  Panel::doSize();
  if (!deckClip_) return;
  // Back to full size first, so a clip with nothing drawn is left unscaled by the return below.
  deckClip_->setScaleX(1);
  deckClip_->setScaleY(1);
  const Rect drawn = deckClip_->getBounds(*deckClip_);
  // Guards the divisions below against a zero width or height.
  if (drawn.width <= 0 || drawn.height <= 0) return;
  double scale = 1;
  // The smaller ratio keeps the proportions, and 1.0 stops the clip from growing. A panel not yet
  // sized keeps scale 1.
  if (width() > 0 && height() > 0) scale = std::min({1.0, width() / drawn.width, height() / drawn.height});
  deckClip_->setScaleX(scale);
  deckClip_->setScaleY(scale);
  // Subtracting the scaled origin centres what is drawn, not the clip's own zero point. A drawing
  // 800 wide starting at -40, in a panel 600 wide at scale 0.75, gets x = 0 + 30, so its left edge
  // falls on 0.
  deckClip_->setX((width() - drawn.width * scale) / 2 - drawn.x * scale);
  deckClip_->setY((height() - drawn.height * scale) / 2 - drawn.y * scale);
}

void GambleDeck::render() {
  Panel::render();
  if (!graphic() || !deckClip_) return;
  if (!deckClip_->parent()) graphic()->addChild(deckClip_);
  // The tutorial tip is asked for once per deck, and only after the clip is on the graphic, as the
  // tip is given the clip as its target.
  if (tipAsked_) return;
  tipAsked_ = true;
  if (auto tips = AppManager::managers().get<TutorialManager>())
    tips->tip("market_gamble_general", deckClip_);
}

void GambleDeck::teardown() {
  // The click and the running batch are ended before the clip and hero they work on are released.
  gambleClick_.cancel();
  if (auto running = std::exchange(information_, nullptr)) running->destroy();
  deckClip_.reset();
  hero_.reset();
  Panel::teardown();
}

}  // namespace qv
