/*
 * Builds the battle's loading screen from its skin and keeps its bar up to date. built() fills in
 * the players and the labels, empties the bar, subscribes to the progress feed, lays the parts out
 * and only then starts the loader. From there on progress() moves the bar as reports arrive, until
 * teardown() drops the subscriptions. The feed and the random source are shared by all windows and
 * set from outside.
 */
#include "shell/splash/SplashWindow.h"

#include <cmath>
#include <random>

#include "core/app/AppManager.h"
#include "core/records/DataMapper.h"
#include "game/hero/HeroAvatarTile.h"
#include "game/manager/GameLoader.h"
#include "game/manager/GameManager.h"
#include "game/records/User.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/common/ShellHost.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
// built() reads the feed once, so a feed installed later does not reach a window that already
// exists.
SplashWindow::ProgressFeed& progressFeed() {
  static SplashWindow::ProgressFeed feed;
  return feed;
}
SplashWindow::Random& randomSource() {
  static SplashWindow::Random random;
  return random;
}
double uniform() {
  if (randomSource()) return randomSource()();
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0, 1)(engine);
}
// The limit counts the whole vector, not this key's share: after 150 general tips, at most 50
// desktop tips can follow.
void appendTips(std::vector<std::string>& tips, const char* key) {
  auto source = UiContext::current().textSource();
  if (!source) return;
  // The entry is a list addressed by position; the first missing position ends it.
  for (std::size_t i = 0; tips.size() < SplashWindow::kMaxTips; ++i) {
    std::string text = source->text(key, static_cast<int>(i));
    // A source that gives the same text for every position would otherwise fill the list with
    // copies. The comparison is skipped at position 0, where back() may not exist or may belong to
    // the previous key.
    if (text.empty() || (i > 0 && text == tips.back())) break;
    tips.push_back(text);
  }
}
}  // namespace

void SplashWindow::setProgressFeed(ProgressFeed feed) {
  progressFeed() = std::move(feed);
}
void SplashWindow::setRandom(Random random) {
  randomSource() = std::move(random);
}

std::shared_ptr<SplashWindow> SplashWindow::create() {
  return make<SplashWindow>(onSkin(kSkin, ZOrder::WINDOW));
}

std::vector<std::string> SplashWindow::tips() {
  std::vector<std::string> found;
  appendTips(found, kTipsKey);
  if (UiContext::current().device().isDesktop()) appendTips(found, kDesktopTipsKey);
  return found;
}

void SplashWindow::built() {
  SkinnedWindow<Window>::built();
  setAllowBitmapCache(false);
  auto manager = AppManager::managers().get<GameManager>();
  HeroAvatarTile::fill(manager ? manager->hero() : nullptr, part<MovieClip>("playerLeft.avatar"));
  HeroAvatarTile::fill(manager ? manager->opponent() : nullptr, part<MovieClip>("playerRight.avatar"));
  if (auto name = part<TextField>("playerLeft.playerName")) name->setText(ShellHost::userName());
  if (auto name = part<TextField>("playerRight.playerName"))
    name->setText(manager && manager->enemy() ? toPlainText(manager->enemy()->params().value("name", Json()))
                                              : "");
  SkinParts::label(visual(), "progress.progressLabel", "splash_screen_loading", "Preparing the battle");
  fill_ = part("progress.progressBar.fill");
  progress(0);
  // The bar is emptied before this call, so progress that the feed reports at once is not
  // overwritten.
  if (progressFeed()) feed_ = progressFeed()(selfAs<SplashWindow>());
  layOut();
  // Loading starts last, when the subscriptions are in place and can hear its first reports.
  if (auto loader = AppManager::managers().get<GameLoader>()) loader->startGameLoading();
}

