/*
 * Puts a flat name plate over the cards of the hero's hand. On a raised frame update() matches
 * labels to cards, footprint() projects a card's box to the screen in UI units, and place() sizes
 * text and plate to the card's far edge. Labels live in a map keyed by card address that is
 * rebuilt on each pass, while a plate is laid out anew only when its card has moved enough.
 */
#include "threeD/table/HandCardLabels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "game/board/ZoneId.h"
#include "game/card/Card.h"
#include "platform/display/Sprite.h"
#include "platform/gfx3d/SceneNode.h"
#include "platform/loop/FrameDemand.h"
#include "platform/loop/Loop.h"
#include "platform/text/TextField.h"
#include "threeD/table/TableScene.h"
#include "threeD/table/objects/Card3D.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/visual/Widget.h"

namespace qv {

namespace {
constexpr double kTitleTop = 16.0 / 450;  // where the face's title band begins, of its height
constexpr double kTextShare = 0.15;       // the text's size, of the card's width on screen
constexpr double kPlatePadding = 3;
constexpr double kMoved = 0.25;  // UI units a card must move before its label follows
constexpr std::uint32_t kPlateColour = 0x1E140C;
constexpr double kPlateAlpha = 0.78;
constexpr std::uint32_t kTextColour = 0xF5E6C8;
const char* const kEllipsis = "\xE2\x80\xA6";
constexpr double kMaxLines = 2;

// update() compares with the footprint last placed, not with the last frame's, so slow drift adds
// up: steps of 0.1 unit bring a new layout at the third.
bool near(const HandCardLabels::Footprint& a, const HandCardLabels::Footprint& b) {
  return std::abs(a.bounds.x - b.bounds.x) < kMoved && std::abs(a.bounds.y - b.bounds.y) < kMoved &&
         std::abs(a.bounds.height - b.bounds.height) < kMoved && std::abs(a.farLeft - b.farLeft) < kMoved &&
         std::abs(a.farRight - b.farRight) < kMoved;
}

// Removes a whole UTF-8 character: continuation bytes (10xxxxxx) go first, then the lead byte. For
// "é", bytes C3 A9, the loop takes A9 and the last line C3.
void dropLastCharacter(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

// Whether every word of the name fits the width on a line of its own: else a wrap would break one.
bool wordsFit(TextField& text, const std::string& name, double width) {
  text.setWordWrap(false);
  std::size_t from = 0;
  bool fit = true;
  while (fit && from < name.size()) {
    // Without another space find() returns npos, which min() turns into the end of the name; from
    // then passes that end and the loop stops.
    const std::size_t space = std::min(name.find(' ', from), name.size());
    text.setText(name.substr(from, space - from));
    fit = text.textWidth() <= width;
    from = space + 1;
  }
  return fit;
}

// The name in at most two lines of the width, broken between words only; cut a character at a
// time behind an ellipsis when that is not enough (in one line when a word alone is too wide).
void fitText(TextField& text, const std::string& name, double width) {
  // The caller must have set the format and width already; this probe gives the height of one line
  // in that format.
  text.setText("X");
  const double oneLine = text.textHeight();
  const bool wrap = wordsFit(text, name, width);
  text.setWordWrap(wrap);
  text.setText(name);
  const double lines = wrap ? kMaxLines : 1;
  const auto fits = [&] { return text.textHeight() <= oneLine * lines + 1 && text.textWidth() <= width; };
  // Each round shortens the bare name and adds the ellipsis afresh; an emptied name ends the loop
  // with the ellipsis alone, fitting or not.
  for (std::string cut = name; !fits() && !cut.empty();) {
    dropLastCharacter(cut);
    text.setText(cut + kEllipsis);
  }
}
}  // namespace

HandCardLabels::HandCardLabels(TableScene& table) : table_(table) {
  holder_ = Widget::create({.visual = Sprite::create(), .zOrder = ZOrder::RENDER_HELPER});
  if (auto plates = std::dynamic_pointer_cast<Sprite>(holder_->visual())) {
    plates->setMouseEnabled(false);
    plates->setMouseChildren(false);
  }
  holder_->render();
  frames_ = FrameDemand::onRaisedFrame(
      Loop::main(), [this] { update(); }, FramePriority::kTweens - 1);
}

HandCardLabels::~HandCardLabels() {
  dispose();
}

void HandCardLabels::dispose() {
  // The callback holds a bare this, so it is cancelled before the members it uses go away.
  frames_.cancel();
  labels_.clear();
  if (holder_) holder_->dispose();
  holder_.reset();
}

bool HandCardLabels::shows(const Card3D& card) {
  return !card.destroyed() && !card.facedown() && card.landed() && !card.flown() && !card.highlighted() &&
         card.card() && !card.card()->name.empty();
}

std::optional<HandCardLabels::Footprint> HandCardLabels::footprint(const Card3D& card) {
  auto node = card.abstractObject3d();
  if (!node) return std::nullopt;
  const auto box = node->localBounds();
  if (box.empty()) return std::nullopt;
  const glm::mat4 toScene = node->sceneTransform();
  const double scale = UiContext::current().scaleCoef();
  std::vector<Point> corners;
  bool seen = true;
  box.forEachCorner([&](glm::vec3 corner) {
    auto at = card.convert3Dto2Dcoordinates(glm::vec3(toScene * glm::vec4(corner, 1.0f)));
    // One corner without a finite screen position rejects the whole card, as a box around the
    // others would be too small.
    if (!at || !std::isfinite(at->x) || !std::isfinite(at->y))
      seen = false;
    else
      corners.push_back({at->x / scale, at->y / scale});
  });
  if (!seen || corners.empty()) return std::nullopt;
  Rect bounds{corners.front().x, corners.front().y, 0, 0};
  for (const auto& at : corners) bounds = bounds.united(Rect{at.x, at.y, 1e-9, 1e-9});
  if (!(bounds.width > 1) || !(bounds.height > 1)) return std::nullopt;
  // The far edge: the corners in the upper part of the box.
  Footprint found{bounds, bounds.right(), bounds.x};
  // Both ends start on the opposite side, so the first matching corner replaces them, and the
  // topmost corner always matches. With a box that starts at y 400 and is 200 high, corners down
  // to 460 count.
  for (const auto& at : corners)
    if (at.y <= bounds.y + bounds.height * 0.3) {
      found.farLeft = std::min(found.farLeft, at.x);
      found.farRight = std::max(found.farRight, at.x);
    }
  return found;
}

void HandCardLabels::update() {
  if (!holder_ || table_.destroyed()) return;
  auto plates = std::dynamic_pointer_cast<Sprite>(holder_->visual());
  if (!plates) return;
  std::map<const Card3D*, Label> kept;
  for (const auto& card : table_.cards(zones::kHeroHand)) {
    auto found = labels_.find(card.get());
    Label label;
    // The record must match as well as the address: a card showing another record gets a new
    // label, and its old one stays in labels_ for removal below.
    if (found != labels_.end() && found->second.record == card->card()) {
      label = std::move(found->second);
      labels_.erase(found);
    } else if (card->card()) {
      label = makeLabel(card->card());
      plates->addChild(label.plate);
    }
    if (!label.plate) continue;
    const auto rect = shows(*card) ? footprint(*card) : std::nullopt;
    // A card that fails shows() keeps its label, only hidden.
    if (label.plate->visible() != rect.has_value()) label.plate->setVisible(rect.has_value());
    if (rect && !near(*rect, label.placed)) place(label, *rect);
    kept.emplace(card.get(), std::move(label));
  }
  // Reused labels were moved out above, so those left belong to cards that left the hand or
  // changed their record.
  for (auto& [card, gone] : labels_) gone.plate->removeFromParent();
  labels_ = std::move(kept);
}

HandCardLabels::Label HandCardLabels::makeLabel(const std::shared_ptr<Card>& record) {
  Label label;
  label.record = record;
  label.plate = Sprite::create();
  label.text = TextField::create();
  label.text->setEmbedFonts(true);
  label.text->setSelectable(false);
  label.plate->addChild(label.text);
  return label;
}

void HandCardLabels::place(Label& label, const Footprint& card) {
  label.placed = card;
  const double span = card.farRight - card.farLeft;
  // With a far edge of 100 units the size is 15 before clamping; the plate is 98 wide, or twice
  // the size if that is more.
  const double size = std::clamp(std::floor(span * kTextShare), kMinTextSize, kMaxTextSize);
  const double width = std::max(span - 2, size * 2);
  label.text->setDefaultTextFormat(
      {.font = "Georgia", .size = size, .color = kTextColour, .bold = true, .align = TextAlign::Center});
  label.text->setMultiline(true);
  label.text->setWidth(width);
  fitText(*label.text, label.record->name, width - 2 * TextField::kGutter);
  const double height = label.text->textHeight() + 2 * kPlatePadding;
  label.text->setHeight(height);
  // The field insets its text by the gutter, so subtracting it leaves just the plate's padding
  // above the letters.
  label.text->setY(kPlatePadding - TextField::kGutter);
  auto& g = label.plate->graphics();
  g.clear();
  g.beginFill(kPlateColour, kPlateAlpha);
  g.drawRoundRect(0, 0, width, height, 6, 6);
  g.endFill();
  // On a card 225 units high the plate begins 8 units below the top.
  label.plate->setPosition(card.farLeft + (span - width) / 2, card.bounds.y + card.bounds.height * kTitleTop);
}

std::shared_ptr<TextField> HandCardLabels::labelOf(const Card3D& card) const {
  auto found = labels_.find(&card);
  if (found == labels_.end() || !found->second.plate->visible()) return nullptr;
  return found->second.text;
}

}  // namespace qv
