/*
 * Draws a campaign's picture into a clip skin that is either made here or lent by a larger one.
 * Configuring picks the frame for the campaign's state, puts the image under the holder's mask and
 * fills the texts. Sizing then lays out the skin's named parts for the panel's width and height,
 * skipping those the skin lacks.
 */
#include "play/campaign/CampaignAvatar.h"

#include "core/util/BitmapUtil.h"
#include "game/campaign/Campaign.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "play/campaign/SkinFill.h"
#include "ui/component/Make.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<CampaignAvatar> CampaignAvatar::create(const Config& config) {
  return make<CampaignAvatar>(config);
}

// A campaign with an empty previous code is never locked, even when its previous-completed flag is
// false.
int CampaignAvatar::frameOf(const Campaign& campaign) {
  if (campaign.completed) return kCompletedFrame;
  if (!campaign.previous_campaign_completed && !campaign.previous_campaign_code.empty()) return kLockedFrame;
  return kNormalFrame;
}

void CampaignAvatar::configure(const Config& config) {
  skin_ = config.visual;
  // Only a skin made here becomes the panel's graphic; a lent one is left where it sits.
  ownSkin_ = !skin_;
  if (ownSkin_) {
    skin_ = UiSkins::clip(kSkin);
    setGraphic(skin_);
  }
  Panel::configure(config);
  campaign_ = config.campaign;
  if (!skin_ || !campaign_) return;
  if (auto holder = SkinParts::find<DisplayObjectContainer>(skin_, "holder")) {
    picture_ = campaign_->getBitmap();
    // Whatever holds index 0 makes way, so the picture lies at the bottom and the holder's other
    // children stay above it.
    if (holder->numChildren() > 0) holder->removeChildAt(0);
    if (picture_) holder->addChildAt(picture_, 0);
    if (auto mask = SkinParts::findObject(skin_, "crudeMask")) holder->setMask(mask);
  }
  const int frame = frameOf(*campaign_);
  skin_->gotoAndStop(frame);
  std::string state;
  if (frame == kCompletedFrame) state = ClipUtil::languageText("campaign_select_completed_text");
  if (frame == kLockedFrame)
    state = ClipUtil::languageText("campaign_select_previous_not_completed_text", 0,
                                   {Json(campaign_->previousCampaignName)});
  SkinFill::text(skin_, "tickText", state, {.bold = true, .multiline = true, .wordWrap = true});
  SkinFill::text(skin_, "campaignName", campaign_->name, {.bold = true});
  if (auto name = SkinParts::find<TextField>(skin_, "campaignName")) ClipUtil::fitToBox(*name);
  // A lent skin already has a size, and the panel takes it over.
  if (!ownSkin_) {
    setWidth(skin_->width());
    setHeight(skin_->height());
  }
}

void CampaignAvatar::doSize() {
  Panel::doSize();
  const double width = this->width(), height = this->height();
  if (!skin_ || width <= 0 || height <= 0) return;
  // The parts are resized, never the skin's scale.
  const double w = width, h = height;
  for (const char* part : {"back", "frameBorder", "lockShade"})
    if (auto shape = SkinParts::findObject(skin_, part)) {
      shape->setWidth(w);
      shape->setHeight(h);
    }
  // The mask is 2 units smaller than the frame each way, and the picture is fitted to the same
  // area at the end.
  if (auto mask = SkinParts::findObject(skin_, "crudeMask")) {
    mask->setWidth(w - 2);
    mask->setHeight(h - 2);
  }
  if (auto tick = SkinParts::findObject(skin_, "tick")) tick->setX(w - tick->width() - 10);
  if (auto lock = SkinParts::findObject(skin_, "lock")) lock->setX((w - lock->width()) / 2);
  if (auto state = SkinParts::find<TextField>(skin_, "tickText")) {
    state->setWidth(w - 20);
    state->setY(h * 0.3);
  }
  auto name = SkinParts::find<TextField>(skin_, "campaignName");
  if (auto stripe = SkinParts::findObject(skin_, "darkStripe"); stripe && name) {
    name->setWidth(w);
    // The fitted height decides both places, so the fit comes first. With h 200 and a name 20
    // high, the name stands at 170 and the stripe, 40 high, at 160, which leaves 10 units above
    // and below the name.
    ClipUtil::fitToBox(*name);
    name->setY(h - name->height() - 10);
    stripe->setWidth(w);
    stripe->setHeight(name->height() + 20);
    stripe->setY(h - stripe->height());
  }
  fitPicture(w - 2, h - 2);
}

void CampaignAvatar::fitPicture(double width, double height) {
  if (!picture_ || picture_->bitmapData() == nullptr) return;
  // The scale goes back to 1 so that the fit starts from the bitmap's natural size and not from
  // the last sizing's result.
  picture_->setScaleX(1);
  picture_->setScaleY(1);
  BitmapUtil::fit(*picture_, width, height);
  // A picture wider than the area gets a negative x and loses the same on both sides: 300 in 200
  // gives -50.
  picture_->setX((width - picture_->width()) / 2);
  picture_->setY(campaign_ && campaign_->valign == "center" ? (height - picture_->height()) / 2 : 0);
}

void CampaignAvatar::teardown() {
  campaign_.reset();
  picture_.reset();
  skin_.reset();
  Panel::teardown();
}

}  // namespace qv
