#include "play/tournament/TournamentBracket.h"

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "play/tournament/TournamentBracketHero.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
void show(const std::shared_ptr<MovieClip>& root, const std::string& path, bool shown) {
  if (auto part = SkinParts::findObject(root, path)) part->setVisible(shown);
}

void play(const std::shared_ptr<MovieClip>& root, const std::string& path) {
  if (auto clip = SkinParts::find<MovieClip>(root, path)) clip->play();
}
}  // namespace

bool TournamentBracket::dimmed(const Side& side, const Side& other) {
  return side.disqualify || (side.wins < other.wins && !other.disqualify);
}

TournamentBracket::TournamentBracket(const Config& config)
    : x_(config.x), y_(config.y), mc_(UiSkins::clip(kSkin)) {
  if (!mc_) return;
  ClipUtil::stopAll(*mc_);
  if (config.hero1)
    box1_ = std::make_unique<TournamentBracketHero>(
        TournamentBracketHero::Config{.hero = config.hero1,
                                      .mc = SkinParts::find<MovieClip>(mc_, "hero1"),
                                      .disabled = dimmed(config.hero1options, config.hero2options)});
  if (config.hero2)
    box2_ = std::make_unique<TournamentBracketHero>(
        TournamentBracketHero::Config{.hero = config.hero2,
                                      .mc = SkinParts::find<MovieClip>(mc_, "hero2"),
                                      .disabled = dimmed(config.hero2options, config.hero1options)});
  // A side without its hero keeps no box.
  show(mc_, "hero1", static_cast<bool>(config.hero1));
  show(mc_, "hero2", static_cast<bool>(config.hero2));
  if (auto wins = SkinParts::find<TextField>(mc_, "wins1"))
    ClipUtil::applyText(*wins, std::to_string(config.hero1options.wins), {.center = true});
  if (auto wins = SkinParts::find<TextField>(mc_, "wins2"))
    ClipUtil::applyText(*wins, std::to_string(config.hero2options.wins), {.center = true});
  show(mc_, "disqualify1", config.hero1options.disqualify);
  show(mc_, "disqualify2", config.hero2options.disqualify);
  const bool playing = !config.finished && config.playing, waiting = !config.finished && !config.playing;
  show(mc_, "playing", playing);
  show(mc_, "waiting", waiting);
  if (playing) {
    play(mc_, "playing.arrow");
    play(mc_, "playing.preloader");
  }
  if (waiting) play(mc_, "waiting");
  show(mc_, "finished", config.finished);
}

TournamentBracket::~TournamentBracket() {
  destroy();
}

void TournamentBracket::renderTo(DisplayObjectContainer& container) {
  if (!mc_) return;
  mc_->setX(x_);
  mc_->setY(y_);
  container.addChild(mc_);
}

double TournamentBracket::height() const {
  return mc_ ? mc_->height() : 0;
}

void TournamentBracket::destroy() {
  box1_.reset();
  box2_.reset();
}

}  // namespace qv
