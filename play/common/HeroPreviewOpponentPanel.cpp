/*
 * Fills a hero preview from a skin and arranges its parts by hand for any given size. Configuring
 * records the skin's drawn size and finds the avatar clip, filling writes the hero's figures, and
 * sizing works from those drawn measurements. The skin itself is not scaled: the background
 * stretches, while the avatar and the ranking column are scaled evenly.
 */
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
  // A ready hero wins over raw parameters. With neither, the panel keeps its captions but is not
  // filled.
  hero_ = config.hero ? config.hero
                      : (config.params.is_object() ? std::make_shared<Hero>(config.params) : nullptr);
  if (!graphic()) return;
  // The drawn size is taken before any scaling, because doSize() divides by it.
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
  // A missing count is shown as zero.
  showText(root, "rankStats.wins", figure(params, "wins", "0"));
  showText(root, "rankStats.losses", figure(params, "losses", "0"));
  showText(root, "rankStats.drops", figure(params, "drops", "0"));
}

void HeroPreviewOpponentPanel::doSize() {
  const auto& root = graphic();
  if (root && drawnWidth_ > 0 && drawnHeight_ > 0) {
    const double w = width(), h = height();
    // The ranking and experience parts share a column of fixed width at the right edge. On a panel
    // narrower than that column its left edge stops at zero.
    const double column = std::max(0.0, w - kColumnWidth);
    if (auto background = SkinParts::findObject(root, "background")) {
      // With a drawn width of 400 and a panel width of 600 the background is scaled to 1.5.
      background->setScaleX(w / drawnWidth_);
      background->setScaleY(h / drawnHeight_);
    }
    auto exp = SkinParts::findObject(root, "expDisplay");
    if (exp) {
      exp->setX(column);
      // The experience bar is placed before the ranking because its y sets how far down the
      // ranking may reach.
      exp->setY(h - exp->height() - kBottomGap);
    }
    if (auto stats = SkinParts::findObject(root, "rankStats")) {
      stats->setX(column);
      // On a short screen the column is set smaller so that it ends above the experience bar.
      stats->setScaleX(1);
      // Scale goes back to 1 before measuring, otherwise each resize would build on the last one.
      stats->setScaleY(1);
      const double room = (exp ? exp->y() : h) - stats->y();
      const double tall = stats->height();
      // A column 300 tall with 240 of room is scaled to 0.8. If it fits, or there is no room at
      // all, it stays at 1.
      const double scale = tall > room && room > 0 ? room / tall : 1;
      stats->setScaleX(scale);
      stats->setScaleY(scale);
    }
    if (avatar_) {
      avatar_->setScaleX(1);
      avatar_->setScaleY(1);
      const double aw = avatar_->width(), ah = avatar_->height();
      const double room = std::max(0.0, column - kAvatarGap);
      // The tightest limit wins. A 200 by 300 avatar with 220 of room and a height of 330 gets 1.1
      // from both sides, below the cap. An avatar with no size keeps a scale of 1, which avoids
      // dividing by zero.
      const double fit = aw > 0 && ah > 0 ? std::min({kMaxAvatarScale, room / aw, h / ah}) : 1;
      avatar_->setScaleX(fit);
      avatar_->setScaleY(fit);
      // The position is zeroed so that the bounds measured next hold only the drawing's own
      // offset.
      avatar_->setX(0);
      avatar_->setY(0);
      // The drawing need not start at the clip's origin: its drawn box is what gets centred.
      const Rect drawn = avatar_->getBounds(*root);
      // With 200 of room, a drawn width of 100 and an offset of -20, x becomes 50 + 20 = 70, so
      // the drawing spans 50 to 150.
      avatar_->setX((room - drawn.width) / 2 - drawn.x);
      avatar_->setY((h - drawn.height) / 2 - drawn.y);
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
