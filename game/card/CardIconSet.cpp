/*
 * Turns a card's attribute values into icon cells and shows them either as live display objects or
 * as one flattened bitmap. The constructor does the matching, sorting and tip texts once; the
 * render methods then only place the finished views. Both place the same view objects, so a later
 * call overwrites the layout of an earlier one. destroy() empties the set, after which rendering
 * adds nothing.
 */
#include "game/card/CardIconSet.h"

#include <algorithm>
#include <cmath>

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/data/DataRepository.h"
#include "core/lang/TextSource.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace qv {

namespace {
constexpr int kPitch = CardIconSet::ICON_TEXT_WIDTH;

// Zero reads as not set, like a missing key or a value that is no number, so an option cannot
// override its fallback with 0.
double numberOr(const Json& options, const char* key, double fallback) {
  auto it = options.find(key);
  return it != options.end() && it->is_number() && it->get<double>() != 0 ? it->get<double>() : fallback;
}

// The second test makes a numeric 0 count as off, whatever isTruthy() makes of numbers.
bool flag(const Json& options, const char* key) {
  auto it = options.find(key);
  return it != options.end() && isTruthy(*it) && !(it->is_number() && it->get<double>() == 0);
}

// A value as the label shows it: whole numbers without a fraction.
std::string valueText(const Json& value) {
  if (value.is_number()) {
    const double number = value.get<double>();
    // Below 1e15 a whole double is exact and fits a long long, so 3.0 reads "3", while 2.5 goes
    // through toPlainText().
    if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15)
      return std::to_string(static_cast<long long>(number));
  }
  return toPlainText(value);
}

std::shared_ptr<Sprite> cellView(const std::shared_ptr<BitmapData>& icon, const std::string& label,
                                 std::uint32_t glowColor) {
  auto cell = Sprite::create();
  auto picture = Bitmap::create(icon, true);
  picture->setAlpha(0.5);
  // Centres the icon in the cell: one 32 wide starts at (50 - 32) / 2 = 9.
  picture->setX((kPitch - (icon ? icon->width() : 0)) / 2.0);
  // Colour 0 means no glow, so a black one cannot be asked for.
  if (glowColor > 0)
    picture->setFilters(
        {GlowFilter::create({.color = glowColor, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 4})});
  // The picture has to stay the first child, because destroy() looks for it at index 0.
  cell->addChild(picture);
  auto text = TextField::create();
  text->setDefaultTextFormat(
      {.font = "Verdana", .size = 14, .color = 0xFFFFFF, .bold = true, .align = TextAlign::Center});
  text->setSelectable(false);
  text->setWidth(kPitch);
  text->setHeight(22);
  text->setY(26);
  text->setText(label);
  text->setFilters(
      {GlowFilter::create({.color = 0, .alpha = 1, .blurX = 5, .blurY = 5, .strength = 2, .quality = 3})});
  cell->addChild(text);
  return cell;
}
}  // namespace

CardIconSet::Config CardIconSet::Config::fromOptions(const Json& options) {
  Config config;
  if (!options.is_object()) return config;
  if (auto it = options.find("attributes"); it != options.end() && it->is_object()) config.attributes = *it;
  config.iconGlowColor = static_cast<std::uint32_t>(numberOr(options, "iconGlowColor", 0));
  config.attributeTips = flag(options, "attributeTips");
  config.offsetX = static_cast<int>(numberOr(options, "offsetX", 0));
  config.offsetY = static_cast<int>(numberOr(options, "offsetY", 0));
  // The count is a divisor in both render methods, so it must not reach 0: a given 0 falls back to
  // 6, while 0.5 truncates to 0 and is raised to 1, as is a negative count.
  config.iconsPerRow = std::max(1, static_cast<int>(numberOr(options, "iconsPerRow", 6)));
  config.texture = flag(options, "texture");
  config.skipBaseAttributes = flag(options, "skipBaseAttributes");
  return config;
}

CardIconSet::CardIconSet(Config config) : config_(std::move(config)) {
  // A Config filled in by hand skips the limit of fromOptions(), so the divisor is guarded here
  // too.
  if (config_.iconsPerRow < 1) config_.iconsPerRow = 6;
  buildCells();
}

CardIconSet::~CardIconSet() = default;

