/*
 * Shows a hero's column from a skin with a full and a compact frame, and asks the server how many
 * new quests there are. The reply, a refill after a frame change and a press on the mark all go
 * through one method that shows or hides the mark. The last count is kept, so a refill can show it
 * again without another call. Server replies and clicks are tied to the panel's lifetime, which
 * teardown ends first.
 */
#include "play/campaign/CampaignHero.h"

#include "core/app/AppManager.h"
#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "core/records/ServerNumber.h"
#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "game/campaign/Campaign.h"
#include "game/finder/QuickGame.h"
#include "game/hero/DeckEditing.h"
#include "game/hero/ExperienceBar.h"
#include "game/manager/BattleWindowOwner.h"
#include "game/records/Hero.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "play/campaign/SkinFill.h"
#include "ui/component/Make.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<CampaignHero> CampaignHero::create(const Config& config) {
  return make<CampaignHero>(config);
}

void CampaignHero::configure(const Config& config) {
  skin_ = UiSkins::clip(kSkin);
  setGraphic(skin_);
  Panel::configure(config);
  // Without a record or a usable row the hero is built from an empty object, so the methods here
  // can read hero_ without a null check until teardown.
  hero_ = config.hero ? config.hero
                      : std::make_shared<Hero>(config.params.is_object() ? config.params : Json::object());
  campaign_ = config.campaign;
  newQuestsClick_ = config.newQuestsClick;
  if (!skin_) return;
  skin_->gotoAndStop(frame_);
  fill();
  const Json ids = {{"heroId", hero_->id}, {"campaignId", campaign_ ? campaign_->id : 0}};
  Rpc::execute({.procedure = kCountCall, .params = ids, .success = lifetime_.guard([this](RpcEvent& event) {
                  // A reply that is no object, or that lacks the count, becomes a null count,
                  // which hides the mark.
                  showNewQuests(event.data.is_object() ? event.data.value("questCount", Json()) : Json());
                })});
}

void CampaignHero::fill() {
  // This runs again on every frame change, so the earlier subscriptions go first. Cancelling
  // markClick_ also lets showNewQuests bind the mark's button anew.
  clicks_.clear();
  markClick_.cancel();
  const auto& root = skin_;
  if (auto holder = SkinParts::find<DisplayObjectContainer>(root, "avatar.holder"))
    if (auto closeup = hero_->heroAvatar ? hero_->heroAvatar->getCloseupBitmap() : nullptr)
      holder->addChild(closeup);
  ExperienceBar::show(root, "expProgress", hero_->experienceProgress());
  SkinFill::text(root, "heroName", hero_->name, {.bold = true});
  SkinFill::text(root, "heroClass", hero_->characterName);
  SkinFill::text(root, "level.heroLevel", std::to_string(hero_->level));
  SkinFill::text(root, "gold", std::to_string(hero_->gold));
  SkinFill::text(root, "exp",
                 std::to_string(hero_->exp) + " " + ClipUtil::languageText("hero_profile_hero_avatar_exp"));
  const Json next = hero_->params().is_object() ? hero_->params().value("next_level", Json(0)) : Json(0);
  SkinFill::text(root, "expNextLevel", "(" + std::to_string(wholeNumberOf(next).value_or(0)) + ")");
  if (auto mark = SkinParts::find<MovieClip>(root, "newQuests")) {
    mark->stop();
    mark->setVisible(false);
  }
  bindButtons();
  // The stored count brings the mark back after a refill; before the first reply it is null and
  // the mark stays hidden.
  showNewQuests(count_);
}

void CampaignHero::bindButtons() {
  auto guard = [this](void (CampaignHero::*act)()) {
    return lifetime_.guard([this, act] { (this->*act)(); });
  };
  clicks_.push_back(SkinParts::onClick(skin_, "details", guard(&CampaignHero::openDetails)));
  clicks_.push_back(SkinParts::onClick(skin_, "deck", guard(&CampaignHero::openDecks)));
  clicks_.push_back(SkinParts::onClick(skin_, "profile", guard(&CampaignHero::openProfile)));
}

