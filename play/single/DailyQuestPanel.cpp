#include "play/single/DailyQuestPanel.h"

#include <algorithm>

#include "game/campaign/Campaign.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/content/TextPanel.h"
#include "ui/interaction/InteractivePanel.h"

namespace qv {

std::shared_ptr<InteractivePanel> DailyQuestPanel::create(const Campaign& campaign, Callback click) {
  auto tile = Sprite::create();
  tile->graphics().lineStyle(1.5, 0xD9A441);
  tile->graphics().beginFill(0x1E1A24);
  tile->graphics().drawRect(0, 0, kWidth, kPictureHeight + 34);
  tile->graphics().endFill();
  if (auto picture = campaign.getBitmap()) {
    const double fit =
        std::min(kWidth / std::max(1.0, picture->width()), kPictureHeight / std::max(1.0, picture->height()));
    picture->setScaleX(fit);
    picture->setScaleY(fit);
    picture->setX((kWidth - picture->width()) / 2);
    tile->addChild(picture);
  }
  auto name = TextField::create();
  name->setName("campaignName");
  name->setWidth(kWidth);
  name->setHeight(24);
  name->setY(kPictureHeight + 6);
  auto format = name->defaultTextFormat();
  format.bold = true;
  format.size = 14;
  format.color = 0xF3D58A;
  format.align = TextAlign::Center;
  name->setDefaultTextFormat(format);
  name->setText(campaign.name);
  tile->addChild(name);
  InteractivePanel::Config config;
  config.width = kWidth;
  config.height = kPictureHeight + 34;
  config.click = std::move(click);
  return InteractivePanel::create(config, tile);
}

std::shared_ptr<TextPanel> DailyQuestDescriptionPanel::create(const Campaign& campaign) {
  TextPanel::Config config;
  config.data = {{"name", campaign.name}, {"description", campaign.description}};
  return TextPanel::create(config);
}

}  // namespace qv
