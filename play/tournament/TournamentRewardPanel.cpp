/*
 * Turns one reward record into a row: configure reads the place, the winners and the tiles, doSize
 * sets the tiles beside the place word and works out the row height, and render puts the matrix on
 * the skin. The first render with winners also loads their avatar images behind a progress window,
 * and showWinner then draws the hero box. Tile position depends on whether there are winners, not
 * on whether the box has been drawn, so the tiles don't shift when it appears.
 */
#include "play/tournament/TournamentRewardPanel.h"

#include <algorithm>

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/records/ServerNumber.h"
#include "game/card/Card.h"
#include "game/records/Avatar.h"
#include "game/records/Hero.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "play/tournament/TournamentBracketHero.h"
#include "play/tournament/TournamentRewardItem.h"
#include "ui/boxes/LoaderPoolProgress.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/component/Make.h"
#include "ui/layout/MatrixLayout.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
// An absent or falsy value gives nullopt, so an entry such as {"gold": 0, "credits": 5} yields a
// credits tile and no gold tile.
std::optional<int> amount(const Json& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end() || !isTruthy(*it)) return std::nullopt;
  return wholeNumberOf(*it);
}

// The fallback array is static because the result is a reference: a missing key or a value that
// isn't an array still gives something that outlives the call. Otherwise the result points into
// reward, which must stay alive while it is read.
const Json& listIn(const Json& reward, const char* key) {
  static const Json empty = Json::array();
  auto it = reward.find(key);
  return it != reward.end() && it->is_array() ? *it : empty;
}
}  // namespace

std::shared_ptr<TournamentRewardPanel> TournamentRewardPanel::create(const Config& config) {
  return make<TournamentRewardPanel>(config);
}

TournamentRewardPanel::~TournamentRewardPanel() = default;

void TournamentRewardPanel::configure(const Config& config) {
  skin_ = UiSkins::clip(kSkin);
  setGraphic(skin_);
  Panel::configure(config);
  // Anything but an object is read as an empty one, which leaves place 0, no winners and no tiles.
  const Json reward = config.reward.is_object() ? config.reward : Json::object();
  const int place = reward.contains("place") ? wholeNumberOf(reward["place"]).value_or(0) : 0;
  place_ = SkinParts::find<TextField>(skin_, "place");
  placeWord_ = SkinParts::find<TextField>(skin_, "placeWord");
  if (place_) ClipUtil::applyText(*place_, std::to_string(place));
  if (placeWord_)
    ClipUtil::applyTextLabel(*placeWord_, "tournament_reward_place_word", ClipTextOptions{.pos = place});
  for (const auto& row : listIn(reward, "winners"))
    if (row.is_object()) winners_.push_back(std::make_shared<Hero>(row));
  // The tiles must exist before the matrix configuration is filled, since their pointers are
  // copied into it just below.
  makeTiles(reward);
  MatrixLayout::Config matrix;
  matrix.marginInside = 10;
  for (const auto& tile : tiles_) matrix.items.push_back(tile);
  matrix_ = MatrixLayout::create(matrix);
}

void TournamentRewardPanel::makeTiles(const Json& reward) {
  for (const auto& entry : listIn(reward, "goldAndCredits")) {
    if (!entry.is_object()) continue;
    if (auto gold = amount(entry, "gold")) tiles_.push_back(TournamentRewardItem::create({.gold = gold}));
    if (auto credits = amount(entry, "credits"))
      tiles_.push_back(TournamentRewardItem::create({.credits = credits}));
  }
  for (const auto& entry : listIn(reward, "cardClasses")) {
    const Json code = entry.is_object() ? entry.value("cardClassCode", Json("")) : Json("");
    TournamentRewardItem::Config tile;
    tile.cardClass =
        ClipUtil::languageText("card_classes", Json::array({code.is_string() ? code : Json(""), 0}));
    // With no text for the class in the language data, the tile shows the raw class code instead.
    if (tile.cardClass.empty()) tile.cardClass = code.is_string() ? code.get<std::string>() : std::string();
    tiles_.push_back(TournamentRewardItem::create(tile));
  }
  for (const auto& row : listIn(reward, "cards"))
    if (row.is_object())
      tiles_.push_back(TournamentRewardItem::create({.card = std::make_shared<Card>(row)}));
}

