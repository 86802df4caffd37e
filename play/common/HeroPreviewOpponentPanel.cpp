#include "play/common/HeroPreviewOpponentPanel.h"

#include <algorithm>

#include "game/hero/ExperienceBar.h"
#include "game/hero/HeroAvatarTile.h"
#include "game/records/Hero.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
std::string figure(const Json& params, const char* key) {
  if (!params.contains(key)) return "-";
  const Json& value = params[key];
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  return "-";
}
}  // namespace

std::shared_ptr<HeroPreviewOpponentPanel> HeroPreviewOpponentPanel::create(const Config& config) {
  return make<HeroPreviewOpponentPanel>(config);
}

std::string HeroPreviewOpponentPanel::rankingText(const Hero& hero) {
  const Json& params = hero.params();
  return "#" + figure(params, "position") + "  " + figure(params, "score") + "  " + figure(params, "wins") +
         " / " + figure(params, "losses");
}

void HeroPreviewOpponentPanel::configure(const Config& config) {
  auto clip = UiSkins::clip(kSkin);
  setGraphic(clip);
  Panel::configure(config);
  hero_ = config.hero;
  if (!graphic()) return;
  drawnWidth_ = graphic()->width();
  drawnHeight_ = graphic()->height();
  setWidth(drawnWidth_);
  setHeight(drawnHeight_);
  if (!hero_) return;
  HeroAvatarTile::fill(hero_, clip);
  experienceShown_ = hero_->experienceProgress();
  ExperienceBar::show(graphic(), "expProgress", experienceShown_);
  if (auto ranking = SkinParts::find<TextField>(graphic(), "ranking")) ranking->setText(rankingText(*hero_));
}

void HeroPreviewOpponentPanel::doSize() {
  if (graphic() && drawnWidth_ > 0 && drawnHeight_ > 0) {
    const double fit = std::min({1.0, width() / drawnWidth_, height() / drawnHeight_});
    graphic()->setScaleX(fit);
    graphic()->setScaleY(fit);
  }
  Panel::doSize();
}

void HeroPreviewOpponentPanel::teardown() {
  hero_.reset();
  Panel::teardown();
}

}  // namespace qv
