/*
 * Loads and shows the hero column in stages. start opens the progress window and asks for the
 * list, received passes the answer to the GameManager and fetches the pictures, showRows builds
 * the rows, and onShowComplete announces the pre-lit hero. That hero and a tapped one both go
 * through selectHero, which updates the manager before telling anyone else. Asynchronous handlers
 * hold the list weakly and do nothing once it is gone.
 */
#include "heroes/options/HeroOptionList.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "core/section/PageNames.h"
#include "core/section/SectionManager.h"
#include "game/finder/QuickGame.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "heroes/options/PlayerOptionHero.h"
#include "ui/boxes/LoaderPoolProgress.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/component/Make.h"
#include "ui/layout/ListLayout.h"
#include "ui/messages/MsgManager.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
// May be null, so callers test the result.
std::shared_ptr<GameManager> battle() {
  return AppManager::managers().get<GameManager>();
}
}  // namespace

std::shared_ptr<HeroOptionList> HeroOptionList::create(const Config& config) {
  // Qualified, because a plain make would find this class's own static make.
  return qv::make<HeroOptionList>(config);
}

std::shared_ptr<HeroChooser> HeroOptionList::make(const HeroChooser::Config& chooser) {
  Config config;
  config.chooser = chooser;
  config.width = HeroChooser::kRegionWidth;
  return create(config);
}

HeroOptionList::~HeroOptionList() = default;

void HeroOptionList::configure(const Config& config) {
  Config own = config;
  // Keeps the base panel from starting by itself; loading begins in render when loadOnRender is
  // set, or through load or start.
  own.autoStart = false;
  LoadingPanel::configure(own);
  chooser_ = config.chooser;
  loadOnRender_ = config.chooser.loadOnRender;
  auto quick = AppManager::managers().get<QuickGame>();
  // Read once, at build time. A search that starts or ends later changes disabled_ only through
  // setDisabled.
  disabled_ = quick && quick->isSearching;
}

void HeroOptionList::render() {
  // loadStarted_ keeps repeated renders from starting the load again.
  if (loadOnRender_ && !loadStarted_) start();
  LoadingPanel::render();
}

void HeroOptionList::start() {
  loadStarted_ = true;
  LoadingPanel::start();
  // A request still under way is left to finish, without a second request or progress window.
  if (request_) return;
  openProgress();
  std::weak_ptr<HeroOptionList> weak = selfAs<HeroOptionList>();
  request_ = Rpc::execute({.procedure = "profile.getHeroList",
                           .complete =
                               [weak](RpcEvent& event) {
                                 auto self = weak.lock();
                                 if (!self) return;
                                 // Releasing the request lets a later start ask again. After a
                                 // failure the progress window closes here; after a success it
                                 // stays open while the pictures load, until showRows.
                                 self->request_.reset();
                                 if (!event.success) self->closeProgress();
                               },
                           .success =
                               [weak](RpcEvent& event) {
                                 if (auto self = weak.lock(); self && !self->destroyed())
                                   self->received(event.data);
                               }});
}

void HeroOptionList::received(const Json& list) {
  auto manager = battle();
  if (!manager) return;
  // Rows and pictures are taken from the manager's heroList(), not from the raw answer, so the
  // column works on the same Hero records as the manager. An answer that is not an array becomes
  // an empty list.
  manager->updateHeroList(list.is_array() ? list : Json::array(), true);
  std::vector<std::string> pictures;
  for (const auto& hero : manager->heroList())
    if (hero && hero->heroAvatar)
      for (auto& url : hero->heroAvatar->getImageUrls()) pictures.push_back(std::move(url));
  auto library = AppManager::managers().get<ImageLibrary>();
  // A row asks for its hero's close-up only once, while it is built, so the rows wait until the
  // pictures have been loaded. With nothing to load they are built at once.
  if (!library || pictures.empty()) {
    showRows();
    return;
  }
  std::weak_ptr<HeroOptionList> weak = selfAs<HeroOptionList>();
  library->loadMore(pictures, [weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->showRows();
  });
}

void HeroOptionList::openProgress() {
  // The heroes' list and their pictures: a progress window that follows the downloads.
  ProgressWindow::Config config;
  if (auto library = AppManager::managers().get<ImageLibrary>(); library && library->imageLoader())
    config.loaderPool = std::make_shared<LoaderPoolProgress>(library->imageLoader());
  progress_ = ProgressWindow::create(config);
  progress_->doLayout();
}

void HeroOptionList::closeProgress() {
  // progress_ is emptied before the window closes, so repeated or nested calls find nothing left
  // to do.
  if (auto window = std::exchange(progress_, nullptr); window && !window->closed()) window->close();
}