// Chooses between two layouts by the room between the avatars. On a 1280 by 720 stage with panels
// 300 high and avatars 200 wide, panelsY is 210, the panels stand at x 126 and 954, and the gap is
// 618, so a bar 400 wide goes in the middle. On a stage 800 wide the gap is 138: the bar moves to
// the bottom edge and the panels rise by 25.
void SplashWindow::layOut() {
  const double stageW = stageWidth(), stageH = stageHeight();
  auto left = part("playerLeft"), right = part("playerRight"), progressGroup = part("progress");
  auto avatar = part("playerRight.avatar");
  if (!left || !right || !progressGroup || !avatar) return;
  const double avatarWidth = std::floor(avatar->width());
  double panelsY = (stageH - right->height()) / 2;
  left->setX(panelsY * 0.6);
  right->setX(stageW - avatarWidth - panelsY * 0.6);
  const double gap = std::floor(right->x() - left->x() - avatarWidth - 10);
  const bool progressAtBottom = gap < progressGroup->width();
  if (progressAtBottom) {
    progressGroup->setY(stageH - progressGroup->height() - 10);
    panelsY -= 25;
  } else {
    progressGroup->setY((stageH - progressGroup->height()) / 2);
  }
  left->setY(panelsY);
  right->setY(panelsY);
  progressGroup->setX((stageW - progressGroup->width()) / 2);
  if (auto versus = part("versus")) versus->setPosition((stageW - versus->width()) / 2, panelsY + 20);
  placeTip(progressAtBottom);
  placeFavoredMarker(panelsY);
}

void SplashWindow::placeTip(bool progressAtBottom) {
  auto box = part("tipBox"), mask = part("tipBox.crudeMask"), progressGroup = part("progress");
  auto text = part<TextField>("tipBox.tipText");
  auto list = tips();
  if (!box || !mask || !text || list.empty()) {
    if (box) box->setVisible(false);
    return;
  }
  // layOut() has returned before this call if a panel, the avatar or the progress group is
  // missing, so they are used unchecked. It has also set the positions read here.
  auto left = part("playerLeft"), right = part("playerRight");
  const double avatarWidth = std::floor(part("playerRight.avatar")->width());
  const double width = right->x() - left->x() - avatarWidth - 40;
  mask->setWidth(width);
  text->setWidth(width - 10);
  // With 3 tips, a draw of 0.5 gives index 1. The min() below keeps the index in range should the
  // installed source return 1.
  auto index = static_cast<std::size_t>(std::floor(uniform() * static_cast<double>(list.size())));
  tip_ = list[std::min(index, list.size() - 1)];
  ClipUtil::applyText(*text, tip_, {.autoSizeCenter = true, .multiline = true, .wordWrap = true});
  text->setX((width - text->width()) / 2);
  // The height is read only now because the wrapped text decides it, and the box is then placed by
  // the mask's size.
  mask->setHeight(text->height() + 10);
  box->setX((stageWidth() - mask->width()) / 2);
  const double boxHeight = mask->height();
  box->setY(progressAtBottom ? progressGroup->y() - boxHeight - 10
                             : progressGroup->y() + progressGroup->height() + 10);
}

void SplashWindow::placeFavoredMarker(double panelsY) {
  auto marker = part("favoredPlayer");
  if (!marker) return;
  auto manager = AppManager::managers().get<GameManager>();
  const int favor = manager ? manager->favor() : 0;
  // A positive favour marks the left panel, a negative one the right, and zero hides the marker.
  marker->setVisible(favor != 0);
  if (favor == 0) return;
  auto panel = part(favor > 0 ? "playerLeft" : "playerRight");
  marker->setPosition(panel->x() + 18, panelsY - 45);
}

void SplashWindow::progress(double percent) {
  if (!fill_) return;
  // 50 gives a scale of 0.5; reports below 0 or above 100 stop at the ends of the bar.
  const double scale = std::clamp(percent / 100, 0.0, 1.0);
  fill_->setScaleX(scale);
  // An object drawn at a zero scale spoils the drawing of everything after it: hide it instead.
  fill_->setVisible(scale > 0);
}

double SplashWindow::fillScale() const {
  return fill_ ? fill_->scaleX() : 0;
}

void SplashWindow::teardown() {
  // The subscriptions go first, so no report arrives while the window comes apart; progress() also
  // ignores calls once fill_ is null.
  feed_.clear();
  fill_.reset();
  SkinnedWindow<Window>::teardown();
}

}  // namespace qv
