/*
 * Shows an earned achievement with its name, picture and scrolling description, and plays the
 * reward sound once it is rendered. `configure` settles the record first, because the texts and
 * `placeImage` all read from it. OK offers the achievement for sharing and then closes.
 */
#include "hud/result/NewAchievement.h"

#include <algorithm>

#include "assets/sound/SoundAssets.h"
#include "core/app/AppManager.h"
#include "core/build/SocialSharingProvider.h"
#include "game/reference/Achievement.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<NewAchievement> NewAchievement::create(const Config& config) {
  return make<NewAchievement>(config);
}

std::shared_ptr<NewAchievement> NewAchievement::open(const Json& params) {
  Config config;
  config.params = params;
  auto window = create(config);
  window->doLayout();
  return window;
}

void NewAchievement::configure(const Config& config) {
  NoticeWindow::configure(config, kSkin);
  achievement_ =
      config.achievement
          ? config.achievement
          : std::make_shared<Achievement>(config.params.is_object() ? config.params : Json::object());
  label("newAchievementLabel", "new_achievement_header", true);
  show("heading", achievement_->name);
  placeImage();
  describe(achievement_->description);
  soundAfterRender(SoundAssets::REWARD);
}

// Centred on the heading's width, within a band of kImageBand units.
void NewAchievement::placeImage() {
  auto holder = part<DisplayObjectContainer>("imageHolder");
  image_ = achievement_->getAchievementImage();
  if (auto fallback = part("fallbackImage")) fallback->setVisible(!holder || !image_);
  if (!holder || !image_) return;
  auto heading = part("heading");
  const double width = heading ? heading->width() : holder->width();
  // A picture 200 high is scaled by 0.5 to fill the band of 100; a lower one keeps its size.
  const double scale = image_->height() > kImageBand ? kImageBand / image_->height() : 1;
  image_->setScaleX(scale);
  image_->setScaleY(scale);
  // Turns a position relative to the heading into the holder's coordinates. For a heading at 20,
  // 300 wide, a holder at 120 and a picture 100 wide, this is 100 - 100 = 0. The scale is set
  // beforehand because the sizes read here must be the scaled ones.
  image_->setX((width - image_->width()) / 2 - (heading ? holder->x() - heading->x() : 0));
  image_->setY((kImageBand - image_->height()) / 2);
  holder->addChild(image_);
}

void NewAchievement::onOk() {
  // Sharing needs the record, which `teardown` releases, so it comes before the close.
  if (auto sharing = AppManager::managers().get<SocialSharingProvider>())
    sharing->shareReceiveAchievement(*achievement_);
  NoticeWindow::onOk();
}

void NewAchievement::teardown() {
  image_.reset();
  achievement_.reset();
  NoticeWindow::teardown();
}

}  // namespace qv
