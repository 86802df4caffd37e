#include "hud/log/BattleLogWindow.h"

#include "core/app/AppManager.h"
#include "core/events/GameEvent.h"
#include "core/store/Store.h"
#include "game/log/LogManager.h"
#include "game/manager/GameManager.h"
#include "hud/bars/BattleBottomBar.h"
#include "ui/base/UiConfig.h"
#include "ui/base/ZOrder.h"
#include "ui/button/WindowButton.h"
#include "ui/component/Make.h"
#include "ui/content/HeaderPanel.h"
#include "ui/layout/ListLayout.h"
#include "ui/layout/RegionLayout.h"
#include "ui/paging/PagingTextPanel.h"
#include "ui/panel/BorderPanel.h"
#include "ui/skin/ClipUtil.h"
#include "ui/window/WindowStack.h"

namespace qv {

namespace {
Json logLines() {
  Json lines = Json::array();
  for (const auto& line : LogManager::logMessages()) lines.push_back(line);
  return lines;
}

int lastPageOf(std::size_t lines) {
  return lines ? static_cast<int>((lines + BattleLogWindow::kPageSize - 1) / BattleLogWindow::kPageSize) - 1
               : -1;
}
}  // namespace

std::shared_ptr<BattleLogWindow> BattleLogWindow::instance() {
  // The window stack holds it from its render to its teardown, while it closes too.
  for (const auto& held : WindowStack::current().windows())
    if (auto window = std::dynamic_pointer_cast<BattleLogWindow>(held); window && !window->destroyed())
      return window;
  return nullptr;
}

std::shared_ptr<BattleLogWindow> BattleLogWindow::open(const Config& config) {
  if (auto window = instance()) {
    if (window->isOpen()) window->close(Callback{});
    return nullptr;
  }
  auto window = make<BattleLogWindow>(config);
  window->doLayout();
  return window;
}

void BattleLogWindow::close() {
  if (auto window = instance()) window->close(Callback{});
}

void BattleLogWindow::configure(const Config& given) {
  Config config = given;
  config.zOrder = 0;
  HeaderPanel::Config heading;
  heading.header = ClipUtil::languageTextOr("battle_bottom_bar_battle_log", "Battle log");
  heading.padding = {0, 20, 0, 20};
  auto header = HeaderPanel::create(heading);
  auto closeButton =
      WindowButton::create({.label = ClipUtil::languageTextOr("message_close_button", "Close"),
                            .click = [](const std::shared_ptr<Button>&) { BattleLogWindow::close(); }});
  auto buttons = ListLayout::create(
      {.marginInside = UiConfig::PAGE_REGION_BUTTONS_SPACING, .horizontal = true, .middle = true});
  buttons->add(closeButton);
  PagingTextPanel::Config paging;
  paging.data = logLines();
  paging.pageSize = kPageSize;
  paging.defaultToLastPage = true;
  paging.nonInteractiveContent = true;
  pages_ = PagingTextPanel::create(paging);
  Region::Config north{.type = "north"};
  north.height = UiConfig::PAGE_REGION_HEADER_HEIGHT;
  north.item = header;
  Region::Config south{.type = "south"};
  south.height = UiConfig::PAGE_REGION_BUTTONS_HEIGHT + UiConfig::WINDOW_CONTENT_MARGIN;
  south.item = buttons;
  Region::Config center{.type = "center"};
  const double m = UiConfig::WINDOW_CONTENT_MARGIN;
  center.padding = {m, m, 0, m};
  center.item = pages_;
  RegionLayout::Config regions;
  regions.regions = {north, south, center};
  config.item = RegionLayout::create(regions);
  LargeWindow::configure(config);
  takeWindowIndex(ZOrder::MODAL_WINDOW, 1);
  if (auto manager = AppManager::managers().get<GameManager>()) {
    std::weak_ptr<BattleLogWindow> self = selfAs<BattleLogWindow>();
    logUpdates_ = manager->on(GameEvent::ON_BATTLE_LOG_UPDATE, self,
                              [](BattleLogWindow& window, GameEvent&) { window.lineAdded(); });
  }
}

// Between the bars: the bottom bar stands above every window, so Close stays above it.
void BattleLogWindow::adjustWindowSize() {
  setX(8);
  setY(kTop);
  border()->setSize(static_cast<int>(stageWidth() - 16),
                    static_cast<int>(stageHeight() - kTop - BattleBottomBar::kHeight - kGap));
}

// The list already holds the line. On the last page it is appended (and the view follows it);
// a line that starts a new page, or one that comes while an older page is read, brings the view
// to the last page. The pages' store is refreshed each time, so the page strip counts every line.
void BattleLogWindow::lineAdded() {
  if (!pages_) return;
  const std::size_t lines = LogManager::length();
  const int last = lastPageOf(lines);
  const bool following = pages_->curPageIndex() == last;
  pages_->store()->setData(logLines());
  if (following && pages_->curPageIndex() == last) pages_->appendHtmlText("");
}

void BattleLogWindow::close(Callback onClose) {
  logUpdates_ = {};
  LargeWindow::close(std::move(onClose));
}

void BattleLogWindow::teardown() {
  logUpdates_ = {};
  pages_.reset();
  LargeWindow::teardown();
}

}  // namespace qv
