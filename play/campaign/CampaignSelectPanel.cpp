#include "play/campaign/CampaignSelectPanel.h"

#include <algorithm>

#include "game/campaign/Campaign.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/interaction/InteractivePanel.h"

namespace qv {

std::shared_ptr<InteractivePanel> CampaignSelectPanel::create(const std::shared_ptr<Campaign>& campaign,
                                                              Callback click, Look look) {
  const double width = look.width, pictureHeight = look.pictureHeight, height = pictureHeight + 40;
  auto tile = Sprite::create();
  tile->setName("campaign" + std::to_string(campaign ? campaign->id : 0));
  tile->graphics().lineStyle(1.5, 0xD9A441);
  tile->graphics().beginFill(0x1E1A24);
  tile->graphics().drawRect(0, 0, width, height);
  tile->graphics().endFill();
  if (campaign)
    if (auto picture = campaign->getBitmap()) {
      // Fitted into the picture band, centred across.
      const double fit =
          std::min(width / std::max(1.0, picture->width()), pictureHeight / std::max(1.0, picture->height()));
      picture->setScaleX(picture->scaleX() * fit);
      picture->setScaleY(picture->scaleY() * fit);
      picture->setX((width - picture->width()) / 2);
      tile->addChild(picture);
    }
  auto name = TextField::create();
  name->setName("campaignName");
  name->setWidth(width);
  name->setHeight(26);
  name->setY(pictureHeight + 8);
  auto format = name->defaultTextFormat();
  format.bold = true;
  format.size = 15;
  format.color = campaign && campaign->completed ? 0x9BC37A : 0xF3D58A;
  format.align = TextAlign::Center;
  name->setDefaultTextFormat(format);
  name->setText(campaign ? campaign->name : std::string());
  tile->addChild(name);
  InteractivePanel::Config config;
  config.width = width;
  config.height = height;
  config.click = std::move(click);
  return InteractivePanel::create(config, tile);
}

std::shared_ptr<InteractivePanel> CampaignSelectPanel::create(const std::shared_ptr<Campaign>& campaign,
                                                              Callback click) {
  return create(campaign, std::move(click), Look{});
}

}  // namespace qv