void HeroOptionList::showRows() {
  closeProgress();
  auto manager = battle();
  if (!manager) return;
  rows_.clear();
  defaultRow_.reset();
  ListLayout::Config listConfig;
  listConfig.marginInside = 6;
  auto list = ListLayout::create(listConfig);
  std::weak_ptr<HeroOptionList> weak = selfAs<HeroOptionList>();
  const auto& current = manager->hero();
  for (const auto& hero : manager->heroList()) {
    PlayerOptionHero::Config rowConfig;
    rowConfig.hero = hero;
    rowConfig.disabled = disabled_;
    rowConfig.click = [weak](PlayerOptionHero& row) {
      if (auto self = weak.lock(); self && !self->destroyed()) self->choose(row);
    };
    auto row = PlayerOptionHero::create(rowConfig);
    rows_.push_back(row);
    list->add(row);
  }
  // The only hero, else the battle manager's, is lit; every other row is dark.
  for (const auto& row : rows_) {
    // With heroes 4, 7 and 9 and the manager on 7, the second row becomes the default. If none
    // matches, defaultRow_ stays null, every row is dark and nothing is pre-selected.
    const bool lit = rows_.size() == 1 || (current && row->hero() && row->hero()->id == current->id);
    if (lit && !defaultRow_) defaultRow_ = row;
    row->setActive(row == defaultRow_);
  }
  ScrollableLayout::Config scroll;
  scroll.item = list;
  scroll.width = width();
  scroll.height = height();
  auto scroller = ScrollableLayout::create(scroll);
  // The rows share the column with the scroll bar: a row wider than what the bar leaves shrinks.
  const double rowsWidth = width() - scroller->scrollBar()->thickness() - scroller->marginInside() -
                           scroller->margin().left - scroller->margin().right;
  // Needs the finished scroller, whose bar and margins set the room left. For example, a column
  // 300 wide with a bar of 20, an inner margin of 5 and outer margins of 5 each leaves 265.
  for (const auto& row : rows_) row->fitWidth(rowsWidth);
  readyItem(scroller);
}

void HeroOptionList::onShowComplete() {
  // The pre-lit hero is announced here rather than in showRows, so heroChange is not called before
  // the column is shown.
  if (defaultRow_) selectHero(defaultRow_->hero());
  auto quick = AppManager::managers().get<QuickGame>();
  // Existing subscriptions mean an earlier showing has already set them up; a second set would run
  // each refresh twice.
  if (!quick || !finderListeners_.empty()) return;
  std::weak_ptr<HeroOptionList> weak = selfAs<HeroOptionList>();
  auto refresh = [weak](GameFinderEvent&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->refreshBlinks();
  };
  finderListeners_.push_back(quick->on(GameFinderEvent::ON_QUICK_GAME_AVAILABLE, refresh));
  finderListeners_.push_back(quick->on(GameFinderEvent::ON_QUICK_GAME_AVAILABLE_EXPIRE, refresh));
  // Games that became available before the subscription sent no event here, so the current state
  // is read once.
  refreshBlinks();
}

void HeroOptionList::refreshBlinks() {
  auto quick = AppManager::managers().get<QuickGame>();
  for (const auto& row : rows_) {
    if (quick && row->hero() && quick->gameAvailableHeroes.count(row->hero()->id))
      row->blink();
    else
      row->stopBlink();
  }
}

void HeroOptionList::choose(PlayerOptionHero& tapped) {
  if (disabled_) return;
  // The tapped row is lit before selectHero, so listeners already see the new state.
  for (const auto& row : rows_) row->setActive(row.get() == &tapped);
  selectHero(tapped.hero());
}

void HeroOptionList::selectHero(const std::shared_ptr<Hero>& hero) {
  if (!hero) return;
  // Set first, so hero() gives the new choice to whatever the calls below set off. The manager
  // follows, then the shared announcement, and the page's own handler comes last.
  chosen_ = hero;
  if (auto manager = battle()) manager->setBattleHero(hero);
  HeroChooser::heroChosen(hero);
  if (chooser_.heroChange) chooser_.heroChange(hero);
}

std::shared_ptr<Hero> HeroOptionList::hero() const {
  // Until something is chosen here, the manager's hero stands in.
  if (chosen_) return chosen_;
  auto manager = battle();
  return manager ? manager->hero() : nullptr;
}

bool HeroOptionList::checkSelectedHero() {
  // Looks at chosen_ alone, not at the manager's hero that hero() falls back on; a hero with id 0
  // does not count. With rows present the player is told to pick one, and with none an alert leads
  // to the player profile.
  if (chosen_ && chosen_->id != 0) return true;
  if (!rows_.empty()) {
    MsgManager::info(ClipUtil::languageText("hero_option_list_no_hero_selected"));
    return false;
  }
  NamedCallbacks callbacks;
  callbacks["ok"] = {Callback([] { SectionManager::moveToPage(PageNames::kPlayerProfile); })};
  MsgManager::alert(ClipUtil::languageText("hero_option_list_no_hero"), callbacks, {.okOnly = true});
  return false;
}

void HeroOptionList::teardown() {
  closeProgress();
  finderListeners_.clear();
  // request_ is emptied before destroy, so a handler that ran during it would find no request to
  // release.
  if (auto request = std::exchange(request_, nullptr)) request->destroy();
  rows_.clear();
  defaultRow_.reset();
  chooser_ = {};
  LoadingPanel::teardown();
}

}  // namespace qv