// Walks the card's attributes, not the definitions, so attributes without a definition give no
// cell. Without definitions the set stays empty.
void CardIconSet::buildCells() {
  auto data = config_.data ? config_.data : AppManager::managers().get<DataRepository>();
  auto images = config_.images ? config_.images : AppManager::managers().get<ImageLibrary>();
  const Json definitions = data ? data->getData("card_attribute") : Json();
  if (!definitions.is_object() || !config_.attributes.is_object()) return;
  for (auto it = config_.attributes.begin(); it != config_.attributes.end(); ++it) {
    auto entry = definitions.find(it.key());
    if (entry == definitions.end() || !entry->is_object()) continue;
    const std::string code = toPlainText(entry->value("code", Json(it.key())));
    // The test is on the definition's code, which may differ from the key the attribute is stored
    // under.
    if (config_.skipBaseAttributes && (code == "cost_ep" || code == "duration")) continue;
    const std::string sign = entry->contains("sign") ? toPlainText((*entry)["sign"]) : std::string();
    const Json order = entry->value("order", Json(0));
    // A sign "+" and a value of 3 give the label "+3". An order sent as text is parsed, "12" as
    // 12, and unreadable text counts as 0.
    Cell cell{code, sign + valueText(it.value()),
              order.is_number() ? order.get<double>() : std::atof(toPlainText(order).c_str())};
    const std::string image = entry->contains("image") ? toPlainText((*entry)["image"]) : std::string();
    cell.view = cellView(images && !image.empty() ? images->getBitmapData(image) : nullptr, cell.label,
                         config_.iconGlowColor);
    cells_.push_back(std::move(cell));
  }
  // Stable, so that cells with the same order keep the sequence in which the attributes were
  // walked.
  std::stable_sort(cells_.begin(), cells_.end(),
                   [](const Cell& a, const Cell& b) { return a.order < b.order; });
  // The tips are built after the sort, so that tips()[i] belongs to cells()[i].
  auto source = TextSource::current();
  for (const auto& cell : cells_) {
    const std::string name = source ? source->text("attributes", Json::array({cell.code, 0})) : std::string();
    tips_.push_back(name + " (" + cell.label + ")");
  }
}

void CardIconSet::renderTo(DisplayObjectContainer& container) {
  double x = config_.offsetX;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const int row = static_cast<int>(i) / config_.iconsPerRow;
    auto& view = cells_[i].view;
    if (i % config_.iconsPerRow == 0) x = config_.offsetX;
    view->setX(x);
    view->setY(config_.offsetY + kPitch * row);
    // Columns follow the measured width less 10, not the fixed pitch: views 50 wide stand at 0, 40
    // and 80 from the offset.
    x += view->width() - 10;
    container.addChild(view);
  }
}

std::shared_ptr<Bitmap> CardIconSet::renderBitmapTo(DisplayObjectContainer& container) {
  if (cells_.empty()) return nullptr;
  auto row = Sprite::create();
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const int line = static_cast<int>(i) / config_.iconsPerRow;
    auto& view = cells_[i].view;
    view->setX(config_.offsetX + kPitch * double(i % config_.iconsPerRow));
    // Rows after the first get 5 extra pixels, so they start at 0, 55 and 105 below the offset,
    // where renderTo() has 0, 50 and 100.
    view->setY(config_.offsetY + (line == 0 ? 0 : 5 + kPitch * line));
    row->addChild(view);
  }
  const Rect bounds = row->getBounds(*row);
  const double scale = config_.texture ? 2 : 1;
  // The bitmap begins at the origin, not at bounds.x, so it must reach to the right edge: x 5 and
  // width 290 at scale 2 need 590 pixels. Rounding up keeps a partly covered last column.
  const int width = std::max(1, static_cast<int>(std::ceil((bounds.x + bounds.width) * scale)));
  const int height = std::max(1, static_cast<int>(std::ceil((bounds.y + bounds.height) * scale)));
  auto pixels = BitmapData::create(width, height, true, 0);
  if (!pixels) return nullptr;
  pixels->draw(*row, {.matrix = Matrix::scaling(scale, scale), .smoothing = true});
  // The pixels are drawn by now, so the views are released from the temporary sprite.
  row->removeChildren();
  bitmap_ = Bitmap::create(pixels, true);
  container.addChild(bitmap_);
  return bitmap_;
}

void CardIconSet::cleanBitmapFrom(DisplayObjectContainer& container) {
  if (!bitmap_) return;
  // Removed only from the container it really hangs in; the reference is dropped either way.
  if (bitmap_->parent().get() == &container) container.removeChild(bitmap_);
  bitmap_.reset();
}

void CardIconSet::destroy() {
  bitmap_.reset();
  for (auto& cell : cells_) {
    if (cell.view) {
      if (auto picture = std::dynamic_pointer_cast<Bitmap>(cell.view->getChildAt(0)))
        if (picture->bitmapData()) picture->bitmapData()->dispose();
      if (auto parent = cell.view->parent()) parent->removeChild(cell.view);
    }
  }
  cells_.clear();
  tips_.clear();
}

}  // namespace qv
