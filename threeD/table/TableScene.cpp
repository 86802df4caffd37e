#include "threeD/table/TableScene.h"

#include "core/app/AppManager.h"
#include "game/manager/GameManager.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenProperty.h"
#include "ui/base/UiContext.h"

namespace qv {

namespace {
constexpr std::uint32_t kFelt = 0x2a3a26, kFeltDeep = 0x121a10, kWood = 0x3b2819, kWoodDark = 0x22160d;
constexpr std::uint32_t kTrim = 0xd9a441, kCardBack = 0x5a2c1c;

// One zone outline: a rounded frame of gold trim on the felt.
void zone(Graphics& g, double x, double y, double w, double h, double unit) {
  g.lineStyle(1.5 * unit, kTrim, 0.55);
  g.beginFill(0x000000, 0.18);
  g.drawRoundRect(x, y, w, h, 10 * unit, 10 * unit);
  g.endFill();
  g.noLineStyle();
}

void deck(Graphics& g, double x, double y, double unit) {
  for (int i = 4; i >= 0; --i) {
    g.lineStyle(1 * unit, kWoodDark);
    g.beginFill(kCardBack);
    g.drawRoundRect(x + i * 1.5 * unit, y - i * 1.5 * unit, 62 * unit, 88 * unit, 6 * unit, 6 * unit);
    g.endFill();
  }
  g.lineStyle(1 * unit, kTrim, 0.8);
  g.drawRoundRect(x + 6 * unit, y + 6 * unit, 50 * unit, 76 * unit, 4 * unit, 4 * unit);
  g.noLineStyle();
}
}  // namespace

std::shared_ptr<TableScene> TableScene::create() {
  auto scene = std::shared_ptr<TableScene>(new TableScene());
  scene->build();
  if (auto manager = AppManager::managers().get<GameManager>()) manager->reportInitializedTable(scene);
  return scene;
}

TableScene::~TableScene() {
  dispose();
}

void TableScene::build() {
  // The world layer is in device pixels: the logical stage times the UI scale.
  const auto& ui = UiContext::current();
  const double unit = ui.scaleCoef();
  const double w = ui.stageWidth() * unit, h = ui.stageHeight() * unit;
  board_ = Sprite::create();
  board_->setName("tableScene");
  auto drawing = Shape::create();
  Graphics& g = drawing->graphics();
  g.beginGradientFill(GradientType::Linear, {kWood, kWoodDark}, {1, 1}, {0, 255},
                      Matrix::gradientBox(w, h, 1.5708));
  g.drawRect(0, 0, w, h);
  g.endFill();
  const double inset = 24 * unit;
  g.beginGradientFill(GradientType::Radial, {kFelt, kFeltDeep}, {1, 1}, {0, 255},
                      Matrix::gradientBox(w * 1.2, h * 1.3, 0, -w * 0.1, -h * 0.15));
  g.drawRoundRect(inset, inset, w - 2 * inset, h - 2 * inset, 28 * unit, 28 * unit);
  g.endFill();
  g.lineStyle(3 * unit, kTrim, 0.8);
  g.drawRoundRect(inset, inset, w - 2 * inset, h - 2 * inset, 28 * unit, 28 * unit);
  g.noLineStyle();
  // Both sides: the play row nearest the middle, the special and buff zones beside it.
  const double zoneW = (w - 2 * inset) * 0.46, zoneH = 100 * unit, left = (w - zoneW) / 2;
  for (bool hero : {false, true}) {
    const double y = hero ? h / 2 + 14 * unit : h / 2 - 14 * unit - zoneH;
    zone(g, left, y, zoneW, zoneH, unit);
    zone(g, left - 92 * unit, y, 76 * unit, zoneH, unit);
    zone(g, left + zoneW + 16 * unit, y, 76 * unit, zoneH, unit);
  }
  g.lineStyle(1 * unit, kTrim, 0.35);
  g.moveTo(inset + 40 * unit, h / 2);
  g.lineTo(w - inset - 40 * unit, h / 2);
  g.noLineStyle();
  deck(g, w - inset - 110 * unit, h / 2 - 44 * unit, unit);
  board_->addChild(drawing);
}

void TableScene::render() {
  if (disposed_ || rendered_) return;
  rendered_ = true;
  if (const auto& world = AppManager::instance().rootLayer()) world->addChild(board_);
}

void TableScene::ready() {
  if (disposed_) return;
  if (auto manager = AppManager::managers().get<GameManager>()) manager->reportReadyTable();
}

std::shared_ptr<Animation> TableScene::fade(bool out) {
  if (disposed_) return nullptr;
  const double target = out ? 0 : 1;
  if (!UiContext::current().allowUIAnimations()) {
    board_->setAlpha(target);
    return nullptr;
  }
  auto alpha = TweenProperty::accessor(board_, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
  return Tween::create({alpha.to(target)}, {.duration = 0.5, .ease = Ease::sineIn});
}

void TableScene::dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (auto manager = AppManager::managers().get<GameManager>())
    if (manager->table().get() == this) manager->removeTable();
  if (board_) board_->removeFromParent();
  board_.reset();
}

}  // namespace qv
