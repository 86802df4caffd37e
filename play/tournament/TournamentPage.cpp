#include "play/tournament/TournamentPage.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/events/GameEvent.h"
#include "core/lang/LangManager.h"
#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "core/section/SectionManager.h"
#include "core/section/SectionNames.h"
#include "core/util/LocaleDateFormat.h"
#include "game/chat/ChatLink.h"
#include "game/finder/TournamentFinder.h"
#include "game/hero/HeroChooser.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/reference/Tournament.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPopup.h"
#include "platform/text/TextField.h"
#include "play/tournament/DefaultSelectPanel.h"
#include "play/tournament/TournamentNewsFilter.h"
#include "play/tournament/TournamentNewsList.h"
#include "play/tournament/TournamentService.h"
#include "ui/button/Button.h"
#include "ui/content/LoadingPanel.h"
#include "ui/content/TextPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/effects/ComponentBlink.h"
#include "ui/layout/ListLayout.h"
#include "ui/layout/RegionLayout.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"
#include "ui/tabs/TabPanel.h"

namespace qv {

namespace {
std::shared_ptr<TournamentFinder> finder() {
  return AppManager::managers().get<TournamentFinder>();
}

std::shared_ptr<Component> textList(const Json& panels) {
  ListLayout::Config list;
  list.marginInside = 10;
  for (const auto& panel : panels) {
    TextPanel::Config text;
    text.data = panel;
    list.items.push_back(TextPanel::create(text));
  }
  ScrollableLayout::Config scroll;
  scroll.item = ListLayout::create(list);
  return ScrollableLayout::create(scroll);
}
}  // namespace

TournamentPage::TournamentPage(const Config& config) : HeroActionPage(config) {}

std::string TournamentPage::dateText(std::int64_t unixSeconds) {
  auto lang = AppManager::managers().get<LangManager>();
  return LocaleDateFormat::longDateTime(unixSeconds, lang ? lang->curLocale() : "en_US");
}

std::string TournamentPage::title() const {
  return ClipUtil::languageText("tournament_page_header");
}

std::shared_ptr<Component> TournamentPage::buildCentre() {
  LoadingPanel::Config holder;
  holder.autoStart = false;
  picture_ = LoadingPanel::create(holder);
  description_ = LoadingPanel::create(holder);
  RegionLayout::Config main;
  main.marginInside = 10;
  main.regions = {region("west", Size("30%"), {}, picture_), region("center", {}, {}, description_)};
  auto& chat = ChatLink::hooks();
  auto calls = finder();
  auto chatPanel =
      chat.groupPanel && calls ? chat.groupPanel(calls->groupChatName, kChatHistoryLines) : nullptr;
  TabPanel::Config tabs;
  tabs.tabs = {
      {"tournament_main", "tournament_page_header", RegionLayout::create(main), true},
      {"tournament_news", "tournament_tab_news",
       TournamentNewsList::create(std::make_shared<TournamentNewsFilter>()), false},
      {"tournament_chat", "play_page_lobby_chat_tab", chatPanel ? chatPanel : Component::create(), false}};
  tabs_ = TabPanel::create(tabs);
  if (auto news = tabs_->getTrigger("tournament_news"); news && news->graphic())
    news->graphic()->setName("tournamentNewsTab");
  if (auto talk = tabs_->getTrigger("tournament_chat"); talk && talk->graphic())
    talk->graphic()->setName("tournamentChatTab");
  return tabs_;
}

std::vector<std::shared_ptr<Button>> TournamentPage::buildButtons() {
  join_ = button("tournamentJoinButton", "tournament_join_button", [this] { joinOrLeave(); });
  join_->setDisabled(true);
  enter_ = button("tournamentEnterButton", "tournament_enter_button", [] {
    SectionManager::moveToPageWithinSection(SectionNames::kGamePage, PageNames::kTournamentGamePage);
  });
  enter_->setEffects({ComponentBlink::create()});
  brackets_ = button("tournamentBracketsButton", "tournament_bracket_tab", [this] { openBrackets(); });
  brackets_->setDisabled(true);
  auto back =
      button("tournamentBackButton", "message_back_button", [] { LobbyPages::open(PageNames::kPlayPage); });

  std::weak_ptr<BasePage> weak = weak_from_this();
  auto self = [weak] {
    auto page = std::static_pointer_cast<TournamentPage>(weak.lock());
    return page && !page->destroyed() ? page : nullptr;
  };
  if (auto calls = finder()) {
    keep(calls->on(GameFinderEvent::ON_GAME_AVAILABLE, [self](GameFinderEvent&) {
      if (auto page = self()) page->matchCalled();
    }));
    keep(calls->on(GameFinderEvent::ON_DISQUALIFY, [self](GameFinderEvent&) {
      if (auto page = self()) page->disqualified();
    }));
  }
  if (auto manager = battle())
    keep(manager->on(GameEvent::ON_UPDATE_TOURNAMENT_STATUS, [self](GameEvent& event) {
      if (auto page = self()) page->statusUpdated(event);
    }));
  const bool called = finder() && finder()->matchAvailable();
  enter_->setDisabled(!called);
  if (called) enter_->startEffect(0);
  if (!subscribed_) {
    TournamentService::subscribe();
    subscribed_ = true;
  }
  return {join_, enter_, brackets_, back};
}

void TournamentPage::opened() {
  refreshHeader();
  if (auto tips = AppManager::managers().get<TutorialManager>(); tips && enter_ && enter_->graphic())
    tips->tip("tournament_enter_match_button", enter_->graphic(), Json{{"image", kTutorialPicture}});
  HeroActionPage::opened();
}

int TournamentPage::selectedHeroId() const {
  auto hero = heroChooser() ? heroChooser()->hero() : nullptr;
  return hero ? hero->id : 0;
}

void TournamentPage::heroChanged(const std::shared_ptr<Hero>& hero) {
  loadTournament(hero);
}

void TournamentPage::loadTournament(const std::shared_ptr<Hero>& hero) {
  tournament_.reset();
  if (!hero || hero->id <= 0) return;
  loadingHeroId_ = hero->id;
  join_->setDisabled(true);
  picture_->removeItemAndStart();
  description_->removeItemAndStart();
  std::weak_ptr<BasePage> weak = weak_from_this();
  const int heroId = hero->id;
  auto page = [weak] {
    auto self = std::static_pointer_cast<TournamentPage>(weak.lock());
    return self && !self->destroyed() ? self : nullptr;
  };
  Rpc::execute({.action = "play.tournament:getHeroTournament",
                .params = {{"heroId", heroId}},
                .success =
                    [page, heroId](RpcEvent& event) {
                      if (auto self = page()) self->tournamentLoaded(heroId, event.data);
                    },
                .fail =
                    [page, heroId](RpcEvent&) {
                      if (auto self = page()) self->tournamentFailed(heroId);
                    }});
}

void TournamentPage::tournamentLoaded(int heroId, const Json& data) {
  // A reply for a hero chosen before the last one is dropped.
  if (heroId != loadingHeroId_) return;
  const Json record = data.is_object() ? data.value("tournament", Json::object()) : Json::object();
  tournament_ = std::make_shared<Tournament>(record.is_object() ? record : Json::object());
  setUpJoin();
  brackets_->setDisabled(false);
  showDescription();
  showPicture();
}

void TournamentPage::tournamentFailed(int heroId) {
  if (heroId != loadingHeroId_) return;
  picture_->stop();
  description_->stop();
  brackets_->setDisabled(true);
}

void TournamentPage::showDescription() {
  const bool finishing = tournament_->finishTime != 0;
  const auto when = static_cast<std::int64_t>(finishing ? tournament_->finishTime : tournament_->startTime);
  const std::string date = dateText(when);
  Json panels =
      Json::array({{{"name", ClipUtil::languageText("tournament_page_description_heading")},
                    {"description", ClipUtil::languageText(finishing ? "tournament_page_description_finish"
                                                                     : "tournament_page_description",
                                                           0, {date})}},
                   {{"name", ClipUtil::languageText("tournament_rules_heading")},
                    {"description", ClipUtil::languageText("tournament_rule_description")}}});
  description_->readyItem(textList(panels));
}

void TournamentPage::showPicture() {
  if (tournament_->image.empty()) return;
  auto library = AppManager::managers().get<ImageLibrary>();
  if (!library) return;
  std::weak_ptr<BasePage> weak = weak_from_this();
  std::weak_ptr<Tournament> shown = tournament_;
  library->loadImage(tournament_->image, [weak, shown] {
    auto self = std::static_pointer_cast<TournamentPage>(weak.lock());
    auto record = shown.lock();
    // Only for the record still shown: a later hero's picture replaces it.
    if (!self || self->destroyed() || !record || record != self->tournament_) return;
    DefaultSelectPanel::Config tile;
    tile.data = {{"name", record->name}, {"image", record->image}, {"valign", record->valign}};
    // The tile fills the picture area.
    tile.width = self->picture_->width();
    tile.height = self->picture_->height();
    tile.click = Callback([weak] {
      if (auto page = std::static_pointer_cast<TournamentPage>(weak.lock()); page && !page->destroyed())
        page->openBrackets();
    });
    auto made = DefaultSelectPanel::create(tile);
    if (made->graphic()) made->graphic()->setName("tournamentPicture");
    self->picture_->readyItem(made);
  });
}

void TournamentPage::setUpJoin() {
  if (!tournament_ || !join_) return;
  join_->setHeading(
      ClipUtil::languageText(tournament_->joined ? "tournament_leave_button" : "tournament_join_button"));
  bool disabled = tournament_->started() || !tournament_->finish_date.empty();
  if (!disabled) disabled = tournament_->hero_id > 0 && tournament_->hero_id != selectedHeroId();
  join_->setDisabled(disabled);
}

void TournamentPage::joinOrLeave() {
  if (!tournament_ || !heroReady()) return;
  join_->setDisabled(true);
  std::weak_ptr<BasePage> weak = weak_from_this();
  std::weak_ptr<Tournament> asked = tournament_;
  Rpc::execute(
      {.action = "play.tournament:joinTournament",
       .params = {{"tournamentId", tournament_->id},
                  {"joined", tournament_->joined ? 1 : 0},
                  {"heroId", selectedHeroId()}},
       .success = [weak, asked](RpcEvent& event) {
         auto self = std::static_pointer_cast<TournamentPage>(weak.lock());
         auto record = asked.lock();
         if (!self || self->destroyed() || !record || record != self->tournament_) return;
         const Json& data = event.data;
         record->setData({{"joined", data.value("joined", 0)}, {"running", data.value("running", 0)}});
         self->setUpJoin();
         self->playerCount_ = std::max(0, self->playerCount_ + (record->joined ? 1 : -1));
         self->refreshHeader();
       }});
}

void TournamentPage::statusUpdated(GameEvent& event) {
  const Json status = event.params ? event.params->toJson() : Json::object();
  if (!status.is_object()) return;
  // A push for another tournament leaves the shown one as it is.
  if (tournament_ && status.contains("id") && status["id"] != Json(tournament_->id)) return;
  const Json time = status.value("tournamentMatchStartTime", Json(0));
  matchTime_ = time.is_number() ? time.get<std::int64_t>() : 0;
  const Json count = status.value("playersCount", Json(0));
  playerCount_ = count.is_number_integer() ? std::max(0, count.get<int>()) : 0;
  refreshHeader();
  if (tournament_) {
    tournament_->setData(status);
    setUpJoin();
  }
}

void TournamentPage::refreshHeader() {
  if (matchTime_ != 0 && !startTipShown_ && enter_ && enter_->disabled() && enter_->graphic() &&
      !waitForOpenTip()) {
    startTipShown_ = true;
    TutorialPopup::Config tip;
    tip.header = ClipUtil::languageText("tournament_header_match_start_header");
    tip.content =
        ClipUtil::languageText("tournament_header_match_start_description", 0, {dateText(matchTime_)});
    tip.target = enter_->graphic();
    tip.closeOnLostTarget = true;
    startTip_ = TutorialPopup::create(tip);
    startTip_->doLayout();
  }
  auto header = pageHeader();
  if (!header) return;
  header->setDescription(
      playerCount_ > 0
          ? ClipUtil::languageText("tournament_header_players_count_description", 0, {playerCount_})
          : std::string());
  // The count shares the bar with the title: smaller rather than cut.
  if (auto field = header->descriptionField(); field && header->width() > 0)
    ClipUtil::fitToBox(*field, std::max(0.0, header->width() - field->x() - 10));
}

// The first-visit bubble on Enter match points where the start time's does: the start time waits
// until it has closed rather than covering it.
bool TournamentPage::waitForOpenTip() {
  auto tips = AppManager::managers().get<TutorialManager>();
  const auto& open = tips ? tips->popup() : nullptr;
  if (!open || open->closed()) return false;
  if (!waitingForTip_) {
    waitingForTip_ = true;
    std::weak_ptr<BasePage> weak = weak_from_this();
    open->callbackManager().one("onClose", Callback([weak] {
                                  auto self = std::static_pointer_cast<TournamentPage>(weak.lock());
                                  if (!self || self->destroyed()) return;
                                  self->waitingForTip_ = false;
                                  self->refreshHeader();
                                }));
  }
  return true;
}

void TournamentPage::closeStartTip() {
  if (auto tip = std::exchange(startTip_, nullptr); tip && !tip->closed()) tip->close();
}

void TournamentPage::matchCalled() {
  enter_->setDisabled(false);
  enter_->startEffect(0);
  closeStartTip();
}

void TournamentPage::disqualified() {
  enter_->setDisabled(true);
  enter_->stopEffect(0);
}

void TournamentPage::openBrackets() {
  if (!heroReady() || !tournament_) return;
  LobbyPages::open(PageNames::kTournamentBracketPage, Params{{"tournament", tournament_}});
}

void TournamentPage::destroy() {
  if (std::exchange(subscribed_, false)) TournamentService::unsubscribe();
  closeStartTip();
  tournament_.reset();
  join_.reset();
  enter_.reset();
  brackets_.reset();
  picture_.reset();
  description_.reset();
  tabs_.reset();
  HeroActionPage::destroy();
}

}  // namespace qv
