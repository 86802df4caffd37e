#include "play/common/HeroPreviewOpponentPanel.h"

#include <algorithm>

#include "game/hero/HeroAvatarTile.h"
#include "game/hero/HeroFigures.h"
#include "game/records/Hero.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
// The avatar tile keeps its drawn proportions and grows at most this much.
constexpr double kMaxAvatarScale = 1.25;

void showText(const std::shared_ptr<DisplayObject>& root, const std::string& path, const std::string& text) {
  if (auto field = SkinParts::find<TextField>(root, path)) field->setText(text);
}
}  // namespace

std::shared_ptr<HeroPreviewOpponentPanel> HeroPreviewOpponentPanel::create(const Config& config) {
  return make<HeroPreviewOpponentPanel>(config);
}

std::string HeroPreviewOpponentPanel::figure(const Json& params, const char* key,
                                             const std::string& fallback) {
  return HeroFigures::figure(params, key, fallback);
}

void HeroPreviewOpponentPanel::configure(const Config& config) {
  auto clip = UiSkins::clip(kSkin);
  setGraphic(clip);
  Panel::configure(config);
  hero_ = config.hero ? config.hero
                      : (config.params.is_object() ? std::make_shared<Hero>(config.params) : nullptr);
  if (!graphic()) return;
  drawnWidth_ = graphic()->width();
  drawnHeight_ = graphic()->height();
  setWidth(drawnWidth_);
  setHeight(drawnHeight_);
  avatar_ = SkinParts::find<MovieClip>(graphic(), "avatar");
  SkinParts::label(graphic(), "rankStats.heading", "opponent_preview_ranking", "Ranking");
  SkinParts::label(graphic(), "rankStats.scoreCaption", "opponent_preview_score", "Score");
  SkinParts::label(graphic(), "rankStats.positionCaption", "opponent_preview_position", "Position");
  SkinParts::label(graphic(), "rankStats.winsCaption", "opponent_preview_wins", "Wins");
  SkinParts::label(graphic(), "rankStats.lossesCaption", "opponent_preview_losses", "Losses");
  SkinParts::label(graphic(), "rankStats.dropsCaption", "opponent_preview_drops", "Drops");
  if (hero_) fill();
}

void HeroPreviewOpponentPanel::fill() {
  const auto& root = graphic();
  if (avatar_) HeroAvatarTile::fill(hero_, avatar_);
  const Json& params = hero_->params();
  experienceShown_ = HeroFigures::showExperience(root, "expDisplay", *hero_);
  HeroFigures::showRank(root, "rankStats", *hero_);
  showText(root, "rankStats.wins", figure(params, "wins", "0"));
  showText(root, "rankStats.losses", figure(params, "losses", "0"));
  showText(root, "rankStats.drops", figure(params, "drops", "0"));
}

void HeroPreviewOpponentPanel::doSize() {
  const auto& root = graphic();
  if (root && drawnWidth_ > 0 && drawnHeight_ > 0) {
    const double w = width(), h = height();
    const double column = std::max(0.0, w - kColumnWidth);
    if (auto background = SkinParts::findObject(root, "background")) {
      background->setScaleX(w / drawnWidth_);
      background->setScaleY(h / drawnHeight_);
    }
    if (auto stats = SkinParts::findObject(root, "rankStats")) stats->setX(column);
    if (auto exp = SkinParts::findObject(root, "expDisplay")) {
      exp->setX(column);
      exp->setY(h - exp->height() - kBottomGap);
    }
    if (avatar_) {
      avatar_->setScaleX(1);
      avatar_->setScaleY(1);
      const double aw = avatar_->width(), ah = avatar_->height();
      const double room = std::max(0.0, column - kAvatarGap);
      const double fit = aw > 0 && ah > 0 ? std::min({kMaxAvatarScale, room / aw, h / ah}) : 1;
      avatar_->setScaleX(fit);
      avatar_->setScaleY(fit);
      avatar_->setX((room - aw * fit) / 2);
      avatar_->setY((h - ah * fit) / 2);
    }
  }
  Panel::doSize();
}

void HeroPreviewOpponentPanel::teardown() {
  hero_.reset();
  avatar_.reset();
  Panel::teardown();
}

}  // namespace qv