void CampaignHero::showNewQuests(const Json& count) {
  // Stored before the skin is searched, so the count is kept even when the current frame has no
  // mark to show it.
  count_ = count;
  auto mark = SkinParts::find<MovieClip>(skin_, "newQuests");
  if (!mark) return;
  const int quests = wholeNumberOf(count).value_or(0);
  // Once the mark has been pressed it stays hidden for the life of this column, even if a late
  // reply or a refill brings a positive count.
  if (quests <= 0 || markCleared_) {
    mark->stop();
    mark->setVisible(false);
    return;
  }
  SkinFill::text(mark, "questCount", std::to_string(quests) + "x", {.bold = true});
  SkinFill::text(mark, "description", ClipUtil::languageText("campaign_hero_new_quest_indicator_description"),
                 {.multiline = true, .wordWrap = true});
  mark->setName("newQuests");
  mark->setVisible(true);
  // The mark plays only on a desktop build.
  if (AppManager::device().isDesktop()) mark->play();
  // This method can run several times for the same mark, so the listener is added only when none
  // is active; a second one would handle each press twice.
  if (auto button = SkinParts::findObject(mark, "btn"); button && !markClick_.active())
    markClick_ = button->on(MouseEvent::kClick, [this, alive = lifetime_.watch()](MouseEvent&) {
      if (alive) newQuestsPressed();
    });
}

bool CampaignHero::newQuestsShown() const {
  auto mark = SkinParts::findObject(skin_, "newQuests");
  return mark && mark->visible();
}

void CampaignHero::newQuestsPressed() {
  // Sent without waiting: the mark goes at once.
  Rpc::execute({.procedure = kClearCall,
                .params = {{"heroId", hero_->id}, {"campaignId", campaign_ ? campaign_->id : 0}}});
  // The flag is set before the call below, so the same positive count now hides the mark. The
  // page's callback comes last, when the column's own state is settled.
  markCleared_ = true;
  showNewQuests(count_);
  if (newQuestsClick_) newQuestsClick_(*this);
}

void CampaignHero::openDetails() {
  if (auto owner = BattleWindowOwner::find("hero info"))
    owner->openHeroInfo(SkinParts::findObject(skin_, "avatar"), hero_, false, 0);
}

void CampaignHero::openDecks() {
  // A press does nothing while a quick game is being searched, nor when no deck editor is hooked
  // in.
  if (auto quick = AppManager::managers().get<QuickGame>(); quick && quick->isSearching) return;
  auto open = DeckEditing::hooks().open;
  if (!open) return;
  // These are the keys the CampaignPage constructor reads, so coming back from the deck page
  // restores the same hero and campaign.
  Params back;
  back.set("hero", hero_);
  back.set("campaign", campaign_);
  // The callback copies the hero and the return parameters instead of holding this column, so a
  // deck can be chosen after the column has gone.
  auto hero = hero_;
  open(hero, [hero, back](const std::shared_ptr<HeroDeck>& deck) {
    Params organize;
    organize.set("hero", hero);
    organize.set("deck", deck);
    organize.set("backPage", std::string(PageNames::kCampaignPage));
    organize.set("backPageParams", std::make_shared<Params>(back));
    LobbyPages::open(PageNames::kOrganizeHeroCollectorDeck, organize);
  });
}

void CampaignHero::openProfile() {
  LobbyPages::open(PageNames::kHeroProfile, Params{{"hero", hero_}});
}

void CampaignHero::doSize() {
  Panel::doSize();
  // A height of 369 takes the compact frame and 370 the full one. Only a change of frame refills
  // the skin, so other resizing leaves texts and listeners alone.
  const int frame = height() < kFullHeight ? kCompactFrame : kFullFrame;
  if (skin_ && frame != frame_) {
    frame_ = frame;
    skin_->gotoAndStop(frame_);
    fill();
  }
  // The column's ground runs its whole height.
  if (auto back = SkinParts::findObject(skin_, "columnBack"); back && height() > 0) back->setHeight(height());
}

void CampaignHero::teardown() {
  // Ended first, so that a reply or click arriving from here on is dropped before it can touch the
  // members released below.
  lifetime_.end();
  clicks_.clear();
  markClick_.cancel();
  newQuestsClick_ = nullptr;
  skin_.reset();
  campaign_.reset();
  hero_.reset();
  Panel::teardown();
}

}  // namespace qv
