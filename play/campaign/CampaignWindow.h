#pragma once

#include <functional>
#include <memory>

#include "hud/result/NoticeWindow.h"
#include "platform/value/Json.h"

namespace qv {

class Campaign;
class CampaignAvatar;
class Hero;

// The notice of a campaign: the one the hero has just started (its prologue), or, with completed,
// the one the hero has finished (its epilogue), with its picture beside the text and the hero's
// name put into it. OK fires ok with the campaign; the back key leaves it open.
class CampaignWindow : public NoticeWindow {
 public:
  struct Config : ModalWindow::Config {
    std::shared_ptr<Campaign> campaign;
    Json params;  // a raw campaign row, made into a record the window owns; campaign wins
    std::shared_ptr<Hero> hero;
    bool completed = false;
    std::function<void(const std::shared_ptr<Campaign>&)> ok;
  };
  static constexpr const char* kSkin = "CampaignWindow";
  static constexpr double kPictureWidth = 200, kPictureHeight = 250;

  static std::shared_ptr<CampaignWindow> create(const Config& config);
  // Built and shown; none without a campaign.
  static std::shared_ptr<CampaignWindow> open(const Config& config);
  // The "completeCampaign" push's notice: the finished campaign's epilogue, its picture loaded first.
  static std::shared_ptr<CampaignWindow> openCompleted(const Json& params, const std::shared_ptr<Hero>& hero);

  const std::shared_ptr<Campaign>& campaign() const { return campaign_; }
  bool completed() const { return completed_; }
  const std::shared_ptr<CampaignAvatar>& picture() const { return picture_; }
  void doSize() override;

 protected:
  CampaignWindow() = default;
  void configure(const Config& config);
  void onOk() override;
  void teardown() override;

 private:
  std::shared_ptr<Campaign> campaign_;
  std::shared_ptr<Hero> hero_;
  std::shared_ptr<CampaignAvatar> picture_;
  std::function<void(const std::shared_ptr<Campaign>&)> ok_;
  bool completed_ = false;
  bool ownsCampaign_ = false;
};

}  // namespace qv
