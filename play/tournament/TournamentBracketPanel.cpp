/*
 * Asks the server for one category's bracket, loads the hero avatars the reply names, and only
 * then draws the boxes. The first render() starts load(); its reply goes through loaded() to
 * draw(), which fills the drawing sprite set as the panel's graphic. One progress window spans
 * both the request and the image loading. The heroes built from the reply are kept by the panel
 * and shared with the boxes, so teardown() has to release them in order. Callbacks hold weak
 * pointers and do nothing once the panel is gone or destroyed.
 */
#include "play/tournament/TournamentBracketPanel.h"

#include <algorithm>

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "core/records/ServerNumber.h"
#include "game/records/Avatar.h"
#include "game/records/Hero.h"
#include "platform/display/Sprite.h"
#include "play/tournament/TournamentBracket.h"
#include "play/tournament/TournamentBracketHero.h"
#include "ui/boxes/LoaderPoolProgress.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/component/Make.h"

namespace qv {

namespace {
// Reads a number field leniently: a missing key or a value that is not a whole number gives 0,
// which draw() takes as "no hero" or "false".
int whole(const Json& row, const char* key) {
  auto it = row.find(key);
  return it == row.end() ? 0 : wholeNumberOf(*it).value_or(0);
}
}  // namespace

std::shared_ptr<TournamentBracketPanel> TournamentBracketPanel::create(const Config& config) {
  return make<TournamentBracketPanel>(config);
}

TournamentBracketPanel::~TournamentBracketPanel() = default;

// The ids are only stored here; load() sends them, so they must be set before the first render().
void TournamentBracketPanel::configure(const Config& config) {
  drawing_ = Sprite::create();
  drawing_->setName("bracketDrawing");
  setGraphic(drawing_);
  Panel::configure(config);
  tournamentId_ = config.tournamentId;
  levelCategoryId_ = config.levelCategoryId;
}

void TournamentBracketPanel::render() {
  Panel::render();
  // render() can run many times, but the flag is set on the first, so one request is sent per
  // panel. A failed request is not repeated by a later render either.
  if (!std::exchange(asked_, true)) load();
}

void TournamentBracketPanel::load() {
  ProgressWindow::Config progress;
  // With an image library the window is tied to its loader, since avatars follow the reply;
  // without one it is a plain progress window.
  if (auto library = AppManager::managers().get<ImageLibrary>())
    progress.loaderPool = std::make_shared<LoaderPoolProgress>(library->imageLoader());
  progress_ = ProgressWindow::create(progress);
  progress_->doLayout();
  std::weak_ptr<TournamentBracketPanel> weak = selfAs<TournamentBracketPanel>();
  Rpc::execute({.action = kCall,
                .params = {{"tournamentId", tournamentId_}, {"levelCategoryId", levelCategoryId_}},
                .success =
                    [weak](RpcEvent& event) {
                      if (auto self = weak.lock(); self && !self->destroyed()) self->loaded(event.data);
                    },
                .fail =
                    [weak](RpcEvent&) {
                      if (auto self = weak.lock(); self && !self->destroyed()) self->closeProgress();
                    }});
}

// Turns the reply into heroes and collects their avatar paths. A reply of the wrong shape yields
// no heroes and no paths, but still reaches draw(), so the progress window is closed in that case
// too.
void TournamentBracketPanel::loaded(const Json& reply) {
  const Json heroes = reply.is_object() ? reply.value("heroes", Json::array()) : Json::array();
  std::vector<std::string> paths;
  for (const auto& row : heroes.is_array() ? heroes : Json::array()) {
    if (!row.is_object()) continue;
    auto hero = std::make_shared<Hero>(row);
    heroes_.push_back(hero);
    // A repeated id keeps the later hero in the map, while the list holds both, so teardown()
    // reaches both.
    heroMap_[hero->id] = hero;
    for (const auto& path : hero->heroAvatar->getImageUrls()) paths.push_back(path);
  }
  std::weak_ptr<TournamentBracketPanel> weak = selfAs<TournamentBracketPanel>();
  // The reply is captured by value because the library may call back after the event that carried
  // it has ended.
  auto drawNow = [weak, reply] {
    auto self = weak.lock();
    if (!self || self->destroyed()) return;
    self->closeProgress();
    self->draw(reply);
  };
  if (auto library = AppManager::managers().get<ImageLibrary>())
    library->loadMore(paths, drawNow);
  else
    drawNow();
}

// Places the boxes stage by stage, then centres the columns. Height and width of the panel stay 0
// until this has run to its end.
void TournamentBracketPanel::draw(const Json& reply) {
  // When called directly, without loaded() before it, the heroes are still unknown and are built
  // here from the same reply.
  if (heroMap_.empty() && reply.is_object())
    for (const auto& row : reply.value("heroes", Json::array()))
      if (row.is_object()) {
        auto hero = std::make_shared<Hero>(row);
        heroes_.push_back(hero);
        heroMap_[hero->id] = hero;
      }
  const Json matches = reply.is_object() ? reply.value("matches", Json::object()) : Json::object();
  if (!matches.is_object()) return;
  auto heroOf = [this](int id) -> std::shared_ptr<Hero> {
    auto it = heroMap_.find(id);
    return it == heroMap_.end() ? nullptr : it->second;
  };
  double tallest = 0, widest = 0;
  for (const auto& [key, rows] : matches.items()) {
    // The keys are stage numbers as text. The column's place comes from the number, not from the
    // loop order, so "10" coming before "2" does no harm: stage 3 stands at x 360. A key that is
    // no number gives 0 and is skipped.
    const int stage = wholeNumberOf(Json(key)).value_or(0);
    if (stage < 1 || !rows.is_array()) continue;
    auto column = Sprite::create();
    column->setName("stage" + std::to_string(stage));
    column->setX((stage - 1) * kStageStep);
    drawing_->addChild(column);
    columns_.push_back(column);
    double y = 0;
    for (const auto& row : rows) {
      if (!row.is_object()) continue;
      auto one = heroOf(whole(row, "hero_id1")), two = heroOf(whole(row, "hero_id2"));
      double boxHeight = 0;
      // The ids decide the kind of box, not the heroes found: two positive ids make a match even
      // if the reply lacks one of the heroes, whose pointer is then null.
      if (whole(row, "hero_id1") > 0 && whole(row, "hero_id2") > 0) {
        TournamentBracket::Config match{
            .x = 0,
            .y = y,
            .finished = whole(row, "finished") != 0,
            .playing = whole(row, "playing") != 0,
            .hero1 = one,
            .hero2 = two,
            .hero1options = {whole(row, "hero1_wins"), whole(row, "hero1_disqualify") != 0},
            .hero2options = {whole(row, "hero2_wins"), whole(row, "hero2_disqualify") != 0}};
        auto box = std::make_unique<TournamentBracket>(match);
        box->renderTo(*column);
        boxHeight = box->height();
        brackets_.emplace_back(std::move(box));
      } else if (auto lone = one ? one : two) {
        auto box = std::make_unique<TournamentBracketHero>(
            TournamentBracketHero::Config{.x = kLoneHeroX, .y = y, .hero = lone});
        box->renderTo(*column);
        boxHeight = box->height();
        brackets_.emplace_back(std::move(box));
      } else {
        continue;  // a row naming no hero of the reply draws nothing
      }
      // Boxes 60 high would stand at y 0, 80 and 160. A skipped row leaves no gap, as it never
      // gets here.
      y += boxHeight + kBoxGap;
    }
    tallest = std::max(tallest, column->height());
    widest = std::max(widest, column->x() + column->width());
  }
  // This needs a second pass, since the tallest column is known only after all are filled. With a
  // tallest of 300, a column 100 high moves down by 100.
  for (const auto& column : columns_) column->setY((tallest - column->height()) / 2);
  drawnWidth_ = widest;
  drawnHeight_ = tallest;
}

// Called on failure, before drawing and at teardown. The member is emptied first, so a second call
// finds nothing to close.
void TournamentBracketPanel::closeProgress() {
  if (auto progress = std::exchange(progress_, nullptr); progress && !progress->closed()) progress->close();
}

// The boxes go before the heroes they were given. Heroes marked undestructable are only let go,
// not destroyed, and the base teardown comes last.
void TournamentBracketPanel::teardown() {
  closeProgress();
  brackets_.clear();
  for (const auto& hero : heroes_)
    if (!hero->undestructable) hero->destroy();
  heroes_.clear();
  heroMap_.clear();
  columns_.clear();
  drawing_.reset();
  Panel::teardown();
}

}  // namespace qv
