#pragma once

#include <memory>

#include "core/section/PageNames.h"
#include "platform/value/Json.h"
#include "play/common/PlayPageBase.h"

namespace qv {

class Campaign;
class CampaignWindow;
class ProgressWindow;
class Hero;
class MatrixLayout;

// The campaign choice ("ChooseCampaign", with {hero}): the campaigns the server offers the hero
// as picture tiles in as many columns of 240 + 10 as fit. A pick asks the server to start it: a
// new run is announced by the campaign window before the campaign page opens, a run under way
// opens the campaign page at once, a refusal leaves the player here.
class ChooseCampaign : public PlayPageBase {
 public:
  static constexpr const char* kName = PageNames::kChooseCampaign;
  static constexpr double kTileGap = 10;

  explicit ChooseCampaign(const Config& config);

  void displayPage() override;
  const Json& campaignRows() const { return rows_; }
  const std::shared_ptr<MatrixLayout>& grid() const { return grid_; }
  void choose(const std::shared_ptr<Campaign>& campaign);
  // The campaign window announcing a new run, while it is open.
  std::shared_ptr<CampaignWindow> announcement() const { return announcement_.lock(); }
  const std::shared_ptr<ProgressWindow>& progress() const { return progress_; }
  void destroy() override;

 protected:
  std::shared_ptr<Component> buildContent() override;

 private:
  void rowsReceived(const Json& rows);
  void started(const std::shared_ptr<Campaign>& campaign, int run);
  void openCampaign(const std::shared_ptr<Campaign>& campaign);
  void closeProgress();

  std::shared_ptr<Hero> hero_;
  Json rows_ = Json::array();
  std::shared_ptr<MatrixLayout> grid_;
  std::weak_ptr<CampaignWindow> announcement_;
  std::shared_ptr<ProgressWindow> progress_;
};

}  // namespace qv