double TournamentRewardPanel::placeWordRight() const {
  return placeWord_ ? placeWord_->x() + placeWord_->width() : 0;
}

double TournamentRewardPanel::tilesLeft() const {
  // For a place word at x 20 with width 60 the tiles begin at 80, or at 240 when there is a
  // winner.
  return placeWordRight() + (winners_.empty() ? 0 : kWinnerWidth);
}

void TournamentRewardPanel::doSize() {
  Panel::doSize();
  const double w = width(), left = tilesLeft();
  matrix_->setX(left);
  matrix_->setY(kTop);
  matrix_->setWidth(std::max(0.0, w - left));
  matrix_->doSize();
  matrix_->doWrap();
  // The tiles' lines, as the matrix lays them: the row is as high as they are, or its place.
  const int perLine = std::max(1, static_cast<int>((w - left) / (TournamentRewardItem::kWidth + 10)));
  // Rounds up: 7 tiles at 3 per line give (7 + 2) / 3 = 3 lines, and no tiles give 0.
  const int lines = static_cast<int>((tiles_.size() + perLine - 1) / perLine);
  const double tiles = lines * (TournamentRewardItem::kHeight + 10);
  const double text = place_ ? place_->height() : 0;
  // With no tiles and a place text 30 high, the row is 30 + 10 + 10 = 50.
  rowHeight_ = std::max(tiles, text) + 10 + kTop;
  if (auto bgr = SkinParts::findObject(skin_, "bgr")) {
    bgr->setWidth(w);
    bgr->setHeight(rowHeight_);
  }
}

double TournamentRewardPanel::height() const {
  return rowHeight_;
}

void TournamentRewardPanel::render() {
  Panel::render();
  if (skin_) matrix_->doLayoutTo(skin_);
  // The flag is set only once there are winners, and from then on a repeated render doesn't load
  // the images or build the box again.
  if (winners_.empty() || std::exchange(winnerAsked_, true)) return;
  std::vector<std::string> paths;
  for (const auto& hero : winners_)
    for (const auto& path : hero->heroAvatar->getImageUrls()) paths.push_back(path);
  auto library = AppManager::managers().get<ImageLibrary>();
  if (!library) {
    showWinner();
    return;
  }
  ProgressWindow::Config progress;
  progress.loaderPool = std::make_shared<LoaderPoolProgress>(library->imageLoader());
  progress_ = ProgressWindow::create(progress);
  progress_->doLayout();
  // The images may arrive after the panel is gone, so the callback holds it weakly and also checks
  // that it hasn't been destroyed.
  std::weak_ptr<TournamentRewardPanel> weak = selfAs<TournamentRewardPanel>();
  library->loadMore(paths, [weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->showWinner();
  });
}

void TournamentRewardPanel::showWinner() {
  closeProgress();
  if (winners_.empty() || !skin_) return;
  winnerBox_ = std::make_unique<TournamentBracketHero>(
      TournamentBracketHero::Config{.x = placeWordRight(), .y = kTop, .hero = winners_.front()});
  winnerBox_->renderTo(*skin_);
}

void TournamentRewardPanel::closeProgress() {
  // The member is emptied before the window is closed, so a second call, as from teardown after
  // showWinner, finds nothing to do.
  if (auto progress = std::exchange(progress_, nullptr); progress && !progress->closed()) progress->close();
}

void TournamentRewardPanel::teardown() {
  closeProgress();
  // The box was built on the first winner's hero, so it goes before the heroes are destroyed
  // below.
  winnerBox_.reset();
  if (matrix_) matrix_->destroy();
  matrix_.reset();
  tiles_.clear();
  for (const auto& hero : winners_)
    if (!hero->undestructable) hero->destroy();
  winners_.clear();
  place_.reset();
  placeWord_.reset();
  skin_.reset();
  Panel::teardown();
}

}  // namespace qv
