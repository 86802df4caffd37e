/*
 * Asks the server for the hero's campaigns, loads their pictures and only then lets the base page
 * display itself, so the grid is built from rows already in hand. A tap on a tile leads to choose,
 * which raises a wait box and sends the start request. The answer's run number decides between the
 * announcing window and the campaign page. Replies reach the page through weak pointers and are
 * dropped once it is destroyed.
 */
#include "play/campaign/ChooseCampaign.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "core/records/ServerNumber.h"
#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "game/campaign/Campaign.h"
#include "game/records/Hero.h"
#include "play/campaign/CampaignSelectPanel.h"
#include "play/campaign/CampaignWindow.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/content/WindowHeader.h"
#include "ui/interaction/InteractivePanel.h"
#include "ui/layout/MatrixLayout.h"
#include "ui/layout/RegionLayout.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

ChooseCampaign::ChooseCampaign(const Config& config) : PlayPageBase(config) {
  hero_ = params().getObject<Hero>("hero");
}

void ChooseCampaign::displayPage() {
  std::weak_ptr<BasePage> weak = weak_from_this();
  auto self = [weak] { return std::static_pointer_cast<ChooseCampaign>(weak.lock()); };
  // A failed list opens the window with an empty grid.
  auto replied = [self](RpcEvent& event) {
    if (auto page = self(); page && !page->destroyed())
      page->rowsReceived(event.success ? event.data : Json());
  };
  Rpc::execute({.procedure = "campaign.getHeroCampaigns",
                .params = {{"heroId", hero_ ? hero_->id : 0}},
                .success = replied,
                .fail = replied});
}

void ChooseCampaign::rowsReceived(const Json& rows) {
  // Also turns the empty value passed for a failed request into an empty array, so the loops over
  // the rows need no check.
  rows_ = rows.is_array() ? rows : Json::array();
  std::vector<std::string> pictures;
  for (const auto& row : rows_)
    if (row.is_object() && row.contains("image") && row["image"].is_string())
      pictures.push_back(row["image"].get<std::string>());
  auto library = AppManager::managers().get<ImageLibrary>();
  // With nothing to load, no callback is waited for and the page is displayed at once.
  if (!library || pictures.empty()) {
    PlayPageBase::displayPage();
    return;
  }
  std::weak_ptr<BasePage> weak = weak_from_this();
  library->loadMore(pictures, [weak] {
    auto page = std::static_pointer_cast<ChooseCampaign>(weak.lock());
    // The base version is named outright: a plain displayPage() would land in this class's
    // override and request the list again.
    if (page && !page->destroyed()) page->PlayPageBase::displayPage();
  });
}

std::shared_ptr<Component> ChooseCampaign::buildContent() {
  MatrixLayout::Config matrix;
  matrix.autoColumns = true;
  matrix.autoSpacing = true;
  matrix.marginInside = static_cast<int>(kTileGap);
  grid_ = MatrixLayout::create(matrix);
  std::weak_ptr<BasePage> weak = weak_from_this();
  for (const auto& row : rows_) {
    // Rows that are no objects are skipped and leave no gap in the grid.
    if (!row.is_object()) continue;
    auto campaign = std::make_shared<Campaign>(row);
    CampaignSelectPanel::Config tile;
    tile.campaign = campaign;
    tile.width = CampaignSelectPanel::kWidth;
    tile.maxheight = CampaignSelectPanel::kMaxHeight;
    // The tile's callback holds its record: nothing else keeps it.
    tile.click = Callback([weak, campaign] {
      auto page = std::static_pointer_cast<ChooseCampaign>(weak.lock());
      if (page && !page->destroyed()) page->choose(campaign);
    });
    grid_->add(CampaignSelectPanel::create(tile));
  }
  ScrollableLayout::Config scroll;
  scroll.item = grid_;
  RegionLayout::Config layout;
  layout.marginInside = 10;
  layout.regions = {region("north", {}, 45, header(ClipUtil::languageText("choose_campaign_header"))),
                    region("center", {}, {}, ScrollableLayout::create(scroll))};
  return RegionLayout::create(layout);
}

void ChooseCampaign::choose(const std::shared_ptr<Campaign>& campaign) {
  // The wait box takes every touch until the answer; a second tap of a double tap finds it open.
  if (!campaign || !hero_ || progress_) return;
  progress_ = ProgressWindow::create();
  progress_->doLayout();
  std::weak_ptr<BasePage> weak = weak_from_this();
  // Gives the page only while it is alive and not destroyed; both reply handlers go through this
  // check.
  auto page = [weak]() -> std::shared_ptr<ChooseCampaign> {
    auto self = std::static_pointer_cast<ChooseCampaign>(weak.lock());
    return self && !self->destroyed() ? self : nullptr;
  };
  Rpc::execute({.procedure = "campaign.startCampaign",
                .params = {{"heroId", hero_->id}, {"campaignId", campaign->id}},
                .success =
                    [page, campaign](RpcEvent& event) {
                      auto self = page();
                      if (!self) return;
                      self->closeProgress();
                      // A reply without a usable "started" counts as 0. So {"started": 57}
                      // announces run 57, while {} or a reply that is no object opens the campaign
                      // page directly.
                      const Json started =
                          event.data.is_object() ? event.data.value("started", Json(0)) : Json(0);
                      self->started(campaign, wholeNumberOf(started).value_or(0));
                    },
                .fail =
                    [page](RpcEvent&) {
                      // A refusal leaves the player on the grid, as it was.
                      if (auto self = page()) self->closeProgress();
                    }});
}

void ChooseCampaign::closeProgress() {
  // The member is emptied before the close, so a repeated call finds nothing to close and choose
  // accepts a tap again.
  if (auto progress = std::exchange(progress_, nullptr)) progress->close();
}

void ChooseCampaign::destroy() {
  // Needed here because the reply handlers drop out for a destroyed page and would leave the wait
  // box standing.
  closeProgress();
  rows_ = Json::array();
  PlayPageBase::destroy();
}

void ChooseCampaign::started(const std::shared_ptr<Campaign>& campaign, int run) {
  if (run == 0) {
    openCampaign(campaign);
    return;
  }
  // Written into the shared record before the window opens, so the window, its OK callback and the
  // campaign page all receive the campaign with its run number.
  campaign->campaign_instance_id = run;
  std::weak_ptr<BasePage> weak = weak_from_this();
  CampaignWindow::Config window;
  window.campaign = campaign;
  window.hero = hero_;
  window.ok = [weak](const std::shared_ptr<Campaign>& chosen) {
    auto page = std::static_pointer_cast<ChooseCampaign>(weak.lock());
    if (page && !page->destroyed()) page->openCampaign(chosen);
  };
  // Kept as a weak pointer: the page does not hold the window open, and announcement() turns null
  // once the window is gone.
  announcement_ = CampaignWindow::open(window);
}

void ChooseCampaign::openCampaign(const std::shared_ptr<Campaign>& campaign) {
  LobbyPages::open(PageNames::kCampaignPage, Params{{"campaign", campaign}, {"hero", hero_}});
}

}  // namespace qv
